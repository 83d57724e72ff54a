// The figure windows' sheets on a printer whose printable A4 area is narrower than the program's
// own PDF page (18 36 577 806 points): at the run's first print there as at any later one, a net
// or grid that would leave that area is refused naming its boxes and what fits, and nothing is
// printed; a sheet that fits keeps its footer inside the area.

#include "tools/figures/polyhedron_net_window.h"
#include "tools/figures/slanted_grid_window.h"

#include "support/control_driving.h"
#include "support/cups_printing_test.h"
#include "support/print_queue_faults.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

using testsupport::CupsPrintingTest;

struct NarrowCase {
    const char *name;
    void (*print)();
    const char *refusal; // a part of the refusal's words
};

void printCuboidEdges(const char *a, const char *b, const char *c)
{
    Form17 &form = rt::Windows::show<Form17>();
    testsupport::Choose(form.Option4);
    form.Text1->setText(QString::fromUtf8(a));
    form.Text2->setText(QString::fromUtf8(b));
    form.Text3->setText(QString::fromUtf8(c));
    testsupport::Click(form.Command1);
}

void printCuboid() { printCuboidEdges("50", "50", "93"); }

// 5 + 2 × (89.9 + 50) = 284.8 mm high: inside the PDF page, beyond the queue's 271.6 mm.
void printTallCuboid() { printCuboidEdges("89.9", "50", "50"); }

void printIcosahedron()
{
    Form17 &form = rt::Windows::show<Form17>();
    testsupport::Choose(form.Option3);
    form.Combo1->setText(QStringLiteral("50.6"));
    testsupport::Click(form.Command1);
}

void printSlantedGrid()
{
    Form25 &form = rt::Windows::show<Form25>();
    form.Text1->setText(QStringLiteral("35.4"));
    form.Text2->setText(QStringLiteral("80"));
    testsupport::Click(form.Command2);
}

void PrintTo(const NarrowCase &c, std::ostream *out) { *out << c.name; }

class CupsNarrowPrinter : public CupsPrintingTest, public ::testing::WithParamInterface<NarrowCase> {};

TEST_P(CupsNarrowPrinter, SheetBeyondThePrintersAreaIsRefusedNamingWhatFits)
{
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    // The print system last told the area of the server's own queue, wider than the narrow one:
    // the sheet is the first print on the narrow queue.
    rt::Printer::Instance().BeginPrint();
    rt::Printer::Instance().EndPrint();
    const testsupport::NarrowMarginsDefaultQueue narrow(Server());
    ASSERT_TRUE(narrow.WhyNot().isEmpty()) << narrow.WhyNot().toStdString();

    GetParam().print();

    ASSERT_TRUE(AwaitFollowedJobs());
    EXPECT_TRUE(Server().Jobs(narrow.Queue()).empty()) << "nothing was printed";
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QString::fromUtf8(GetParam().refusal)))
        << boxes.shown()[0].text.toStdString();
    rt::Windows::unloadAll();
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, CupsNarrowPrinter,
    ::testing::Values(NarrowCase{"Cuboid", printCuboid, "a 50 ㎜、b 50 ㎜、c 93 ㎜の展開図は用紙に収まりません。"},
                      NarrowCase{"TallCuboid", printTallCuboid,
                                 "a 89.9 ㎜、b 50 ㎜、c 50 ㎜の展開図は用紙に収まりません。ほかの辺をそのままにするなら、"
                                 "「a」を 83.3 ㎜までか、「b」を 43.4 ㎜までにしてください。「c」だけを変えても収まりません。"},
                      NarrowCase{"Icosahedron", printIcosahedron, "「１辺の長さ」には "},
                      NarrowCase{"SlantedGrid", printSlantedGrid, "35.4 ㎜と"}),
    [](const auto &info) { return std::string(info.param.name); });

// The box of the first word holding `word` on the PDF's first page, in points from its top-left
// corner, as pdftotext places it; empty when there is none.
QRectF wordBox(const QString &pdf, const QString &word)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                                QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    static const QRegularExpression words(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QRegularExpressionMatch &m : words.globalMatch(QString::fromUtf8(process.readAllStandardOutput()))) {
        if (m.captured(5).contains(word))
            return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    return {};
}

using CupsFigureFooter = CupsPrintingTest;

TEST_F(CupsFigureFooter, SlantedGridFooterStaysInsideTheNarrowPrintersArea)
{
    const testsupport::NarrowMarginsDefaultQueue narrow(Server());
    ASSERT_TRUE(narrow.WhyNot().isEmpty()) << narrow.WhyNot().toStdString();
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    Form25 &form = rt::Windows::show<Form25>();

    testsupport::Click(form.Command2);

    ASSERT_TRUE(AwaitFollowedJobs());
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    const auto jobs = Server().Jobs(narrow.Queue());
    ASSERT_EQ(jobs.size(), 1u);
    const QRectF footer = wordBox(Server().SentDocument(jobs[0].id), QStringLiteral("TAKIBI"));
    ASSERT_FALSE(footer.isEmpty()) << "the footer is on the page";
    const QRectF area = testsupport::NarrowMarginsDefaultQueue::PrintableArea();
    EXPECT_TRUE(area.contains(footer)) << "footer " << footer.left() << " " << footer.top() << " " << footer.right()
                                       << " " << footer.bottom();
    rt::Windows::unloadAll();
}

} // namespace
