#pragma once
// Saving the problem set on screen to a ".sansu" file and loading one back: the main
// window's menu items "名前をつけて問題を保存" (nsave) and "問題の呼び出し（sansuファイル）"
// (dopen). Both use the main window's shared file dialog. A loaded header is written
// into the panel's controls in field order, so each control's handler runs as it would
// for the teacher's own change.

#include "worksheet/problem_set_file.h"

#include <QString>

class ConditionPanel;
class FractionPanel;
class UnitControls;

namespace gen {
class CountPrintOptions;
}

namespace rt {
class ComboBox;
class ListBox;
} // namespace rt

namespace worksheet {

// What saving and loading need of the main window, which implements this.
class ProblemSetHost {
public:
    virtual ~ProblemSetHost() = default;

    // The panel classes the main window built on its frames.
    virtual ConditionPanel &IntegerConditions() = 0;
    virtual FractionPanel &FractionConditions() = 0;
    virtual UnitControls &UnitConditions() = 0;
    virtual gen::CountPrintOptions &CountAndPrintOptions() = 0;

    virtual rt::ComboBox &PatternNameBox() = 0; // Combo12
    virtual rt::ComboBox &SheetTitleBox() = 0;  // Combo13
    virtual rt::ListBox &ProblemList() = 0;     // List1
    virtual rt::ListBox &AnswerList() = 0;      // List2

    virtual int CurrentOperation() const = 0;
    virtual int SelectedPattern() const = 0;
    // The member AnswerMarkOption (0..6), stored with patterns and problem sets.
    virtual int AnswerMarkOption() const = 0;
    virtual void SetAnswerMarkOption(int option) = 0;
};

inline const QString ProblemSetFilter = QStringLiteral("データファイル(*.sansu)|*.sansu|");
inline constexpr int ProblemSetFilterIndex = 2;

// The header as the panel shows it now.
ProblemSetHeader HeaderFromPanel(ProblemSetHost &host);

// Writes fields 3..53 into their controls in field order, each write running the
// control's handler when it changes the control. The digit settings are written again
// after the fixed/released pair (whose "解除" resets them) and the carry combos show the
// loaded carry code, as applying a pattern leaves them. Returns false, changing nothing,
// when a field does not convert.
bool ApplyHeaderToPanel(ProblemSetHost &host, const ProblemSetHeader &header);

// nsave: with problems in List1, offers a name made of the current time and writes the
// file chosen; a name typed without extension gets ".sansu". Nothing is written on a
// cancel; a failed write is reported.
void SaveProblemSet(ProblemSetHost &host);

// dopen: reads the file chosen whole; only when it reads completely are both lists
// emptied, the header applied and the lists filled from the file. A cancel changes
// nothing; a file that does not read is reported and changes nothing but
// LastProblemFilePath.
void LoadProblemSet(ProblemSetHost &host);

} // namespace worksheet
