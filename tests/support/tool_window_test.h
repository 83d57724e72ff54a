#pragma once
// A test of a window other than the main window: it runs in an empty temporary folder (the
// program keeps its files in the current folder), the printer records each job (or writes PDFs
// into that folder when the test asks), message boxes are scripted, and every loaded window is
// unloaded after the test.

#include "common/drawing/printer.h"
#include "support/scripted_services.h"
#include "common/window.h"
#include "support/control_driving.h"
#include "support/pdf_text.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

class ToolWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
        printer().RestoreDefaults();
        printer().SetOutput(rt::PrinterOutput::Recording);
        printer().ClearRecordedDocuments();
    }

    void TearDown() override
    {
        rt::Windows::unloadAll();
        // The unloaded windows are hidden and gone before the next test (a window shown and
        // exposed while the test ran events would otherwise still count as exposed there).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        printer().SimulateFailure(std::nullopt);
        printer().RestoreDefaults();
        printer().ClearRecordedDocuments();
        printer().SetOutput(rt::PrinterOutput::Automatic);
        QDir::setCurrent(m_previousFolder);
    }

    static rt::Printer &printer() { return rt::Printer::Instance(); }

    // Later jobs are written as PDF files into the test's folder.
    void PrintToPdf() { printer().SetOutput(rt::PrinterOutput::Pdf, m_folder.path()); }
    // The text of the last PDF written.
    static QString LastPdfText() { return PdfText(printer().LastPdfPath()); }
    // The jobs recorded so far, oldest first.
    static const std::vector<rt::RecordedDocument> &Jobs() { return printer().RecordedDocuments(); }

    QString FolderPath() const { return m_folder.path(); }

    rt::Installed<rt::ScriptedMessageBoxes> boxes;

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
};

} // namespace testsupport
