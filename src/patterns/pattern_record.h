#pragma once
// One stored pattern: 51 comma-separated columns, each mirroring one control or
// member of the main window's condition panel.

#include <QString>
#include <array>
#include <optional>

inline constexpr int PatternColumnCount = 51;
// A row of the in-memory pattern table: the 51 columns and one cell that stays empty.
inline constexpr int PatternTableCellCount = 52;
using PatternTableRow = std::array<QString, PatternTableCellCount>;

struct PatternRecord {
    enum class Column : int {
        Operation,
        PatternIndex,
        PatternName,
        AHundredsSetting,
        ATensSetting,
        AOnesSetting,
        BHundredsSetting,
        BTensSetting,
        BOnesSetting,
        Operator,
        ADecimals3,
        ADecimals2,
        ADecimals1,
        ADecimals0,
        BDecimals3,
        BDecimals2,
        BDecimals1,
        BDecimals0,
        FracAWholeSetting,
        FracANumTensSetting,
        FracANumOnesSetting,
        FracADenTensSetting,
        FracADenOnesSetting,
        FracBWholeSetting,
        FracBNumTensSetting,
        FracBNumOnesSetting,
        FracBDenTensSetting,
        FracBDenOnesSetting,
        FracOperator,
        RemainderYes,
        RemainderNoneA,
        RemainderNoneB,
        Grid4x3,
        Grid6x6,
        Grid8x8,
        GridVerticalOnly,
        GridNone,
        CommonDenominator,
        DigitsFixed,
        DigitsReleased,
        RatioProblems,
        ValueUnit,
        AnswerUnit,
        SheetTitle,
        FractionAInteger,
        FractionBInteger,
        CarryCode,
        AExcludeOne,
        BExcludeOne,
        AnswerMarkOption,
        PrintStyle,
    };

    // How a column's value is written and read back.
    enum class Form {
        Text,    // the control's text, unchanged
        Boolean, // an option button: "True"/"False" (read: any case, or a number)
        Check,   // a check box: " 0" or " 1" (read: a whole number)
        Number,  // a whole number with a leading blank when not negative
    };

    static Form FormOf(Column column);

    // Columns 0..50 of a pattern table row.
    static PatternRecord FromTableRow(const PatternTableRow &row);
    // The columns joined by single commas, nothing quoted, no comma after the last.
    QString toLine() const;

    const QString &operator[](Column column) const { return columns[index(column)]; }
    QString &operator[](Column column) { return columns[index(column)]; }

    // Column readers: empty when the column's text is unreadable in that form.
    std::optional<bool> booleanColumn(Column column) const;
    std::optional<long> checkColumn(Column column) const;
    std::optional<long> numberColumn(Column column) const;

    // Whether a text reads in a form: any text; a Boolean ("True"/"False" in any case,
    // or a number); a check value 0, 1 or 2 (a box refuses any other); a whole number.
    static bool Reads(Form form, const QString &text);
    // The first column that applying the record to the panel (columns 3..49) cannot
    // read; empty when every one of them reads.
    std::optional<Column> FirstUnreadableAppliedColumn() const;

    // Whether every column reads the same as in `other`, whatever form it is written in
    // ("TRUE" and "True", " 0" and "0" alike; texts exactly).
    bool SameValues(const PatternRecord &other) const;

    // Column writers, in the forms a registered pattern is stored in.
    void setBooleanColumn(Column column, bool value);
    void setCheckColumn(Column column, int value);
    void setNumberColumn(Column column, long value);

    std::array<QString, PatternColumnCount> columns;

private:
    static int index(Column column) { return static_cast<int>(column); }
};

// A text as a line without quoting can hold it (pattern lines, problem-set headers):
// every ASCII comma becomes "，", and a double quote that would begin the item (after
// the blanks and tabs the reader drops) becomes "＂".
QString StorablePatternText(const QString &text);
// Every text column of the record made storable.
void MakeTextColumnsStorable(PatternRecord &record);

// The captions of the boxes that give a pattern its name and its sheet title, as messages name them.
inline const QString PatternNameCaption = QStringLiteral("登録名");
inline const QString SheetTitleCaption = QStringLiteral("プリントタイトル");

// Why a pattern's name or sheet title cannot stand in a line of a pattern or problem-set file
// (a line break, a tab or another control character, a character code page 932 cannot hold),
// as a sentence naming the box and the action refused ("登録", "保存"); empty when both can.
QString UnstorableNamesMessage(const QString &patternName, const QString &sheetTitle, const QString &action);
