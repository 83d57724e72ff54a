#pragma once
// Tests that print through a private CUPS server (support/private_print_server.h), started
// once for the suite. Where the server cannot start, every test of the suite is skipped
// with the reason. Each test runs in its own empty data folder (the current folder); after it,
// the jobs it printed have been followed to their end and the windows it opened are unloaded.

#include "support/private_print_server.h"
#include "support/scripted_services.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

class CupsPrintingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static PrivatePrintServer &Server();

    struct TwoPrints {
        QString ownPdf;     // the program's own PDF of the sheet
        QString printedPdf; // what the server's cups-pdf printer made of the job
        std::vector<PrintJobRecord> newJobs;
        QStringList pdfsInDataFolder; // sansu-*.pdf written instead of printing
    };
    // Runs the print once into the program's own PDF, then once with the automatic output
    // (the default printer), and waits for the server to end the job.
    TwoPrints PrintBothWays(const std::function<void()> &print);

    // Runs the program's events until no accepted job is followed any more (each has ended
    // and told what it had to), or a minute has passed; whether none is followed.
    static bool AwaitFollowedJobs();

    // The server ended one job more than the `jobsBefore` it had, and that job printed.
    static void ExpectOneMoreJobPrinted(std::size_t jobsBefore);

    QTemporaryDir dataFolder;
    rt::Installed<rt::ScriptedMessageBoxes> boxes;

private:
    QString m_previousFolder;
};

} // namespace testsupport
