#pragma once
// A tool window's test with the print server silent from its first request on: prints go to
// the automatic output (the default printer, else a PDF in the test's folder), and the test
// can tell whether anything asked the print system.

#include "support/silent_print_server.h"
#include "support/tool_window_test.h"

namespace testsupport {

class SilentServerWindowTest : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        ASSERT_TRUE(silent.Listening());
        silent.FailAt(SilentPrintServer::Fault::Silent, SilentPrintServer::AnyRequest);
        printer().SetOutput(rt::PrinterOutput::Automatic, FolderPath());
    }

    // Whether anything asked the print system so far.
    bool PrintSystemAsked() const { return silent.Failed(); }

    SilentPrintServer silent;
};

} // namespace testsupport
