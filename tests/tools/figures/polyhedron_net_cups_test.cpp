// 多面体展開図's cuboid printed on a printer whose printable area is narrower than A4 within the
// program's margins: edges whose net fits that width print the net whole inside it; edges whose
// net is wider are refused before any job, naming them, even where the net would fit the width
// of a landscape page or of the program's own PDF.

#include "tools/figures/polyhedron_net_window.h"

#include "common/drawing/printer.h"
#include "support/control_driving.h"
#include "support/cups_printing_test.h"
#include "support/pdf_geometry.h"
#include "support/print_queue_faults.h"

#include <QDir>
#include <algorithm>

namespace {

using testsupport::NarrowDefaultQueue;

constexpr double PointsPerMillimetre = 72 / 25.4;

struct CuboidCase {
    const char *name;
    const char *a;
    const char *b;
    const char *c;
    double netWidth; // 2b + c, in millimetres
    bool fits;       // within the narrow printer's 169.7 mm, the net starting 5 mm in
};

void PrintTo(const CuboidCase &cuboid, std::ostream *out) { *out << cuboid.name; }

class CuboidNetThroughCups : public testsupport::CupsPrintingTest, public ::testing::WithParamInterface<CuboidCase> {
protected:
    // Waits until the narrow queue has ended the given number of jobs; the jobs it has.
    std::size_t AwaitEndedJobs(const NarrowDefaultQueue &narrow, std::size_t count)
    {
        std::vector<testsupport::PrintJobRecord> jobs;
        [[maybe_unused]] const bool ended = QTest::qWaitFor(
            [&] {
                jobs = Server().Jobs(narrow.Queue());
                return jobs.size() >= count && std::all_of(jobs.begin(), jobs.end(), [](const auto &job) { return job.ended(); });
            },
            60000);
        return jobs.size();
    }
};

TEST_P(CuboidNetThroughCups, NetPrintsWholeInsideThePrintersAreaOrIsRefused)
{
    const CuboidCase cuboid = GetParam();
    NarrowDefaultQueue narrow(Server());
    ASSERT_TRUE(narrow.WhyNot().isEmpty()) << narrow.WhyNot().toStdString();
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    Form17 &form = rt::Windows::show<Form17>();
    testsupport::Choose(form.Option4);
    // A first sheet at the window's own edges (50 mm each, 155 mm wide) tells the printer's area.
    testsupport::Click(form.Command1);
    ASSERT_TRUE(AwaitFollowedJobs());
    ASSERT_TRUE(boxes.shown().empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(AwaitEndedJobs(narrow, 1), 1u);
    const QStringList filesBefore = Server().OutputFiles();

    form.Text1->setText(QString::fromUtf8(cuboid.a));
    form.Text2->setText(QString::fromUtf8(cuboid.b));
    form.Text3->setText(QString::fromUtf8(cuboid.c));
    testsupport::Click(form.Command1);
    ASSERT_TRUE(AwaitFollowedJobs());

    if (!cuboid.fits) {
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("a %1 ㎜、b %2 ㎜、c %3 ㎜の展開図は用紙に収まりません。")
                                                         .arg(QString::fromUtf8(cuboid.a), QString::fromUtf8(cuboid.b),
                                                              QString::fromUtf8(cuboid.c))))
            << boxes.shown()[0].text.toStdString();
        EXPECT_EQ(Server().Jobs(narrow.Queue()).size(), 1u) << "no job for the net too wide";
        return;
    }
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(AwaitEndedJobs(narrow, 2), 2u);
    QString printed;
    for (const QString &file : Server().OutputFiles()) {
        if (!filesBefore.contains(file))
            printed = QDir(Server().OutputFolder()).filePath(file);
    }
    ASSERT_FALSE(printed.isEmpty()) << "cups-pdf wrote no file";
    const QRectF ink = testsupport::PdfInkBounds(printed);
    EXPECT_GE(ink.left(), NarrowDefaultQueue::SideMarginPoints - 1.0);
    EXPECT_LE(ink.right(), 595 - NarrowDefaultQueue::SideMarginPoints + 1.0);
    EXPECT_NEAR(ink.width(), cuboid.netWidth * PointsPerMillimetre, 2.0) << "the net is whole";
}

INSTANTIATE_TEST_SUITE_P(Edges, CuboidNetThroughCups,
                         ::testing::Values(CuboidCase{"FitsTheNarrowWidth", "50", "50", "60", 160, true},
                                           CuboidCase{"FitsWithItsLeftMargin", "50", "50", "64", 164, true},
                                           CuboidCase{"FitsOnlyWithoutItsLeftMargin", "50", "50", "67", 167, false},
                                           CuboidCase{"FitsOnlyALandscapeWidth", "50", "50", "80", 180, false},
                                           CuboidCase{"FitsOnlyTheProgramsOwnPdf", "89.9", "50", "96", 196, false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
