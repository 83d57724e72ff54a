#pragma once
// Failures of drawing and printing. Drawing code throws them; a print's failure tail
// (common/sheet_helpers.h) catches them and ends or abandons the job.

#include <QString>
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

// The printer could not start, draw or finish a job.
class PrinterError : public DrawError {
public:
    using DrawError::DrawError;
};

// A finished job could not be saved as a PDF file; message() says where and why, for the
// teacher, in place of the request to set up a printer.
class PdfSaveError : public PrinterError {
public:
    explicit PdfSaveError(const QString &message)
        : PrinterError(message)
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace rt
