// The dot paper window offscreen: the load's choice of spacing, the options on paper, the
// message, a failing printer, and a real PDF read back.

#include "tools/papers/dot_paper_window.h"

#include "support/tool_window_test.h"

#include <QTest>

namespace {

using testsupport::Choose;
using rt::DrawKind;
using rt::DrawRecord;

// Each dot of the paper is printed as this one glyph.
const QString Dot = QStringLiteral("●");

// Each test opens Form4 offscreen on the base fixture's printer, message boxes and job list.
class DotPaperWindowTest : public testsupport::ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        form = &rt::Windows::show<Form4>();
    }


    // Unlike the bar-graph fixture this only expects some job to exist and reads the first page of
    // the last one.
    const rt::DrawingLog &PrintPage()
    {
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        EXPECT_FALSE(Jobs().empty());
        return Jobs().back().pages.at(0);
    }

    // Keeps only the dot glyphs, in drawing order: column by column, so consecutive dots share x
    // and step down by the spacing.
    static std::vector<DrawRecord> Dots(const rt::DrawingLog &page)
    {
        std::vector<DrawRecord> dots;
        for (const DrawRecord &record : page.ofKind(DrawKind::Text))
            if (record.text == Dot)
                dots.push_back(record);
        return dots;
    }

    Form4 *form = nullptr;
};

// At load Option3 (20 mm, caption as it stands) and Option8 are chosen, giving spacing 20 and the
// title "図形".
TEST_F(DotPaperWindowTest, LoadChoosesTwentyMillimetresThroughTheOptionsClick)
{
    EXPECT_EQ(form->Caption(), QStringLiteral("ドット印字"));
    EXPECT_EQ(form->ClientWidth(), 3735);
    EXPECT_EQ(form->ClientHeight(), 2205);
    EXPECT_TRUE(form->Option3->Value());
    EXPECT_EQ(form->Option3->Caption(), QStringLiteral("２０ミリメート"));
    EXPECT_TRUE(form->Option8->Value());
    EXPECT_EQ(form->DotSpacing(), 20);
    EXPECT_EQ(form->DotSheetTitle(), QStringLiteral("図形"));
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("直角三角形を書いてみましょう"));
}

TEST_F(DotPaperWindowTest, PrintAtOpenGivesTwelveRowsOfTenThreePointDots)
{
    // The printer is left in twips and landscape so the print must set millimetres and portrait
    // itself.
    printer().SetScaleMode(rt::ScaleTwips);
    printer().SetOrientation(rt::Printer::Landscape);

    const rt::DrawingLog &page = PrintPage();

    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(printer().ScaleMode(), rt::ScaleMillimeters);
    EXPECT_EQ(printer().Orientation(), rt::Printer::Portrait);
    const DrawRecord &box = page.records().front();
    EXPECT_EQ(box.kind, DrawKind::Box);
    EXPECT_EQ(box.width, 5);
    const std::vector<DrawRecord> dots = Dots(page);
    // At 20 mm the grid has 10 columns (x 10 to 190) by 12 rows (y 50 to 270): 120 dots.
    ASSERT_EQ(dots.size(), 120u);
    EXPECT_EQ(dots.back().points.front(), QPointF(190, 270));
    // 3 points is the standard size at 20 mm spacing.
    EXPECT_EQ(dots.back().fontSize, 3);
    // The message box's text is printed with a leading "＊" at (20, 35).
    EXPECT_EQ(page.findText(QStringLiteral("＊直角三角形を書いてみましょう"))->points.front(), QPointF(20, 35));
}

// spacingOption and sizeOption name the option members that Option picks; dots is columns × rows
// and points the font size at that spacing.
struct ChoiceCase {
    const char *name;
    int spacingOption; // 1, 2 or 3
    int sizeOption;    // 7, 8 or 9
    float spacing;
    std::size_t dots;
    double points;
};

void PrintTo(const ChoiceCase &c, std::ostream *out) { *out << c.name; }

class DotPaperChoice : public DotPaperWindowTest, public ::testing::WithParamInterface<ChoiceCase> {
protected:
    // Any number other than 1, 2, 3, 7 and 9, including 8, gives Option8.
    rt::OptionButton *Option(int n) const
    {
        switch (n) {
        case 1: return form->Option1;
        case 2: return form->Option2;
        case 3: return form->Option3;
        case 7: return form->Option7;
        case 9: return form->Option9;
        default: return form->Option8;
        }
    }
};

// The title stays "図形" whatever the spacing.
TEST_P(DotPaperChoice, SpacingAndSizeOnPaper)
{
    const ChoiceCase &c = GetParam();
    // The spacing is chosen before the size; the size must still apply after it.
    Choose(Option(c.spacingOption));
    Choose(Option(c.sizeOption));

    const rt::DrawingLog &page = PrintPage();

    EXPECT_EQ(form->DotSpacing(), c.spacing);
    const std::vector<DrawRecord> dots = Dots(page);
    ASSERT_EQ(dots.size(), c.dots);
    // Drawing column by column puts the second dot one spacing below the first.
    EXPECT_EQ(dots[1].points.front().y() - dots[0].points.front().y(), c.spacing);
    EXPECT_EQ(dots.front().fontSize, c.points);
    EXPECT_EQ(page.findText(QStringLiteral("図形"))->points.front(), QPointF(20, 15));
}

// 10 mm gives 19 × 23 dots and 1 point for both small and standard; 15 mm reaches y 275 in 16
// rows; small at 20 mm is 2 points.
INSTANTIATE_TEST_SUITE_P(Choices, DotPaperChoice,
                         ::testing::Values(ChoiceCase{"TenSmall", 1, 9, 10, 19 * 23, 1},
                                           ChoiceCase{"TenStandard", 1, 8, 10, 19 * 23, 1},
                                           ChoiceCase{"FifteenLarge", 2, 7, 15, 13 * 16, 5},
                                           ChoiceCase{"BackToTwentySmall", 3, 9, 20, 10 * 12, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DotPaperWindowTest, EmptyMessagePrintsTheStarAlone)
{
    // The message is emptied by keyboard, as a user would.
    form->Text1->selectAll();
    QTest::keyClick(form->Text1, Qt::Key_Delete);

    const rt::DrawingLog &page = PrintPage();

    EXPECT_TRUE(page.findText(QStringLiteral("＊")).has_value());
}

class DotPaperPrintFailure : public DotPaperWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(DotPaperPrintFailure, NothingOutTheTeacherToldAndTheChoicesKept)
{
    // 15 mm and the small size are chosen first so the test can check the failure keeps both.
    Choose(form->Option2);
    Choose(form->Option9);
    printer().SimulateFailure(GetParam());

    QTest::mouseClick(form->Command1, Qt::LeftButton);

    EXPECT_TRUE(Jobs().empty());
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(boxes.texts(), QStringList{rt::PrinterNotSetMessage});
    EXPECT_EQ(form->DotSpacing(), 15);
    EXPECT_TRUE(form->Option9->Value());
}

// The failure is injected at 0, 6 and 100.
INSTANTIATE_TEST_SUITE_P(FailurePoints, DotPaperPrintFailure, ::testing::Values(0, 6, 100));

TEST_F(DotPaperWindowTest, PdfCarriesTheTextsOfTheSheet)
{
    Choose(form->Option1);
    Choose(form->Option9);
    PrintToPdf();

    QTest::mouseClick(form->Command1, Qt::LeftButton);

    const QString text = testsupport::WithoutBlanks(LastPdfText());
    // The title, the name label and the message come first in the PDF, then 19 × 23 dots at 10 mm,
    // and the workshop name last.
    EXPECT_TRUE(text.startsWith(QStringLiteral("図形名前＊直角三角形を書いてみましょう"))) << text.toStdString();
    EXPECT_EQ(text.count(Dot), 19 * 23) << text.toStdString();
    EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("TAKIBI工房"))) << text.toStdString();
}

} // namespace
