#pragma once
// Failures of drawing and printing. Drawing code throws them; a print's failure tail
// (common/sheet_helpers.h) catches them and ends or abandons the job.

#include "common/messagebox.h"

#include <QString>
#include <memory>
#include <stdexcept>

namespace rt {

// A value a drawing verb or property refuses (a line width below 1, an arc beyond a full turn).
class DrawError : public std::runtime_error {
public:
    explicit DrawError(const QString &what)
        : std::runtime_error(what.toStdString())
    {
    }
};

// A sheet that cannot be printed as asked on the page it goes to (a figure beyond the printable
// area of the printer that will print it, a text too long for its room): nothing comes out,
// whatever the print's tail, and the teacher is told message(), with the box's icon and title.
class SheetRefusedError : public DrawError {
public:
    explicit SheetRefusedError(const QString &message, MsgIcon icon = MsgIcon::None, const QString &title = QString())
        : DrawError(message)
        , m_message(message)
        , m_icon(icon)
        , m_title(title)
    {
    }
    const QString &message() const { return m_message; }
    MsgIcon icon() const { return m_icon; }
    const QString &title() const { return m_title; }

private:
    QString m_message;
    MsgIcon m_icon;
    QString m_title;
};

// The printer could not start, draw or finish a job.
class PrinterError : public DrawError {
public:
    using DrawError::DrawError;
};

// A failure whose message() says what happened and why, for the teacher, in place of the
// request to set up a printer.
class ExplainedPrinterError : public PrinterError {
public:
    explicit ExplainedPrinterError(const QString &message)
        : PrinterError(message)
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }
    // The box of the print it is told in, which the print's later words replace; nothing for a
    // box of its own.
    const std::shared_ptr<MsgBoxSlot> &box() const { return m_box; }
    void setBox(std::shared_ptr<MsgBoxSlot> box) { m_box = std::move(box); }

private:
    QString m_message;
    std::shared_ptr<MsgBoxSlot> m_box;
};

// A finished job could not be saved as a PDF file; message() says where and why.
class PdfSaveError : public ExplainedPrinterError {
public:
    using ExplainedPrinterError::ExplainedPrinterError;
};

// The print system refused or failed a finished job; message() names the printer and the cause.
class PrintJobRefusedError : public ExplainedPrinterError {
public:
    using ExplainedPrinterError::ExplainedPrinterError;
};

} // namespace rt
