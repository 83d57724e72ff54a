// The hundred-cell drill window offscreen, driven through its controls: how it opens, the
// title and row-option captions the operation options rewrite, the settings a print reads,
// the random source of the header numbers, a failed print, and real PDFs.

#include "tools/drills/hundred_cell_window.h"

#include "support/tool_window_test.h"

#include <QFile>
#include <QTest>

namespace {

using testsupport::Choose;
using testsupport::Click;
using namespace drills;
using rt::DrawKind;
using rt::DrawRecord;

// This is the ideographic (full-width) space that pads the titles.
const QString Blank = QString(QChar(0x3000));

class HundredCellWindowTest : public testsupport::ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        // Every test starts from a freshly shown Form16, after the base class has set up the
        // printer and the message boxes.
        form = &rt::Windows::show<Form16>();
    }

    // A click on the option's round mark.
    static void Tick(rt::CheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    // The keys are sent as typed input, not set through the control's text.
    static void Type(QWidget *box, const QString &text) { QTest::keyClicks(box, text); }

    // The page of the last job.
    const rt::DrawingLog &LastPage() const
    {
        // When there is no job, the failed expectation is recorded and an empty log is returned,
        // so nothing indexes an empty job list.
        static const rt::DrawingLog none;
        EXPECT_FALSE(Jobs().empty());
        return Jobs().empty() ? none : Jobs().back().pages.at(0);
    }
    // The grid's horizontal lines of the last page: problem rows + 3.
    std::size_t LastGridHorizontals() const
    {
        std::size_t count = 0;
        for (const DrawRecord &line : LastPage().ofKind(DrawKind::Line))
            count += line.points[0].y() == line.points[1].y() ? 1 : 0;
        return count;
    }
    QStringList LastTexts() const
    {
        const std::vector<QString> texts = LastPage().texts();
        return QStringList(texts.begin(), texts.end());
    }

    Form16 *form = nullptr;
};

TEST_F(HundredCellWindowTest, OpensWithMultiplicationNineRowsRandomOrderAndNoWidthChosen)
{
    EXPECT_EQ(form->Caption(), QStringLiteral("マス吉"));
    EXPECT_EQ(form->ClientWidth(), 5280);
    EXPECT_EQ(form->ClientHeight(), 2730);
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("かけざん") + Blank.repeated(4) + QStringLiteral("なまえ"));
    for (rt::OptionButton *option : {form->Option4, form->Option5, form->Option9})
        EXPECT_TRUE(option->Value()) << option->Caption().toStdString();
    for (rt::OptionButton *option : {form->Option1, form->Option2, form->Option3, form->Option6, form->Option10,
                                     form->Option7, form->Option8})
        EXPECT_FALSE(option->Value()) << option->Caption().toStdString();
    EXPECT_EQ(form->Option4->Caption(), QStringLiteral("９マス"));
    EXPECT_EQ(form->Check1->Value(), 0);
    // The combo opens on its placeholder caption, which is not one of its three items; this is why
    // CellWidth stays 0 until a print.
    EXPECT_EQ(form->Combo1->Text(), QStringLiteral("マス目幅"));
    EXPECT_EQ(form->Combo1->ListCount(), 3);
    EXPECT_EQ(form->Combo1->List(2), QStringLiteral("狭い"));
    // The drill's fields stay zero or empty until a print prepares the drill from the window's
    // settings.
    EXPECT_EQ(form->Drill().RowsLeftOut, 0);
    EXPECT_EQ(form->Drill().CellWidth, 0);
    EXPECT_TRUE(form->Drill().OperationSign.isEmpty());
    EXPECT_EQ(form->Command1->BackColor(), QColor(255, 128, 0));
    EXPECT_EQ(form->Frame3->BackColor(), QColor(128, 255, 255));
}

TEST_F(HundredCellWindowTest, OperationOptionsRewriteTheTitle)
{
    const QString names = QStringLiteral("なまえ");
    // Each operation option writes its word, four ideographic spaces and the name label; Option10
    // writes eight spaces and no word.
    Choose(form->Option7);
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("たしざん") + Blank.repeated(4) + names);
    Choose(form->Option10);
    EXPECT_EQ(form->Text1->Text(), Blank.repeated(8) + names);
    Choose(form->Option9);
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("かけざん　　　　なまえ"));
    Choose(form->Option8);
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("ひきざん") + Blank.repeated(4) + names);

    // Choosing an order keeps the title; choosing the operation already chosen keeps a typed one.
    Choose(form->Option6);
    form->Text1->selectAll();
    Type(form->Text1, QStringLiteral("Drill 3"));
    Choose(form->Option8);
    Choose(form->Option5);
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("Drill 3"));
}

TEST_F(HundredCellWindowTest, SubtractionCallsTheLastRowOptionTenRows)
{
    // The row option is chosen before the operation, to show that changing the caption does not
    // change the row choice.
    Choose(form->Option2);
    Choose(form->Option8);
    EXPECT_EQ(form->Option4->Caption(), QStringLiteral("１０マス"));
    EXPECT_TRUE(form->Option2->Value()); // the row option stays
    Choose(form->Option7);
    EXPECT_EQ(form->Option4->Caption(), QStringLiteral("９マス"));
    Choose(form->Option8);
    Choose(form->Option9);
    EXPECT_EQ(form->Option4->Caption(), QStringLiteral("９マス"));
}

TEST_F(HundredCellWindowTest, RowOptionAndOperationSetTheRowsPrinted)
{
    struct Case {
        // Pointers to members let each case name its options without a form instance.
        rt::OptionButton *Form16::*rows;
        int rowsLeftOut;
        rt::OptionButton *Form16::*operation;
        std::size_t problemRows;
    };
    const Case cases[] = {
        {&Form16::Option1, 9, &Form16::Option7, 1},  {&Form16::Option2, 8, &Form16::Option8, 2},
        {&Form16::Option3, 5, &Form16::Option9, 5},  {&Form16::Option4, 0, &Form16::Option7, 9},
        {&Form16::Option4, 0, &Form16::Option8, 10}, {&Form16::Option4, 0, &Form16::Option9, 9},
    };
    for (const Case &c : cases) {
        Choose(form->Option1); // from another row option, so that each case's option is a change
        Choose(form->*c.rows);
        Choose(form->*c.operation);
        EXPECT_EQ(form->Drill().RowsLeftOut, c.rowsLeftOut);
        Click(form->Command1);
        // The printed grid has problemRows + 3 horizontals, so 10 subtraction rows give 13.
        EXPECT_EQ(LastGridHorizontals(), c.problemRows + 3) << c.rowsLeftOut;
    }
}

TEST_F(HundredCellWindowTest, UntouchedSettingsPrintNineRandomRowsOfThirteenMillimetres)
{
    Click(form->Command1);
    ASSERT_EQ(Jobs().size(), 1u);
    ASSERT_EQ(Jobs()[0].pages.size(), 1u);
    EXPECT_EQ(printer().Orientation(), rt::Printer::Portrait);
    EXPECT_EQ(printer().ScaleMode(), rt::ScaleMillimeters);
    EXPECT_EQ(printer().DrawWidth(), 3);
    EXPECT_EQ(printer().ColorMode(), rt::Printer::Colour);

    const auto box = LastPage().ofKind(DrawKind::Box);
    ASSERT_EQ(box.size(), 1u);
    // A right edge of 140 means the untouched placeholder width fell back to 13 mm cells.
    EXPECT_EQ(box[0].points[1], QPointF(140, 20));
    EXPECT_EQ(LastGridHorizontals(), 12u);
    // The first line is the grid's left edge, ending at 25 + 10 × 13 = 155.
    EXPECT_EQ(LastPage().ofKind(DrawKind::Line).front().points[1], QPointF(10, 155));
    const QStringList texts = LastTexts();
    ASSERT_EQ(texts.size(), 20); // title, sign, nine columns, nine rows
    EXPECT_EQ(texts[0], form->Text1->Text());
    EXPECT_EQ(texts[1], TimesSign);
    QStringList columns = texts.mid(2, 9);
    QStringList rows = texts.mid(11, 9);
    // The header orders are random, so only the sorted digits are compared.
    columns.sort();
    rows.sort();
    const QStringList digits{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    EXPECT_EQ(columns, digits);
    EXPECT_EQ(rows, digits);
    EXPECT_EQ(LastPage().findText(TimesSign)->fontSize, 25);

    EXPECT_EQ(form->Drill().CellWidth, 13);
    EXPECT_EQ(form->Drill().OperationSign, TimesSign);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(HundredCellWindowTest, HeaderNumbersComeFromTheProgramsRandomSource)
{
    // The scripted source is installed for this test's scope. Its 18 values of 0.99 always take
    // the last digit left, so the columns run 9 to 1, and the first answer is 9 + 9 = 18.
    rt::Installed<rt::ScriptedRandom> random(std::vector<double>(18, 0.99));
    Choose(form->Option7);
    Click(form->Command1);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(LastTexts().mid(2, 9), (QStringList{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(form->Drill().Answer(0, 0), 18.0f);

    // In order and without numbers draw nothing.
    Choose(form->Option6);
    Click(form->Command1);
    Choose(form->Option10);
    Click(form->Command1);
    // The count stays at 18 after two more prints, so neither of those prints drew a number.
    EXPECT_EQ(random.drawn(), 18u);
    EXPECT_EQ(Jobs().size(), 3u);
}

TEST_F(HundredCellWindowTest, AWidthPickedPrintsAndOneTypedThatIsNoRowIsRefused)
{
    struct Case {
        std::function<void(Form16 &)> chooseWidth;
        double right;
        double headerSize;
    };
    const Case cases[] = {
        {[](Form16 &f) { f.Combo1->setListIndex(0); }, 160, 30},
        {[](Form16 &f) { f.Combo1->setListIndex(2); }, 110, 20},
    };
    // Option6 with Check1 ticked prints headers in order together with the answer table, whose
    // last text is " 81".
    Choose(form->Option6);
    Tick(form->Check1);
    for (const Case &c : cases) {
        c.chooseWidth(*form);
        Click(form->Command1);
        // The title box's right edge follows the picked width: 160 for item 0 and 110 for item 2.
        EXPECT_EQ(LastPage().ofKind(DrawKind::Box).at(0).points[1].x(), c.right) << form->Combo1->Text().toStdString();
        EXPECT_EQ(LastPage().findText(TimesSign)->fontSize, c.headerSize);
        const auto lastAnswer = LastPage().texts().back();
        EXPECT_EQ(lastAnswer, QStringLiteral(" 81"));
    }
    // a width typed that is none of the list's is refused before the print
    const std::size_t printed = Jobs().size();
    form->Combo1->lineEdit()->selectAll();
    // Typing into the line edit leaves a text that is none of the list's items.
    QTest::keyClicks(form->Combo1->lineEdit(), QStringLiteral("50"));
    Click(form->Command1);
    EXPECT_EQ(Jobs().size(), printed);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("「マス目幅」の「50」は一覧にありません。一覧から選んでください。")});
}

TEST_F(HundredCellWindowTest, AFailedPrintTellsTheTeacherOnceAndKeepsTheSettings)
{
    Choose(form->Option8);
    Choose(form->Option3);
    // A failure at 0 shows the printer-not-set message, keeps no job and leaves no document open.
    printer().SimulateFailure(0);
    Click(form->Command1);
    EXPECT_EQ(boxes.texts(), QStringList{rt::PrinterNotSetMessage});
    EXPECT_TRUE(Jobs().empty());
    EXPECT_FALSE(printer().DocumentOpen());

    printer().SimulateFailure(20); // part way through the grid
    Click(form->Command1);
    // The second failure adds exactly one more message.
    EXPECT_EQ(boxes.texts().size(), 2u);
    EXPECT_TRUE(Jobs().empty());
    EXPECT_FALSE(printer().DocumentOpen());

    // Clearing the failure shows that the settings survived both failures. The next print gives 5
    // rows + 3 = 8 horizontals and no new message.
    printer().SimulateFailure(std::nullopt);
    EXPECT_TRUE(form->Option8->Value());
    EXPECT_TRUE(form->Option3->Value());
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("ひきざん　　　　なまえ"));
    Click(form->Command1);
    EXPECT_EQ(boxes.texts().size(), 2u);
    EXPECT_EQ(LastGridHorizontals(), 8u);
}

TEST_F(HundredCellWindowTest, PrintsRealPdfs)
{
    // From here on the printer writes real PDF files, and LastPdfText reads the text back out of
    // them.
    PrintToPdf();
    Click(form->Command1);
    EXPECT_FALSE(boxes.texts().contains(rt::PrinterNotSetMessage));
    const QString untouched = LastPdfText();
    // WithoutBlanks drops the spaces, so the full-width gaps inside the title do not affect the
    // match.
    EXPECT_TRUE(testsupport::WithoutBlanks(untouched).contains(QStringLiteral("かけざんなまえ")));
    EXPECT_TRUE(untouched.contains(TimesSign));

    Choose(form->Option6);
    Choose(form->Option8);
    Tick(form->Check1);
    Click(form->Command1);
    const QString subtraction = LastPdfText();
    EXPECT_TRUE(QFile::exists(printer().LastPdfPath()));
    EXPECT_TRUE(testsupport::WithoutBlanks(subtraction).contains(QStringLiteral("ひきざんなまえ")));
    for (const char *minuend : {"11", "15", "19", "10"})
        EXPECT_TRUE(subtraction.contains(QLatin1String(minuend))) << minuend;
    // With blanks removed, the first answer row of ordered subtraction reads 10 down to 2 and the
    // last reads 9 down to 1.
    EXPECT_TRUE(testsupport::WithoutBlanks(subtraction).contains(QStringLiteral("1098765432")));
    EXPECT_TRUE(testsupport::WithoutBlanks(subtraction).contains(QStringLiteral("987654321")));
}

} // namespace
