#pragma once
// Saving the problem set on screen to a ".sansu" file and loading one back: the main
// window's menu items "名前をつけて問題を保存" (nsave) and "問題の呼び出し（sansuファイル）"
// (dopen). Both use the main window's shared file dialog. A loaded header goes into
// the panel's controls as a pattern does, so each control's handler runs as it would
// for the teacher's own change.

#include "generation/panel_columns.h"
#include "worksheet/problem_set_file.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace rt {
class ListBox;
}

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
    // Empties List1 and List2 and whatever rows belong to them (the fraction rows).
    virtual void ClearLists() = 0;

    virtual int CurrentOperation() const = 0;
    virtual int SelectedPattern() const = 0;
    // The member AnswerMarkOption (0..6), stored with patterns and problem sets.
    virtual int AnswerMarkOption() const = 0;
    virtual void SetAnswerMarkOption(int option) = 0;

    // What the file loaded last held that loading does not apply (its operation, pattern and
    // pattern name), with the problems it came with: saved while the list holds those
    // problems, the set writes them back whole.
    struct FieldsNotApplied {
        QStringList problems;
        ProblemSetHeader header;
    };
    std::optional<FieldsNotApplied> fieldsNotApplied;
};

inline const QString ProblemSetFilter = QStringLiteral("データファイル(*.sansu)|*.sansu|");
inline constexpr int ProblemSetFilterIndex = 2;

// The header as the panel shows it now.
ProblemSetHeader HeaderFromPanel(ProblemSetHost &host);

// Writes fields 3..49 into their controls as applying a pattern does (ApplyRecordToPanels:
// its order, the digit settings again after "解除", the carry combos showing the loaded
// carry code), then the count options 50..53; each write runs the control's handler
// when it changes the control. Returns false, changing nothing, when a field does not
// convert.
bool ApplyHeaderToPanel(ProblemSetHost &host, const ProblemSetHeader &header);

// nsave: with problems in List1, offers a name made of the current time and writes the
// file chosen; a name typed without extension gets ".sansu". Nothing is written on a
// cancel; a failed write is reported.
void SaveProblemSet(ProblemSetHost &host);

// dopen: reads the file chosen whole; only when it reads completely are both lists
// emptied (ClearLists), the header applied and the lists filled from the file. A cancel changes
// nothing; a file that does not read is reported and changes nothing but
// LastProblemFilePath.
void LoadProblemSet(ProblemSetHost &host);

} // namespace worksheet
