#pragma once
// The pattern columns 0..50 and the condition panels they mirror: the panels read into
// a PatternRecord (what a registered pattern and a problem-set header hold) and a
// record applied back to the panels (what applying a pattern and loading a problem set
// do), one control after another so that each control's handler runs as it would for
// the teacher's own change.

#include "patterns/pattern_record.h"

#include <QString>

class ConditionPanel;
class FractionPanel;
class UnitControls;
namespace gen {
class CountPrintOptions;
}
namespace rt {
class ComboBox;
}

// The panels whose controls the columns mirror.
struct PatternPanels {
    ConditionPanel *conditions = nullptr;
    FractionPanel *fractions = nullptr;
    UnitControls *units = nullptr;
    gen::CountPrintOptions *countPrint = nullptr; // the grid options and Combo10
};

// What the columns hold besides the panels' controls.
struct PatternIdentity {
    int operation = 0;    // CurrentOperation
    int pattern = 0;      // SelectedPattern
    QString name;         // Combo12
    QString sheetTitle;   // Combo13
    int answerMark = 0;   // AnswerMarkOption
};

// Every column as the panels show it now, in its stored form ("True" / "False",
// " 0" / " 1", blank-led numbers), texts made storable.
PatternRecord RecordOfPanels(const PatternPanels &panels, const PatternIdentity &identity);

// Columns 3..49 into the panels, the sheet title box and the answer-mark member (0..6).
// The order is the panel's: the digit settings, the operator, the decimal points, the
// fraction "整数" boxes before the fraction digits (whose texts their handlers would
// otherwise overwrite), the remainder and grid options, the common denominator, the
// fixed/released pair (a released record applied while "固定" is on gets its digit
// settings back after "解除" reset them), the ratio box, the units, the title, the
// carry code, the "１を除く" boxes and the answer mark. The carry combos then show the
// carry code. A record with a column that cannot be applied (an unreadable option,
// check or number, a check value other than 0, 1 or 2) is not applied at all: false,
// and every control keeps its state.
bool ApplyRecordToPanels(const PatternPanels &panels, rt::ComboBox &sheetTitle, const PatternRecord &record,
                         int &answerMarkOption);
