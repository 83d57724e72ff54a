/*
 * Copies the settings controls of the pattern panels into a PatternRecord's columns and applies a
 * record back onto them. RecordOfPanels writes the identity numbers, condition, fraction and
 * count-print options, units and titles, then makes the text columns storable. ApplyRecordToPanels
 * refuses a record with an unreadable applied column before touching any control, then applies
 * column groups in a fixed order chained with &&, so the first refused column stops the rest and
 * leaves controls already set as they are. Both rely on related columns being consecutive in the
 * Column enumeration.
 */
#include "generation/panel_columns.h"

#include "common/controls.h"
#include "generation/condition_panel.h"
#include "generation/count_print_options.h"
#include "generation/fraction_panel.h"
#include "generation/unit_controls.h"

#include <initializer_list>
#include <limits>

namespace {

using Column = PatternRecord::Column;

// Groups of related columns must stay consecutive in the enumeration, in the order of their
// controls, for this stepping to land on the right column.
Column Next(Column column, int steps) { return static_cast<Column>(static_cast<int>(column) + steps); }

// ---- Reading: consecutive columns from `first` on.

void PutTexts(PatternRecord &record, Column first, std::initializer_list<const rt::ComboBox *> combos)
{
    // Combos fill columns in list order, one each: seven combos from AHundredsSetting fill it and
    // the six columns after it.
    int offset = 0;
    for (const rt::ComboBox *combo : combos)
        record[Next(first, offset++)] = combo->Text();
}

void PutTexts(PatternRecord &record, Column first, const rt::ControlArray<rt::ComboBox> &combos, int count)
{
    for (int i = 0; i < count; ++i)
        record[Next(first, i)] = combos[i]->Text();
}

void PutOptions(PatternRecord &record, Column first, std::initializer_list<const rt::OptionButton *> options)
{
    int offset = 0;
    for (const rt::OptionButton *option : options)
        record.setBooleanColumn(Next(first, offset++), option->Value());
}

void PutOptions(PatternRecord &record, Column first, const rt::ControlArray<rt::OptionButton> &options, int count)
{
    for (int i = 0; i < count; ++i)
        record.setBooleanColumn(Next(first, i), options[i]->Value());
}

void PutConditionColumns(PatternRecord &record, const ConditionPanel &panel)
{
    PutTexts(record, Column::AHundredsSetting,
             {panel.Combo1, panel.Combo2, panel.Combo3, panel.Combo4, panel.Combo5, panel.Combo6, panel.Combo7});
    // Each operand's four decimal-point options take four consecutive columns from its Decimals3
    // column.
    PutOptions(record, Column::ADecimals3, panel.Option1, 4);
    PutOptions(record, Column::BDecimals3, panel.Option2, 4);
    PutOptions(record, Column::RemainderYes, {panel.Option6, panel.Option7, panel.Option26});
    PutOptions(record, Column::DigitsFixed, {panel.Option53, panel.Option54});
    // The carry code is a text member of the panel, not a control, and is stored as it stands.
    record[Column::CarryCode] = panel.CarryCode;
    record.setCheckColumn(Column::AExcludeOne, panel.Check7->Value());
    record.setCheckColumn(Column::BExcludeOne, panel.Check6->Value());
}

void PutFractionColumns(PatternRecord &record, const FractionPanel &panel)
{
    PutTexts(record, Column::FracAWholeSetting, panel.Combo51, gen::FractionPositionCount);
    PutTexts(record, Column::FracBWholeSetting, panel.Combo53, gen::FractionPositionCount);
    record[Column::FracOperator] = panel.Combo52->Text();
    record.setCheckColumn(Column::CommonDenominator, panel.Check51->Value());
    record.setCheckColumn(Column::RatioProblems, panel.Check55->Value());
    record.setCheckColumn(Column::FractionAInteger, panel.Check3->Value());
    record.setCheckColumn(Column::FractionBInteger, panel.Check4->Value());
}

// ---- Applying one column to one control; false when the column cannot be applied.

bool ApplyText(rt::ComboBox &combo, const PatternRecord &record, Column column)
{
    // Text columns are applied without checks and never refuse.
    combo.setText(record[column]);
    return true;
}

bool ApplyOption(rt::OptionButton &option, const PatternRecord &record, Column column)
{
    // An unreadable Boolean column refuses the record and stops the chain in ApplyRecordToPanels.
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
    // Stops at the first option refused; options before it are already set.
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
    // A refusal from the box's own setValue also stops the chain.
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
    // Where long is wider than int, 3000000000 is kept as -1 rather than cut to int.
    member = fits ? static_cast<int>(*value) : -1;
    return true;
}

// The four decimal-point options of an operand. A group left with none selected gives
// the operand no decimal places, whatever an earlier record selected.
bool ApplyDecimalPoint(rt::ControlArray<rt::OptionButton> &options, const PatternRecord &record, Column first,
                       short &divisor, short &formulaDivisor)
{
    if (!ApplyOptions({options[0], options[1], options[2], options[3]}, record, first))
        return false;
    bool anySelected = false;
    for (int index = 0; index < 4; ++index)
        anySelected = anySelected || options[index]->Value();
    // Only when the record leaves all four cleared are both divisors forced to 1; with any option
    // selected the divisors are left as they are.
    if (!anySelected) {
        divisor = 1;
        formulaDivisor = 1;
    }
    return true;
}

bool ApplyDigitSettings(ConditionPanel &panel, const PatternRecord &record)
{
    // Setting numbers 1 to 6 map to the six columns from AHundredsSetting; this always succeeds.
    for (int number = 1; number <= 6; ++number)
        ApplyText(*panel.DigitCombo(number), record, Next(Column::AHundredsSetting, number - 1));
    return true;
}

bool ApplyFractionDigits(FractionPanel &panel, const PatternRecord &record)
{
    for (int position = 0; position < gen::FractionPositionCount; ++position) {
        ApplyText(*panel.Combo51[position], record, Next(Column::FracAWholeSetting, position));
        ApplyText(*panel.Combo53[position], record, Next(Column::FracBWholeSetting, position));
    }
    // A and B positions fill two parallel column runs; the operator combo is applied after them.
    return ApplyText(*panel.Combo52, record, Column::FracOperator);
}

// The released option's Click sets every digit box to "9"; a released record applied
// while the fixed option is on gets its own digit settings back after it.
bool ApplyFixedOrReleased(ConditionPanel &panel, const PatternRecord &record)
{
    const bool releasedBefore = panel.Option54->Value();
    if (!ApplyOptions({panel.Option53, panel.Option54}, record, Column::DigitsFixed))
        return false;
    // The state was read before applying, so the digit settings are applied again only when this
    // record moves the panel from fixed to released.
    if (!releasedBefore && panel.Option54->Value())
        ApplyDigitSettings(panel, record);
    return true;
}

} // namespace

PatternRecord RecordOfPanels(const PatternPanels &panels, const PatternIdentity &identity)
{
    PatternRecord record;
    record.setNumberColumn(Column::Operation, identity.operation);
    record.setNumberColumn(Column::PatternIndex, identity.pattern);
    record[Column::PatternName] = identity.name;
    PutConditionColumns(record, *panels.conditions);
    PutFractionColumns(record, *panels.fractions);
    const gen::CountPrintOptions &countPrint = *panels.countPrint;
    PutOptions(record, Column::Grid4x3,
               {countPrint.Option3, countPrint.Option4, countPrint.Option5, countPrint.Option8, countPrint.Option9});
    record[Column::ValueUnit] = panels.units->Combo8->Text();
    record[Column::AnswerUnit] = panels.units->Combo9->Text();
    record[Column::SheetTitle] = identity.sheetTitle;
    record.setNumberColumn(Column::AnswerMarkOption, identity.answerMark);
    record[Column::PrintStyle] = countPrint.Combo10->Text();
    // Runs last, after every text column is written.
    MakeTextColumnsStorable(record);
    return record;
}

bool ApplyRecordToPanels(const PatternPanels &panels, rt::ComboBox &sheetTitle, const PatternRecord &record,
                         int &answerMarkOption)
{
    // Checked before any control changes, so a record with an unreadable column leaves the panels
    // untouched.
    if (record.FirstUnreadableAppliedColumn())
        return false;
    ConditionPanel &panel = *panels.conditions;
    FractionPanel &fractions = *panels.fractions;
    gen::CountPrintOptions &countPrint = *panels.countPrint;
    // Digit settings come before ApplyFixedOrReleased, which may overwrite them with "9" through
    // the released option and then puts them back.
    const bool applied = ApplyDigitSettings(panel, record)
        && ApplyText(*panel.Combo7, record, Column::Operator)
        && ApplyDecimalPoint(panel.Option1, record, Column::ADecimals3, panel.DivisorA, panel.FormulaDivisorA)
        && ApplyDecimalPoint(panel.Option2, record, Column::BDecimals3, panel.DivisorB, panel.FormulaDivisorB)
        && ApplyCheck(*fractions.Check3, record, Column::FractionAInteger)
        && ApplyCheck(*fractions.Check4, record, Column::FractionBInteger)
        && ApplyFractionDigits(fractions, record)
        && ApplyOptions({panel.Option6, panel.Option7, panel.Option26}, record, Column::RemainderYes)
        && ApplyOptions({countPrint.Option3, countPrint.Option4, countPrint.Option5, countPrint.Option8,
                         countPrint.Option9},
                        record, Column::Grid4x3)
        && ApplyCheck(*fractions.Check51, record, Column::CommonDenominator)
        && ApplyFixedOrReleased(panel, record)
        && ApplyCheck(*fractions.Check55, record, Column::RatioProblems)
        && ApplyText(*panels.units->Combo8, record, Column::ValueUnit)
        && ApplyText(*panels.units->Combo9, record, Column::AnswerUnit)
        && ApplyText(sheetTitle, record, Column::SheetTitle)
        && ApplyTextMember(panel.CarryCode, record, Column::CarryCode)
        && ApplyCheck(*panel.Check7, record, Column::AExcludeOne)
        && ApplyCheck(*panel.Check6, record, Column::BExcludeOne)
        && ApplyNumberMember(answerMarkOption, record, Column::AnswerMarkOption);
    // Runs only when every column applied, after CarryCode holds the record's code.
    if (applied)
        panel.ShowCarryCode();
    return applied;
}
