// Applying a stored pattern to the real condition panel, offscreen: every column
// through its control's notification, in the order the panel needs, stopping at a
// column it cannot apply.
#include "common/colors.h"
#include "common/numbers.h"
#include "generation/answer_marks.h"
#include "generation/fraction_panel.h"
#include "main_window_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {

constexpr int Addition = 0;
constexpr int MentalArithmetic = 4;
constexpr int Decimals = 5;
constexpr int Fractions = 6;

class ApplyPatternTest : public MainWindowTest {
protected:
    // What the panels show and the status bar.
    static QStringList PanelState()
    {
        QStringList state = ControlState();
        for (int panelNumber = 1; panelNumber <= 5; ++panelNumber)
            state << QStringLiteral("status ") + StatusPanel(panelNumber);
        return state;
    }

    // Every option, check box, combo box and label of the window's client area (their
    // values, colours and visibility) and the members the generators read. The lists
    // and the row labels' marks are left out.
    static QStringList ControlState()
    {
        QStringList state;
        for (QWidget *widget : Main().client()->findChildren<QWidget *>()) {
            const QString shown = widget->isHidden() ? QStringLiteral(" hidden") : QString();
            if (auto *option = qobject_cast<QRadioButton *>(widget))
                state << QStringLiteral("option %1 %2").arg(option->text()).arg(option->isChecked()) + shown;
            else if (auto *box = qobject_cast<QCheckBox *>(widget))
                state << QStringLiteral("check %1 %2").arg(box->text()).arg(box->checkState()) + shown;
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                state << QStringLiteral("combo %1 %2").arg(combo->currentText(), combo->palette().color(QPalette::Base).name())
                             + shown;
            else if (auto *label = dynamic_cast<rt::Label *>(widget); label && !IsRowLabel(label))
                state << QStringLiteral("label ") + label->Caption() + shown;
        }
        const ConditionPanel &panel = *Main().Panel;
        state << QStringLiteral("carry code ") + panel.CarryCode
              << QStringLiteral("divisors %1 %2 %3 %4")
                     .arg(panel.DivisorA)
                     .arg(panel.DivisorB)
                     .arg(panel.FormulaDivisorA)
                     .arg(panel.FormulaDivisorB)
              << QStringLiteral("answer mark %1").arg(Main().AnswerMarkOption())
              << QStringLiteral("layout %1 last %2").arg(Main().CountPrint->PrintLayout).arg(Main().CountPrint->LastProblemIndex)
              << QStringLiteral("whole %1 %2").arg(Main().Fractions->FractionAInteger).arg(Main().Fractions->FractionBInteger);
        return state;
    }

    // The entries in which two states differ, one a line, for a short failure message.
    static std::string Differences(const QStringList &actual, const QStringList &expected)
    {
        QStringList differences;
        for (int i = 0; i < std::max(actual.size(), expected.size()); ++i) {
            if (actual.value(i) != expected.value(i))
                differences << actual.value(i) + QStringLiteral(" / expected ") + expected.value(i);
        }
        return differences.join(u'\n').toStdString();
    }

    static bool IsRowLabel(const rt::Label *label)
    {
        for (int i = 0; i < 12; ++i) {
            if (Main().Label2[i] == label)
                return true;
        }
        return false;
    }

    // The row as RegisterPattern writes it: "True"/"False" and blank-led numbers.
    static PatternTableRow RegisteredForm(PatternTableRow row)
    {
        for (int c = 0; c < PatternColumnCount; ++c) {
            switch (PatternRecord::FormOf(static_cast<Column>(c))) {
            case PatternRecord::Form::Boolean:
                row[c] = rt::ReadBoolean(row[c]).value() ? QStringLiteral("True") : QStringLiteral("False");
                break;
            case PatternRecord::Form::Check:
            case PatternRecord::Form::Number:
                row[c] = rt::Str(static_cast<double>(rt::ReadWholeNumber(row[c]).value()));
                break;
            case PatternRecord::Form::Text:
                break;
            }
        }
        return row;
    }

    static QStringList DigitTexts()
    {
        QStringList texts;
        for (int number = 1; number <= 6; ++number)
            texts << Main().Panel->DigitCombo(number)->Text();
        return texts;
    }

    // Counts every change of an option, a check box or a combo box's text in the window.
    int CountChangesWhile(const std::function<void()> &action)
    {
        int changes = 0;
        QList<QMetaObject::Connection> connections;
        for (QWidget *widget : Main().client()->findChildren<QWidget *>()) {
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                connections << QObject::connect(button, &QAbstractButton::toggled, [&] { ++changes; });
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                connections << QObject::connect(combo, &QComboBox::currentTextChanged, [&] { ++changes; });
        }
        action();
        for (const QMetaObject::Connection &connection : connections)
            QObject::disconnect(connection);
        return changes;
    }
};

// The built-in lines hold "TRUE"/"FALSE", bare "0"/"1" and "0"/"1" in the Boolean
// columns of the fixed and released options; registration writes "True"/"False" and " 0".
TEST_F(ApplyPatternTest, ABuiltInLineAndItsRegisteredFormGiveTheSamePanel)
{
    for (const auto &[operation, pattern] : {std::pair{Addition, 6}, std::pair{Fractions, 2}, std::pair{Decimals, 0}}) {
        SCOPED_TRACE(QStringLiteral("pattern %1 of operation %2").arg(pattern).arg(operation).toStdString());
        Choose(operation);
        Main().Label1_Click(pattern);
        const QStringList builtIn = PanelState();

        Restart();
        const PatternTableRow registered = RegisteredForm(Row(operation, pattern));
        ASSERT_NE(registered, Row(operation, pattern));
        Row(operation, pattern) = registered;
        Choose(operation);
        Main().Label1_Click(pattern);
        EXPECT_EQ(Differences(PanelState(), builtIn), "");
        EXPECT_TRUE(Main().Panel->Option54->Value());
        EXPECT_FALSE(Main().Panel->Option53->Value());

        Restart();
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ApplyPatternTest, ApplyingTheSamePatternAgainChangesNoControl)
{
    for (const auto &[operation, pattern] :
         {std::pair{Addition, 5}, std::pair{3, 0}, std::pair{Decimals, 6}, std::pair{Fractions, 2},
          std::pair{Fractions, 11}, std::pair{MentalArithmetic, 9}}) {
        SCOPED_TRACE(QStringLiteral("pattern %1 of operation %2").arg(pattern).arg(operation).toStdString());
        Choose(operation);
        Main().Label1_Click(pattern);
        const QStringList once = ControlState();
        EXPECT_EQ(CountChangesWhile([] { Main().ApplyPattern(); }), 0);
        EXPECT_EQ(Differences(ControlState(), once), "");
    }
}

// A pattern is checked whole before anything of it is applied: one with a column the
// panel cannot take leaves the panel, the status bar and the lists as they were, and
// the teacher is told which pattern and which column.
TEST_F(ApplyPatternTest, AnUnreadablePatternChangesNothingAndIsReported)
{
    struct Case {
        const char *name;
        int operation;
        int pattern;
        Column column;
        const char *text;
    };
    const Case cases[] = {
        {"empty Boolean", Addition, 1, Column::ADecimals0, ""},
        {"a check value the box refuses", Fractions, 1, Column::FractionAInteger, "3"},
        {"an answer mark that is no number", Addition, 2, Column::AnswerMarkOption, "x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.operation);
        Main().Label1_Click(0);
        Cell(c.operation, c.pattern, c.column) = QString::fromUtf8(c.text);
        Cell(c.operation, c.pattern, Column::AHundredsSetting) = QStringLiteral("5"); // a column before it
        Cell(c.operation, c.pattern, Column::CarryCode) = QStringLiteral("111");      // a column after it
        const QStringList stateBefore = PanelState();
        const QStringList problemsBefore = Rows(*Main().List1), answersBefore = Rows(*Main().List2);
        ASSERT_FALSE(problemsBefore.isEmpty());
        const std::size_t boxesBefore = boxes.shown().size();

        Main().Label1_Click(c.pattern);

        EXPECT_EQ(Differences(PanelState(), stateBefore), "");
        EXPECT_EQ(Rows(*Main().List1), problemsBefore);
        EXPECT_EQ(Rows(*Main().List2), answersBefore);
        ASSERT_EQ(boxes.shown().size(), boxesBefore + 1);
        const QString message = boxes.shown().back().text;
        const QString columnNumber = QString::number(static_cast<int>(c.column) + 1);
        const QString pattern = QStringLiteral("%1番目のパターン「%2」")
                                    .arg(QString::number(c.pattern + 1), Cell(c.operation, c.pattern, Column::PatternName));
        EXPECT_TRUE(message.contains(pattern))
            << message.toStdString();
        const QString item = QStringLiteral("%1番目の項目「%2」").arg(columnNumber, QString::fromUtf8(c.text));
        EXPECT_TRUE(message.contains(item)) << message.toStdString() << " / " << item.toStdString();
    }
}

// The released option's Click sets every digit box to "9"; the pattern's own settings
// are what the boxes show afterwards.
TEST_F(ApplyPatternTest, AReleasedPatternAppliedInFixedModeKeepsItsDigitSettings)
{
    Choose(Addition);
    Main().Label1_Click(0);
    Main().Panel->Option53->setValue(true);
    ASSERT_TRUE(ConditionPanel::IsFixed(*Main().Panel->Combo3));

    Main().Label1_Click(2); // "0", "8", "9" and "0", "0", "9", released

    EXPECT_EQ(DigitTexts(), QStringList({"0", "8", "9", "0", "0", "9"}));
    EXPECT_TRUE(Main().Panel->Option54->Value());
    EXPECT_FALSE(ConditionPanel::IsFixed(*Main().Panel->Combo3));
    for (const QString &problem : Rows(*Main().List1))
        EXPECT_LT(problem.section(QStringLiteral("＋"), 0, 0).toInt(), 90) << problem.toStdString();
}

// The count option a print style selects may be selected already and run no Click;
// the print layout follows the style all the same.
TEST_F(ApplyPatternTest, ThePrintLayoutFollowsThePatternsPrintStyle)
{
    struct Case {
        int operation;
        short layout;
    };
    for (const Case &c : {Case{Addition, gen::LayoutWrittenSheet}, Case{MentalArithmetic, gen::LayoutProblemList}}) {
        SCOPED_TRACE(c.operation);
        Choose(c.operation);
        Main().Label1_Click(0);
        Main().Combo10->setListIndex(2); // "リスト２印刷"
        ASSERT_EQ(Main().CountPrint->PrintLayout, gen::LayoutAnswerList);

        Main().Label1_Click(1);

        EXPECT_EQ(Main().CountPrint->PrintLayout, c.layout);
        EXPECT_EQ(Main().CountPrint->Frame1->isEnabled(), c.layout == gen::LayoutWrittenSheet);
    }
}

TEST_F(ApplyPatternTest, ADecimalGroupLeftWithNoneSelectedGivesWholeNumbers)
{
    Choose(Decimals);
    Main().Label1_Click(0); // B with one decimal place
    ASSERT_EQ(Main().Panel->DivisorB, 10);
    for (Column column : {Column::BDecimals3, Column::BDecimals2, Column::BDecimals1, Column::BDecimals0})
        Cell(Decimals, 2, column) = QStringLiteral("FALSE");

    Main().Label1_Click(2);

    EXPECT_EQ(Main().Panel->DivisorB, 1);
    EXPECT_EQ(Main().Panel->FormulaDivisorB, 1);
    ASSERT_EQ(Main().List1->ListCount(), 12);
    for (const QString &problem : Rows(*Main().List1))
        EXPECT_FALSE(problem.section(QStringLiteral("＋"), 1).contains(u'.')) << problem.toStdString();
}

// "分数×整数" keeps B's own digits ("RND" over "1"), not the ones its "整数" box writes.
TEST_F(ApplyPatternTest, TheWholeNumberBoxesGoBeforeTheFractionDigits)
{
    Choose(Fractions);
    Main().Label1_Click(2);

    QStringList bDigits;
    for (int position = 0; position < gen::FractionPositionCount; ++position)
        bDigits << Main().Fractions->Combo53[position]->Text();
    EXPECT_EQ(bDigits, QStringList({"0", "0", "RND", "0", "1"}));
    EXPECT_TRUE(Main().Fractions->FractionBInteger);
    QSet<int> wholeParts;
    for (const gen::FractionRow &row : Main().FractionProblemRows())
        wholeParts << row.FracRowBWhole;
    EXPECT_GT(wholeParts.size(), 1);
}

TEST_F(ApplyPatternTest, TheCarryBoxesFollowTheCodeDigitByDigitWithoutNotifications)
{
    struct Case {
        const char *code;
        const char *hundreds;
        const char *tens;
        const char *ones;
    };
    // Pattern 0 (code 332) leaves "どちらも", "どちらも", "なし"; the operator stays "＋".
    for (const Case &c : {Case{"201", "なし", "どちらも", "あり"}, Case{"123", "あり", "なし", "どちらも"},
                          Case{"3x1", "どちらも", "どちらも", "あり"}}) {
        SCOPED_TRACE(c.code);
        Choose(Addition);
        Main().Label1_Click(0);
        Main().pmk_Click(); // no problems are drawn in edit mode
        Cell(Addition, 1, Column::CarryCode) = QString::fromUtf8(c.code);
        Cell(Addition, 1, Column::Operator) = QStringLiteral("＋");
        int carryNotifications = 0;
        Main().Panel->Combo11.Click.connect(&Main(), [&](int) { ++carryNotifications; });
        Main().Panel->Combo11.Change.connect(&Main(), [&](int) { ++carryNotifications; });

        Main().Label1_Click(1);

        EXPECT_EQ(Main().Panel->Combo11[2]->Text(), QString::fromUtf8(c.hundreds));
        EXPECT_EQ(Main().Panel->Combo11[1]->Text(), QString::fromUtf8(c.tens));
        EXPECT_EQ(Main().Panel->Combo11[0]->Text(), QString::fromUtf8(c.ones));
        EXPECT_EQ(Main().Panel->CarryCode, QString::fromUtf8(c.code));
        EXPECT_EQ(carryNotifications, 0);
        Restart();
    }
}

TEST_F(ApplyPatternTest, TheAnswerMarkAndTheStatusPanelsComeLast)
{
    Choose(Addition);
    Main().Label1_Click(0);
    Cell(Addition, 1, Column::AnswerMarkOption) = QStringLiteral("2");
    for (Column grid : {Column::Grid4x3, Column::Grid6x6, Column::Grid8x8, Column::GridVerticalOnly, Column::GridNone})
        Cell(Addition, 1, grid) = QStringLiteral("FALSE");
    Cell(Addition, 1, Column::AnswerUnit) = QStringLiteral("㎝");
    Cell(Addition, 3, Column::AnswerMarkOption) = QStringLiteral("7");
    Cell(Addition, 3, Column::Grid8x8) = QStringLiteral("TRUE");

    Main().Label1_Click(1);

    EXPECT_EQ(Main().AnswerMarks->SelectedPatternNumber(), 2); // "★２桁"
    EXPECT_EQ(StatusPanel(2), QStringLiteral("㎝"));
    EXPECT_EQ(StatusPanel(5), Cell(Addition, 1, Column::SheetTitle));
    // Two-character answers ("＝" and two digits) are marked in the option's colour.
    for (int i = 0; i < 12; ++i) {
        const bool twoDigits = Main().List2->List(i).size() == 3;
        EXPECT_EQ(Main().Label2[i]->ForeColor() == rt::FromVbColor(gen::TwoDigitsMarkColour), twoDigits) << i;
    }

    Main().Label1_Click(3);

    EXPECT_EQ(Main().AnswerMarkOption(), 7);
    EXPECT_EQ(Main().AnswerMarks->SelectedPatternNumber(), 2); // no option stands for 7
    EXPECT_EQ(StatusPanel(2), QStringLiteral("８×８マス"));    // the last true grid column
}

// A count option already selected runs no Click, and a grid option's Click writes
// "筆算用印刷": the status bar ends with what the panel then holds.
TEST_F(ApplyPatternTest, TheStatusBarEndsWithTheCountAndPrintStyleThePatternLeft)
{
    Choose(MentalArithmetic); // pattern 0: "暗算用印刷", 24 problems
    Main().Label1_Click(8);   // the same style, the 6×6 grid

    EXPECT_EQ(Main().List1->ListCount(), 24);
    EXPECT_EQ(StatusPanel(3), QStringLiteral("24問"));
    EXPECT_EQ(StatusPanel(4), QStringLiteral("暗算用印刷"));

    Choose(Addition);
    Main().Label1_Click(0);

    EXPECT_EQ(StatusPanel(3), QStringLiteral("12問"));
    EXPECT_EQ(StatusPanel(4), QStringLiteral("筆算用印刷"));
}

} // namespace
