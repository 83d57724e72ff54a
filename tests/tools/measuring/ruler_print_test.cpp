// The ruler window's print: the recorded job, a failing printer, and real PDFs read back.
#include "common/sheet_helpers.h"
#include "ruler_window_fixture.h"
#include "support/decimal_comma_numbers.h"

#include <QInputMethodEvent>
#include <gtest/gtest.h>

namespace {

using testsupport::Click;
using rt::DrawKind;
using rt::DrawRecord;
using Points = std::vector<QPointF>;

class RulerPrint : public ruler_test::RulerWindowTest {
protected:
    static std::vector<Points> BarsOf(const rt::DrawingLog &page)
    {
        std::vector<Points> bars;
        for (const DrawRecord &box : page.ofKind(DrawKind::Box))
            bars.push_back(box.points);
        return bars;
    }
};

TEST_F(RulerPrint, PrintsOneLandscapeSheetOfTheWindowsLengths)
{
    Form5 &w = Window();
    Fill(w.Text1, {"10", "45", "", "30", "", ""});
    Fill(w.Text2, {"", "", "", "", "0", "100"});

    Click(w.Command1);

    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(Jobs().size(), 1u);
    ASSERT_EQ(Jobs()[0].pages.size(), 1u);
    const rt::DrawingLog &page = Jobs()[0].pages[0];
    EXPECT_EQ(printer().Orientation(), rt::Printer::Landscape);
    EXPECT_EQ(printer().ScaleMode(), rt::ScaleMillimeters);
    EXPECT_EQ(BarsOf(page), (std::vector<Points>{{{30, 50}, {65, 60}}, {{160, 150}, {260, 160}}}));
    const std::vector<DrawRecord> lines = page.ofKind(DrawKind::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].points, (Points{{20, 3}, {20, 23}}));
    EXPECT_EQ(lines[0].width, 3);
    EXPECT_EQ(lines[0].style, rt::DrawSolid);
    EXPECT_EQ(page.texts().front(), QStringLiteral("長さ調べ（㎝とmm）　　　　　名前"));
}

TEST_F(RulerPrint, TwentyFiveCmSheetWithNumeralsFromTheWindowsChoices)
{
    Form5 &w = Window();
    Click(w.Option4);
    Click(w.Option1);
    Fill(w.Text1, {"", "", "33", "187", "0", "250"});

    Click(w.Command1);

    ASSERT_EQ(Jobs().size(), 1u);
    const rt::DrawingLog &page = Jobs()[0].pages[0];
    EXPECT_EQ(BarsOf(page), (std::vector<Points>{{{53, 80}, {207, 90}}, {{20, 130}, {270, 140}}}));
    const std::vector<QString> printed = page.texts();
    const QStringList texts(printed.begin(), printed.end());
    EXPECT_EQ(texts.count(QStringLiteral(" 25")), 3);
    EXPECT_EQ(texts.count(QStringLiteral("●")), 12);
}

// On a desktop whose number format has the decimal comma, lengths in tenths draw their bar
// where they are: 12.5 mm to 45.5 mm from the ruler's zero.
TEST_F(RulerPrint, TenthsDrawTheirBarWhateverTheMachinesNumberFormat)
{
    const testsupport::DecimalCommaNumbers decimalComma;
    if (!decimalComma.active())
        GTEST_SKIP() << decimalComma.why();
    Form5 &w = Window();
    Fill(w.Text1, {"12.5", "４５．５"});

    Click(w.Command1);

    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(BarsOf(Jobs()[0].pages[0]), (std::vector<Points>{{{32.5, 50}, {65.5, 60}}}));
}

// A length beyond the 10 cm ruler, typed in half or full width, is refused before the job,
// naming its box; the box keeps it, and no sheet prints without its bar.
TEST_F(RulerPrint, ALengthBeyondTheRulerIsRefusedBeforeTheJobAndStaysInItsBox)
{
    Form5 &w = Window();
    for (const char *typed : {"101", "１０１", "100.1"}) {
        SCOPED_TRACE(typed);
        w.Text1[1]->setFocus();
        w.Text1[1]->selectAll();
        QInputMethodEvent commit; // as an input method commits it
        commit.setCommitString(QString::fromUtf8(typed));
        QApplication::sendEvent(w.Text1[1], &commit);
        const qsizetype told = boxes.texts().size();
        Click(w.Command1);
        ASSERT_EQ(boxes.texts().size(), told + 1);
        EXPECT_EQ(boxes.texts().back(),
                  QStringLiteral("「終点(mm)」には 0 から 100 までの数（小数第1位まで）を入れてください。"));
        EXPECT_EQ(w.Text1[1]->Text(), QString::fromUtf8(typed));
    }
    EXPECT_TRUE(Jobs().empty());
}

// A value kept from the 25 cm ruler is beyond the 10 cm one: the print refuses it, naming its
// column, and the box still holds it.
TEST_F(RulerPrint, AnEndKeptFromTheLongRulerIsRefusedAtThePrintNamingItsColumn)
{
    Form5 &w = Window();
    Click(w.Option4);
    Fill(w.Text1, {"0", "230"});
    Click(w.Option3);

    Click(w.Command1);

    EXPECT_EQ(boxes.texts(),
              QStringList{QStringLiteral("「終点(mm)」には 0 から 100 までの数（小数第1位まで）を入れてください。")});
    EXPECT_EQ(w.Text1[1]->Text(), QStringLiteral("230"));
    EXPECT_TRUE(Jobs().empty());
}

// A printer that fails at the start of the job, amid the left rulers or amid the right ones.
class RulerPrintFailure : public RulerPrint, public ::testing::WithParamInterface<int> {};

TEST_P(RulerPrintFailure, TellsTheTeacherOnceAndKeepsTheWindowForAnotherTry)
{
    Form5 &w = Window();
    Click(w.Option1);
    const QStringList left = {"10", "45", "", "", "3", ""};
    Fill(w.Text1, left);
    Fill(w.Text2, {"1", "2"});
    printer().SimulateFailure(GetParam());

    Click(w.Command1);

    EXPECT_EQ(boxes.texts(), QStringList{rt::PrinterNotSetMessage});
    EXPECT_TRUE(Jobs().empty());
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(Texts(w.Text1), left);
    EXPECT_EQ(Texts(w.Text2), (QStringList{"1", "2", "", "", "", ""}));
    EXPECT_TRUE(w.Option1->Value());
    EXPECT_TRUE(w.Option3->Value());

    printer().SimulateFailure(std::nullopt);
    Click(w.Command1);
    EXPECT_EQ(boxes.shown().size(), 1u);
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(BarsOf(Jobs()[0].pages[0]).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(FailurePoints, RulerPrintFailure, ::testing::Values(0, 40, 600));

// ---- real PDFs

TEST_F(RulerPrint, TenCmPdfWithNumeralsReadsBack)
{
    Form5 &w = Window();
    Click(w.Option1);
    Fill(w.Text1, {"10", "45"});
    PrintToPdf();

    Click(w.Command1);

    const QString text = testsupport::WithoutBlanks(LastPdfText());
    EXPECT_TRUE(text.contains(QStringLiteral("長さ調べ（㎝とmm）名前"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TAKIBI工房")));
    // Six rulers, each numbered 0 to 10 along its ticks.
    EXPECT_EQ(text.count(QStringLiteral("012345678910")), 6) << text.toStdString();
}

TEST_F(RulerPrint, TwentyFiveCmPdfWithoutNumeralsHasOnlyItsMarks)
{
    Form5 &w = Window();
    Click(w.Option4);
    Fill(w.Text1, {"0", "250"});
    PrintToPdf();

    Click(w.Command1);

    const QString text = testsupport::WithoutBlanks(LastPdfText());
    EXPECT_TRUE(text.contains(QStringLiteral("長さ調べ（㎝とmm）名前"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("●")), 12);
    EXPECT_FALSE(text.contains(QStringLiteral("10"))) << text.toStdString();
}

} // namespace
