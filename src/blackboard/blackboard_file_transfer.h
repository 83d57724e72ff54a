#pragma once
// The main window's export of the set on screen to a blackboard file and its import of one
// (its own or the calculator's), through what the window offers here.

#include "common/controls.h"

class ConditionPanel;
namespace gen {
class CountPrintOptions;
}

namespace blackboard {

// What the export and import use of the main window.
class BlackboardFileHost {
public:
    virtual ~BlackboardFileHost() = default;
    virtual rt::ListBox &ProblemList() = 0;
    virtual rt::ListBox &AnswerList() = 0;
    // Empties both lists and the fraction rows that belonged to them.
    virtual void ClearLists() = 0;
    virtual gen::CountPrintOptions &CountAndPrintOptions() = 0;
    virtual ConditionPanel &IntegerConditions() = 0;
    // Whether List1 shows the help instead of problems.
    virtual bool HelpShown() const = 0;
    // Whether a set is being drawn.
    virtual bool DrawingSet() const = 0;
};

// The number of problem lines an export writes: 36, 24 or 12 by the count option
// selected, 0 when none is.
int ExportRowCount(const gen::CountPrintOptions &options);

// Asks for a name and writes the lists as a blackboard file. Nothing happens while a set
// is being drawn, without problems in List1 or without a selected count option.
void ExportBlackboardFile(BlackboardFileHost &host);

// Asks for a file and puts its problems and answers into the emptied lists, the operator
// and count option following them. A file that gives no problem changes nothing.
void ImportBlackboardFile(BlackboardFileHost &host);

} // namespace blackboard
