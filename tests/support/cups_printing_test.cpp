/*
 * Runs each test against one private print server kept in function-local statics, so it outlives
 * single tests. SetUpTestSuite keeps the server only when Start reports no reason; otherwise SetUp
 * skips every test with that reason. SetUp moves the current folder into the test's data folder,
 * and TearDown waits for followed jobs, unloads windows and moves back. PrintBothWays prints once
 * to the program's own PDF and once through the server, then gathers what changed.
 */
#include "support/cups_printing_test.h"

#include "common/drawing/print_system.h"
#include "common/drawing/printer.h"
#include "common/window.h"

#include <QDir>
#include <QTest>
#include <memory>

namespace testsupport {

namespace {

// cups-pdf hands each job to ghostscript; a loaded machine may take some seconds.
constexpr std::chrono::milliseconds JobBound{60000};

std::unique_ptr<PrivatePrintServer> &sharedServer()
{
    static std::unique_ptr<PrivatePrintServer> server;
    return server;
}

QString &whyNoServer()
{
    static QString why;
    return why;
}

QStringList pdfsIn(const QString &folder, const QString &pattern = QStringLiteral("*.pdf"))
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

} // namespace

void CupsPrintingTest::SetUpTestSuite()
{
    auto server = std::make_unique<PrivatePrintServer>();
    // Start returns an empty text on success. On failure the server is dropped at the end of this
    // scope and the text is kept for SetUp.
    whyNoServer() = server->Start();
    if (whyNoServer().isEmpty())
        sharedServer() = std::move(server);
}

void CupsPrintingTest::TearDownTestSuite()
{
    sharedServer().reset();
}

void CupsPrintingTest::SetUp()
{
    if (!sharedServer())
        GTEST_SKIP() << whyNoServer().toStdString();
    ASSERT_TRUE(dataFolder.isValid());
    // Stored only after the skip and the folder check, so TearDown restores a folder just when
    // SetUp got this far.
    m_previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dataFolder.path()));
}

void CupsPrintingTest::TearDown()
{
    EXPECT_TRUE(AwaitFollowedJobs()) << "a job printed by the test was still followed";
    rt::Windows::unloadAll();
    if (!m_previousFolder.isEmpty())
        QDir::setCurrent(m_previousFolder);
}

void CupsPrintingTest::ExpectOneMoreJobPrinted(std::size_t jobsBefore)
{
    // May return fewer jobs after the time-out; the size assert stops the test before back() is
    // read.
    const std::vector<PrintJobRecord> jobs = Server().WaitForEndedJobs(jobsBefore + 1, std::chrono::seconds(60));
    ASSERT_EQ(jobs.size(), jobsBefore + 1);
    EXPECT_TRUE(jobs.back().completed()) << "job state " << jobs.back().state;
}

bool CupsPrintingTest::AwaitFollowedJobs()
{
    return QTest::qWaitFor([] { return rt::JobsFollowed() == 0; }, int(JobBound.count()));
}

PrivatePrintServer &CupsPrintingTest::Server()
{
    return *sharedServer();
}

CupsPrintingTest::TwoPrints CupsPrintingTest::PrintBothWays(const std::function<void()> &print)
{
    TwoPrints result;
    QTemporaryDir ownFolder;
    {
        const rt::ScopedPrinterOutput output(rt::PrinterOutput::Pdf, ownFolder.path());
        print();
    }
    const QStringList own = pdfsIn(ownFolder.path());
    // Unless exactly one PDF was written, ownPdf stays empty.
    if (own.size() == 1) {
        result.ownPdf = dataFolder.filePath(QStringLiteral("own.pdf"));
        QFile::copy(QDir(ownFolder.path()).filePath(own.front()), result.ownPdf);
    }

    const std::size_t jobsBefore = Server().Jobs().size();
    const QStringList filesBefore = Server().OutputFiles();
    {
        const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
        print();
    }
    AwaitFollowedJobs();
    const std::vector<PrintJobRecord> jobs = Server().WaitForEndedJobs(jobsBefore + 1, JobBound);
    // The min keeps the start inside the list: with 3 jobs before and 4 ended, newJobs holds the
    // one new job.
    result.newJobs.assign(jobs.begin() + std::ptrdiff_t(std::min(jobsBefore, jobs.size())), jobs.end());
    for (const QString &file : Server().OutputFiles()) {
        if (!filesBefore.contains(file))
            result.printedPdf = QDir(Server().OutputFolder()).filePath(file);
    }
    result.pdfsInDataFolder = pdfsIn(dataFolder.path(), QStringLiteral("sansu-*.pdf"));
    return result;
}

} // namespace testsupport
