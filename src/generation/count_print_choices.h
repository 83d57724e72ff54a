#pragma once
// The problem count, the print style and the grid of the written-calculation sheet as
// plain values: what the count options leave behind, and what printing reads.

#include <QString>

namespace gen {

// The selected option of "暗算／筆算"; None when a file or pattern left none selected.
enum class CountChoice { None, Twelve, TwentyFour, ThirtySix, Written };
// The selected option of "筆算用マス目".
enum class GridChoice { None, Grid4x3, Grid6x6, Grid8x8, VerticalOnly, NoGrid };

// What PrintLayout holds.
enum PrintLayoutValue : short {
    LayoutWrittenSheet = 0, // the grid sheet (the fraction sheet in fraction mode)
    LayoutProblemList = 1,  // 12, 24 or 36 problems
    LayoutAnswerList = 2,   // twelve answers
    LayoutNone = 3,         // nothing chosen yet
};

inline const QString WrittenPrintStyle = QStringLiteral("筆算用印刷");
inline const QString MentalPrintStyle = QStringLiteral("暗算用印刷");
inline const QString ListOnePrintStyle = QStringLiteral("リスト１印刷");
inline const QString ListTwoPrintStyle = QStringLiteral("リスト２印刷");

// What selecting one count option does, in the order it is done.
struct CountEffect {
    QString countPanelText;   // status panel 3
    QString printStyle;       // written into Combo10 without running its handlers
    bool emptiesLists = false;
    bool allowsDuplicateMark = true; // "★重複" stays selectable
    short lastProblemIndex = 11;
    short printLayout = LayoutProblemList;
    bool gridEnabled = false; // the grid options enabled, panel 2 showing the selected grid
    bool selectsNegativeMark = false; // "★マイナス" is selected (its Click marks the rows)
    bool resetsRowLabels = false;     // the twelve row labels black, " 1★" .. " 12★"
};

// None for CountChoice::None.
const CountEffect *CountEffectOf(CountChoice choice);
// The caption a row label takes when the labels are reset: " 1★" for index 0.
QString ResetRowLabelCaption(int index);

} // namespace gen
