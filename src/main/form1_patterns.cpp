// Applying a stored pattern to the condition panel, and the pattern labels' click.
//
// Every column goes into its control through the control's own setter, so the
// control's notification runs inside the assignment exactly when its value changes;
// the panels' handlers then set up the rest of the panel as a teacher's click would.
#include "main/form1.h"

#include "common/colors.h"
#include "generation/answer_mark_options.h"
#include "generation/condition_panel.h"
#include "generation/unit_controls.h"
#include "patterns/pattern_store.h"

#include <initializer_list>
#include <limits>

namespace {

using Column = PatternRecord::Column;

constexpr quint32 VbRed = 0x0000FF;

// The pattern of an operation stands on row operation * 12 + pattern + 1.
int PatternRow(int operation, int pattern) { return operation * 12 + pattern + 1; }

Column Next(Column column, int steps) { return static_cast<Column>(static_cast<int>(column) + steps); }

// ---- One column into one control; false when the column cannot be applied.

bool ApplyText(rt::ComboBox &combo, const PatternRecord &record, Column column)
{
    combo.setText(record[column]);
    return true;
}

bool ApplyOption(rt::OptionButton &option, const PatternRecord &record, Column column)
{
    const std::optional<bool> selected = record.booleanColumn(column);
    if (!selected)
        return false;
    option.setValue(*selected);
    return true;
}

// Consecutive Boolean columns from `first` into the options in that order.
bool ApplyOptions(std::initializer_list<rt::OptionButton *> options, const PatternRecord &record, Column first)
{
    int offset = 0;
    for (rt::OptionButton *option : options) {
        if (!ApplyOption(*option, record, Next(first, offset++)))
            return false;
    }
    return true;
}

// A check box takes 0, 1 or 2; any other number is refused like an unreadable one.
bool ApplyCheck(rt::CheckBox &box, const PatternRecord &record, Column column)
{
    const std::optional<long> value = record.checkColumn(column);
    if (!value || *value < 0 || *value > 2)
        return false;
    return box.setValue(static_cast<int>(*value));
}

bool ApplyTextMember(QString &member, const PatternRecord &record, Column column)
{
    member = record[column];
    return true;
}

// A number beyond the member's range is kept as -1, which no option stands for.
bool ApplyNumberMember(int &member, const PatternRecord &record, Column column)
{
    const std::optional<long> value = record.numberColumn(column);
    if (!value)
        return false;
    const bool fits = *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max();
    member = fits ? static_cast<int>(*value) : -1;
    return true;
}

// The four decimal-point options of an operand. A group left with none selected gives
// the operand no decimal places, whatever an earlier pattern selected.
bool ApplyDecimalPoint(rt::ControlArray<rt::OptionButton> &options, const PatternRecord &record, Column first,
                       short &divisor, short &formulaDivisor)
{
    if (!ApplyOptions({options[0], options[1], options[2], options[3]}, record, first))
        return false;
    bool anySelected = false;
    for (int index = 0; index < 4; ++index)
        anySelected = anySelected || options[index]->Value();
    if (!anySelected) {
        divisor = 1;
        formulaDivisor = 1;
    }
    return true;
}

// What a carry-code character sets its carry box to; none for any other character.
std::optional<QString> CarryChoiceOfCodeCharacter(QChar character)
{
    switch (character.unicode()) {
    case u'1': return QStringLiteral("あり");
    case u'2': return QStringLiteral("なし");
    case u'3': return QStringLiteral("どちらも");
    default: return std::nullopt;
    }
}

} // namespace

void Form1::ApplyPattern()
{
    SetStatusPanel(3, QStringLiteral("12問"));
    for (int i = 0; i < 12; ++i) {
        const PatternTableRow &row = PatternStore::PatternTable[PatternRow(m_currentOperation, i)];
        Label1[i]->setCaption(row[static_cast<int>(Column::PatternName)]);
    }
    const PatternRecord record =
        PatternRecord::FromTableRow(PatternStore::PatternTable[PatternRow(m_currentOperation, m_selectedPattern)]);
    if (!ApplyPatternColumns(record))
        return;
    SetCarryBoxesFromCode();
    AnswerMarks->SelectByPatternNumber(m_answerMarkOption);
    ShowGridOfPattern(record);
    SetStatusPanel(5, record[Column::SheetTitle]);
    ShowCountAndPrintStyle();
    // The digit boxes raise no check of their own: the formula shows the new digits here.
    if (!m_fractionMode)
        Panel->ShowFormulaPattern();
}

// The columns in the order the panel needs them: the "整数" boxes go before the fraction
// digits, whose texts their handlers would otherwise overwrite.
bool Form1::ApplyPatternColumns(const PatternRecord &record)
{
    return ApplyDigitSettings(record)
        && ApplyText(*Panel->Combo7, record, Column::Operator)
        && ApplyDecimalPoint(Panel->Option1, record, Column::ADecimals3, Panel->DivisorA, Panel->FormulaDivisorA)
        && ApplyDecimalPoint(Panel->Option2, record, Column::BDecimals3, Panel->DivisorB, Panel->FormulaDivisorB)
        && ApplyCheck(*Fractions->Check3, record, Column::FractionAInteger)
        && ApplyCheck(*Fractions->Check4, record, Column::FractionBInteger)
        && ApplyFractionDigits(record)
        && ApplyOptions({Panel->Option6, Panel->Option7, Panel->Option26}, record, Column::RemainderYes)
        && ApplyOptions({CountPrint->Option3, CountPrint->Option4, CountPrint->Option5, CountPrint->Option8,
                         CountPrint->Option9},
                        record, Column::Grid4x3)
        && ApplyCheck(*Fractions->Check51, record, Column::CommonDenominator)
        && ApplyFixedOrReleased(record)
        && ApplyCheck(*Fractions->Check55, record, Column::RatioProblems)
        && ApplyText(*Units->Combo8, record, Column::ValueUnit)
        && ApplyText(*Units->Combo9, record, Column::AnswerUnit)
        && ApplyText(*Combo13, record, Column::SheetTitle)
        && ApplyTextMember(Panel->CarryCode, record, Column::CarryCode)
        && ApplyCheck(*Panel->Check7, record, Column::AExcludeOne)
        && ApplyCheck(*Panel->Check6, record, Column::BExcludeOne)
        && ApplyNumberMember(m_answerMarkOption, record, Column::AnswerMarkOption)
        && ApplyPrintStyle(record);
}

bool Form1::ApplyDigitSettings(const PatternRecord &record)
{
    for (int number = 1; number <= 6; ++number)
        ApplyText(*Panel->DigitCombo(number), record, Next(Column::AHundredsSetting, number - 1));
    return true;
}

bool Form1::ApplyFractionDigits(const PatternRecord &record)
{
    for (int position = 0; position < gen::FractionPositionCount; ++position) {
        ApplyText(*Fractions->Combo51[position], record, Next(Column::FracAWholeSetting, position));
        ApplyText(*Fractions->Combo53[position], record, Next(Column::FracBWholeSetting, position));
    }
    return ApplyText(*Fractions->Combo52, record, Column::FracOperator);
}

// The released option's Click sets every digit box to "9"; a released pattern applied
// while the fixed option is on gets its own digit settings back after it.
bool Form1::ApplyFixedOrReleased(const PatternRecord &record)
{
    const bool releasedBefore = Panel->Option54->Value();
    if (!ApplyOptions({Panel->Option53, Panel->Option54}, record, Column::DigitsFixed))
        return false;
    if (!releasedBefore && Panel->Option54->Value())
        ApplyDigitSettings(record);
    return true;
}

// Combo10's Change selects the count option of the style; the print layout follows
// the style even when that option was already selected (and so did not run its Click).
bool Form1::ApplyPrintStyle(const PatternRecord &record)
{
    ApplyText(*Combo10, record, Column::PrintStyle);
    const QString style = Combo10->Text();
    if (style == gen::WrittenPrintStyle) {
        CountPrint->PrintLayout = gen::LayoutWrittenSheet;
        CountPrint->EnableGridOptions();
    } else if (style == gen::MentalPrintStyle) {
        CountPrint->PrintLayout = gen::LayoutProblemList;
    }
    return true;
}

// The carry boxes from CarryCode (hundreds, tens, ones), without their notifications.
void Form1::SetCarryBoxesFromCode()
{
    const QString &code = Panel->CarryCode;
    for (int place = 0; place < 3 && place < code.size(); ++place) {
        if (const std::optional<QString> choice = CarryChoiceOfCodeCharacter(code[place]))
            Panel->Combo11[2 - place]->setTextSilently(*choice);
    }
}

// Panel 2: the answer unit, then the caption of the last grid column that reads true.
void Form1::ShowGridOfPattern(const PatternRecord &record)
{
    SetStatusPanel(2, record[Column::AnswerUnit]);
    const gen::GridChoice grids[] = {gen::GridChoice::Grid4x3, gen::GridChoice::Grid6x6, gen::GridChoice::Grid8x8,
                                     gen::GridChoice::VerticalOnly, gen::GridChoice::NoGrid};
    for (int offset = 0; offset < 5; ++offset) {
        if (record.booleanColumn(Next(Column::Grid4x3, offset)).value_or(false))
            SetStatusPanel(2, CountPrint->GridOption(grids[offset])->Caption());
    }
}

// ---- The pattern labels

void Form1::Label1_Click(int index)
{
    if (Busy())
        return;
    // pmk is disabled in edit mode (entered by menu or icon) and under the editing restriction.
    if (!Menu(QStringLiteral("pmk")).Enabled())
        ClearLists();
    Menu(QStringLiteral("clkDout")).setEnabled(true);
    List1->setEnabled(true);
    PrintLayoutFromPrintStyle();
    m_selectedPattern = index;
    Label8->setCaption(QString::number(index));
    RemoveSelectionBorders();
    const OperationMenu &operation = OperationMenus.at(m_currentOperation);
    if (operation.fractionMode)
        CountPrint->Option25->setValue(true);
    SetPatternLabelColour(operation.labelColor);
    ApplyPattern();
    Label1[index]->setBorderStyle(rt::Border::FixedSingle);

    if (m_editMode) {
        const QString name = Label1[index]->Caption();
        Combo12->setText(name);
        Combo12->AddItem(name);
        Label12->setCaption(NotRegisteredText);
        Label12->setForeColor(rt::FromVbColor(VbRed));
        Combo12->SetFocus();
    }
    if (m_fractionMode) {
        ClearLists();
        GenerateFractionModeSet(*this);
        return;
    }
    if (!m_editMode)
        GenerateProblemSet();
    Label14->setCaption(ListHintText);
    m_lastClickedPattern = index;
    Label13->setCaption(QString());
}

// The count and print style the pattern left, which a count option already selected
// (and so not clicked) or a grid option's Click would otherwise leave stale: a list's
// count in panel 3 (the written sheet keeps "12問"), the print style in panel 4.
void Form1::ShowCountAndPrintStyle()
{
    const gen::CountChoice count = CountPrint->SelectedCount();
    if (count != gen::CountChoice::Written && count != gen::CountChoice::None)
        SetStatusPanel(3, CountPrint->CountOption(count)->Caption());
    SetStatusPanel(4, Combo10->Text());
}

void Form1::RemoveSelectionBorders()
{
    for (int i = 0; i < 12; ++i)
        Label1[i]->setBorderStyle(rt::Border::None);
}

// The print layout of the style the combo shows before the pattern is applied.
void Form1::PrintLayoutFromPrintStyle()
{
    if (Combo10->Text() == gen::WrittenPrintStyle)
        CountPrint->PrintLayout = gen::LayoutWrittenSheet;
    else if (Combo10->Text() == gen::MentalPrintStyle)
        CountPrint->PrintLayout = gen::LayoutProblemList;
}
