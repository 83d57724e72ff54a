// The number line window offscreen, driven by real clicks and keys: the schematic line's marks,
// the two number labels, and the print recorded, failing and as a real PDF.
#include "common/sheet_helpers.h"
#include "number_line_and_strip_page.h"
#include "support/decimal_comma_numbers.h"
#include "support/tool_window_test.h"
#include "tools/papers/number_line_window.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::Choose;
using testsupport::Click;
using rt::DrawKind;
using rt::DrawRecord;

class NumberLineWindow : public testsupport::ToolWindowTest {
protected:
    static Form3 &Window() { return rt::Windows::show<Form3>(); }

    // On the option's circle: a short caption leaves the rest of its width unclickable.

    // The teacher replaces the start value with the keyboard.
    static void TypeStart(Form3 &w, const QString &text)
    {
        w.Text1->setFocus();
        w.Text1->selectAll();
        QTest::keyClick(w.Text1, Qt::Key_Delete);
        QTest::keyClicks(w.Text1, text);
    }

    static int VisibleCount(const rt::ControlArray<rt::Line> &marks)
    {
        int visible = 0;
        for (const int k : marks.indices())
            visible += marks[k]->Visible() ? 1 : 0;
        return visible;
    }

    // The numbers printed on the last recorded page, without the title and the footer.
    static QStringList PrintedNumbers()
    {
        const std::vector<QString> texts = Jobs().back().pages.back().texts();
        return QStringList(texts.begin() + 1, texts.end() - 1);
    }

    // The start 「１２．５」, as an input method types it, is 12.5 in the label and on the sheet,
    // every number written with the period.
    void ExpectAFullWidthStartPrintsAsShown(Form3 &w)
    {
        w.Text1->setText(QStringLiteral("１２．５"));
        Choose(w.Option4);
        EXPECT_EQ(w.Label2->Caption(), QStringLiteral("22.5"));
        Click(w.Command1);
        ASSERT_EQ(Jobs().size(), 1u);
        const QStringList numbers = PrintedNumbers();
        ASSERT_EQ(numbers.size(), 15);
        EXPECT_EQ(numbers.front(), QStringLiteral(" 12.5"));
        EXPECT_EQ(numbers.back(), QStringLiteral(" 112.5"));
        EXPECT_EQ(numbers.filter(QStringLiteral(",")), QStringList());
    }
};

TEST_F(NumberLineWindow, OpensWithWholeTicksNoUnitAndStartZero)
{
    Form3 &w = Window();

    EXPECT_EQ(w.Caption(), QStringLiteral("数直線"));
    EXPECT_DOUBLE_EQ(w.ClientWidth(), 4290);
    EXPECT_DOUBLE_EQ(w.ClientHeight(), 2775);
    EXPECT_DOUBLE_EQ(w.ClientLeft(), 1965);
    EXPECT_DOUBLE_EQ(w.ClientTop(), 2265);
    EXPECT_TRUE(w.Option1->Value());
    EXPECT_TRUE(w.Option8->Value());
    EXPECT_EQ(w.Text1->Text(), QStringLiteral("0"));
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("0"));
    EXPECT_EQ(w.Label2->Caption(), QString());
    EXPECT_EQ(VisibleCount(w.Line5), 0);
    EXPECT_EQ(VisibleCount(w.Line6), 0);
    for (QWidget *control : {static_cast<QWidget *>(w.Frame1), static_cast<QWidget *>(w.Frame2),
                             static_cast<QWidget *>(w.Command1), static_cast<QWidget *>(w.Text1)})
        EXPECT_TRUE(w.client()->rect().contains(control->geometry())) << control->metaObject()->className();
}

// ---- the schematic line

struct FinenessCase {
    const char *name;
    rt::OptionButton *Form3::*option;
    int halfMarks;
    int tenthMarks;
};

void PrintTo(const FinenessCase &c, std::ostream *out) { *out << c.name; }

class NumberLineFineness : public NumberLineWindow, public ::testing::WithParamInterface<FinenessCase> {};

TEST_P(NumberLineFineness, ShowsTheHalfAndTenthMarksOfTheChoice)
{
    const FinenessCase &c = GetParam();
    Form3 &w = Window();
    Choose(w.Option3); // every mark shown first, so that a coarser choice must hide them
    Choose(w.*c.option);

    EXPECT_EQ(VisibleCount(w.Line5), c.halfMarks);
    EXPECT_EQ(VisibleCount(w.Line6), c.tenthMarks);
}

INSTANTIATE_TEST_SUITE_P(Choices, NumberLineFineness,
                         ::testing::Values(FinenessCase{"Whole", &Form3::Option1, 0, 0},
                                           FinenessCase{"Half", &Form3::Option2, 2, 0},
                                           FinenessCase{"Tenth", &Form3::Option3, 2, 22}));

TEST_F(NumberLineWindow, MarksStandBetweenAndOnTheLongMarks)
{
    Form3 &w = Window();
    Choose(w.Option3);

    for (const int k : {0, 1}) {
        EXPECT_DOUBLE_EQ(w.Line5[k]->X1(), 1000 + 1600 * k);
        EXPECT_DOUBLE_EQ(w.Line5[k]->Y1(), 200);
        EXPECT_DOUBLE_EQ(w.Line5[k]->Y2(), 400);
        EXPECT_EQ(w.Line5[k]->BorderWidth(), 2);
    }
    EXPECT_DOUBLE_EQ(w.Line6[0]->X1(), 360);
    EXPECT_DOUBLE_EQ(w.Line6[9]->X1(), w.Line4->X1()) << "on the middle long mark";
    EXPECT_DOUBLE_EQ(w.Line6[19]->X1(), w.Line3->X1()) << "on the right long mark";
    EXPECT_DOUBLE_EQ(w.Line6[21]->X1(), 3720);
    EXPECT_DOUBLE_EQ(w.Line6[5]->Y1(), 250);
    EXPECT_DOUBLE_EQ(w.Line6[5]->Y2(), 400);
}

// ---- the number labels

TEST_F(NumberLineWindow, UnitsSetBothLabelsAndNoneEmptiesThem)
{
    Form3 &w = Window();
    TypeStart(w, QStringLiteral("5"));
    Choose(w.Option4); // "１０"
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("5"));
    EXPECT_EQ(w.Label2->Caption(), QStringLiteral("15"));

    Choose(w.Option8); // "なし"
    EXPECT_EQ(w.Label3->Caption(), QString());
    EXPECT_EQ(w.Label2->Caption(), QString());

    Choose(w.Option5); // "１００"
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("5"));
    EXPECT_EQ(w.Label2->Caption(), QStringLiteral("105"));
}

TEST_F(NumberLineWindow, ATypedStartChangesTheLeftLabelOnlyButThePrintUsesIt)
{
    Form3 &w = Window();
    Choose(w.Option7); // "１"
    EXPECT_EQ(w.Label2->Caption(), QStringLiteral("1"));

    TypeStart(w, QStringLiteral("-5"));
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("-5"));
    EXPECT_EQ(w.Label2->Caption(), QStringLiteral("1")) << "the sum waits for the next unit choice";

    Click(w.Command1);
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(PrintedNumbers().mid(0, 3), (QStringList{"-5.0", "-4.0", "-3.0"}));
}

// A start the box's declaration does not read is refused, never read as 0 or by its leading
// digits; full-width digits and point are the number they show.
TEST_F(NumberLineWindow, AStartThatIsNoNumberIsRefusedAndAFullWidthStartPrintsAsShown)
{
    Form3 &w = Window();
    Choose(w.Option5);
    for (const char *typed : {"abc", "1e5", "12ab", ""}) {
        SCOPED_TRACE(typed);
        TypeStart(w, QString::fromUtf8(typed));
        Click(w.Command1);
    }
    EXPECT_TRUE(Jobs().empty());
    EXPECT_EQ(boxes.texts(),
              QStringList(4, QStringLiteral("「初期値」には -9999999.9 から 9999999.9 までの数（小数第1位まで）を入れてください。")));

    ExpectAFullWidthStartPrintsAsShown(w);
}

// On a desktop whose number format has the decimal comma, the start typed 「１２．５」 prints as
// the teacher reads it, with the period, and so does every number after it.
TEST_F(NumberLineWindow, AStartPrintsWithThePeriodWhateverTheMachinesNumberFormat)
{
    const testsupport::DecimalCommaNumbers decimalComma;
    if (!decimalComma.active())
        GTEST_SKIP() << decimalComma.why();
    ExpectAFullWidthStartPrintsAsShown(Window());
}

// A start the sheet cannot write exactly (25 digits printed fifteen times as one rounded
// number) cannot be typed: the box stops at its longest start, and a start beyond the range
// or its places is refused with the range; the longest prints every number as it is.
TEST_F(NumberLineWindow, TheStartTakesSevenDigitsAndATenthEitherSignAndPrintsEachNumberExactly)
{
    Form3 &w = Window();
    Choose(w.Option6); // "１０００"
    TypeStart(w, QStringLiteral("-1234567890123456789012345"));
    EXPECT_EQ(w.Text1->Text(), QStringLiteral("-123456789"));
    EXPECT_FALSE(w.Text1->TypingHint().isEmpty()) << "the box says why it stopped";
    Click(w.Command1);
    EXPECT_TRUE(Jobs().empty());
    EXPECT_EQ(boxes.texts(),
              QStringList(1, QStringLiteral("「初期値」には -9999999.9 から 9999999.9 までの数（小数第1位まで）を入れてください。")));
    TypeStart(w, QStringLiteral("1.25"));
    EXPECT_EQ(w.Text1->Text(), QStringLiteral("1.2")) << "a second place is not taken";

    TypeStart(w, QStringLiteral("-9999999.9"));
    Click(w.Command1);
    ASSERT_EQ(Jobs().size(), 1u);
    const QStringList numbers = PrintedNumbers();
    EXPECT_EQ(numbers.mid(0, 3), (QStringList{"-9999999.9", "-9998999.9", "-9997999.9"}));
    EXPECT_EQ(numbers.back(), QStringLiteral("-9989999.9"));
}

// ---- printing

TEST_F(NumberLineWindow, PrintsALandscapeMillimetreSheetOfTheWindowsChoices)
{
    Form3 &w = Window();
    Choose(w.Option2);
    Choose(w.Option6); // "１０００"

    Click(w.Command1);

    ASSERT_NO_FATAL_FAILURE(papers_test::ExpectOneQuietLandscapePage(boxes));
    const rt::DrawingLog &page = Jobs()[0].pages[0];
    const std::vector<DrawRecord> lines = page.ofKind(DrawKind::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].width, 3);
    EXPECT_EQ(lines[0].style, rt::DrawSolid);
    // The box, then per line the axis, two end marks, 24 and 49 ticks.
    EXPECT_EQ(lines.size(), 4 + 5 * (3 + 24 + 49u));
    const QStringList numbers = PrintedNumbers();
    EXPECT_EQ(numbers.mid(0, 3), (QStringList{" 0", " 1000", " 2000"}));
    EXPECT_EQ(numbers.mid(12, 3), (QStringList{" 8000", " 9000", " 10000"}));
}

// A printer missing from the start, failing amid the lines, or at the end of the job.
class NumberLinePrintFailure : public NumberLineWindow, public ::testing::WithParamInterface<int> {};

TEST_P(NumberLinePrintFailure, TellsTheTeacherOnceAndLeavesTheWindowAsItWas)
{
    Form3 &w = Window();
    Choose(w.Option3);
    Choose(w.Option4);
    TypeStart(w, QStringLiteral("30"));
    printer().SimulateFailure(GetParam());

    Click(w.Command1);

    EXPECT_EQ(boxes.texts(), QStringList{rt::PrinterNotSetMessage});
    EXPECT_TRUE(Jobs().empty());
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_TRUE(w.Option3->Value());
    EXPECT_TRUE(w.Option4->Value());
    EXPECT_EQ(w.Text1->Text(), QStringLiteral("30"));
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("30"));
    EXPECT_EQ(w.Label2->Caption(), QStringLiteral("10"));
    EXPECT_EQ(VisibleCount(w.Line6), 22);

    printer().SimulateFailure(std::nullopt);
    Click(w.Command1);
    EXPECT_EQ(boxes.shown().size(), 1u);
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(PrintedNumbers().front(), QStringLiteral(" 30"));
}

INSTANTIATE_TEST_SUITE_P(FailurePoints, NumberLinePrintFailure, ::testing::Values(0, 300, 1648));

TEST_F(NumberLineWindow, TenthTicksWithTensPdfReadsBack)
{
    Form3 &w = Window();
    Choose(w.Option3);
    Choose(w.Option4);
    PrintToPdf();

    Click(w.Command1);

    const QString text = LastPdfText();
    const QString packed = testsupport::WithoutBlanks(text);
    EXPECT_TRUE(packed.contains(QStringLiteral("数直線名前"))) << text.toStdString();
    EXPECT_TRUE(packed.contains(QStringLiteral("TAKIBI工房")));
    for (const char *row : {"01020", "203040", "405060", "607080", "8090100"})
        EXPECT_TRUE(packed.contains(QString::fromLatin1(row))) << row << "\n" << text.toStdString();
}

} // namespace
