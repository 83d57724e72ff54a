#pragma once
// The weighing-scale window's arithmetic: the three graduations with their texts, the check
// a typed weight goes through, where a needle points on a dial, and the list of up to six
// registered weights with what the sheet shows for each. No widgets.

#include "common/input_range.h"

#include <QString>

#include <array>

namespace measuring {

// One minimum graduation of the scale, which also fixes its full scale.
struct ScaleGraduation {
    short grams = 0;        // the graduation itself: 5, 10 or 100
    int fullScale = 0;      // the heaviest weight the dial shows: one full turn of the needle
    int needleDivisor = 0;  // a full turn is 200 times this many grams
    QString optionCaption;  // the choice in the window: "５g"
    QString fullScaleLabel; // the window's reminder of the full scale: "最大1000gまで"
    QString sheetTopText;   // the full scale printed at the top of a dial: "1000ｇ"
    int numeralStep = 0;    // a printed dial's numeral n stands for n times this many units
    QString numeralUnit;    // written after each numeral: nothing, or "㎏"
};

// The graduations in the order the window offers them: 5, 10 and 100 g.
const std::array<ScaleGraduation, 3> &ScaleGraduations();
// The graduation of so many grams, or nullptr for any other value (0 in an unused slot).
const ScaleGraduation *GraduationOf(int grams);

// "最小目盛　" and the option's caption: the window's dial label and the sheet's caption.
QString GraduationCaption(const ScaleGraduation &graduation);
// The numeral n (1..9) of a printed dial, standing where the needle of its weight points:
// " 100" … " 900", " 200" … " 1800", or " 1㎏" … " 9㎏".
QString DialNumeral(const ScaleGraduation &graduation, int n);

// The title box takes what its caption says: "表題入力（３０字以内）"; the sheet prints it on
// two lines of fifteen.
inline constexpr int TitleLength = 30;

// What the weight box takes under a graduation: 0 g to its full scale, to a tenth. A negative
// weight turns the needle back past the dial's zero.
rt::InputRange WeightRange(const ScaleGraduation &graduation);

// The weight box after its check: a weight outside WeightRange stays, for the registration to
// refuse (no refusal empties the box); a weight whose
// rounding (halves to even) is not a multiple of the graduation goes down to one, written as
// a plain number; anything else (a weight on the graduation, an empty box, a text that is no
// number, which the registration refuses) stays as typed. Full-width digits are the number
// they show.
QString CheckedWeight(const QString &text, const ScaleGraduation &graduation);

// The direction of the needle of a weight, in degrees counted clockwise from 3 o'clock
// with y growing downwards: 0 g points up (270), and one full turn is the full scale.
float NeedleDirection(float weight, int needleDivisor);

// What the dial of a registered weight shows.
enum WeightDisplayKind : int {
    NoWeight = 0,         // a slot never registered
    NeedleOnly = 1,       // "針のみ": the needle and a blank to write the reading in
    ReadingOnly = 2,      // "数字のみ"
    NeedleAndReading = 3, // "両方"
};

// The list entry of a registered weight: " 350ｇ".
QString WeightListEntry(float weight);
// The reading on the window's dial: the box's text and "ｇ", with no blank before it.
QString PreviewReading(const QString &boxText);
// The reading printed below a dial: " 350g".
QString SheetReading(float weight);
// Where the pupil writes the reading of a needle.
inline const QString ReadingBlank = QStringLiteral("      g");

// Up to six registered weights in slots 0..5, one list entry each; slot 6 is never written.
// Emptying the list empties the slots too, so a dial with no weight prints bare.
class WeightRegistrations {
public:
    static constexpr int MaxItems = 6;
    static constexpr int Slots = 7;

    int Count() const { return m_count; }
    bool Full() const { return m_count >= MaxItems; }
    // Stores the weight at the next slot; false (nothing changes) when six are registered.
    bool Register(float weight, short graduation, int displayKind);
    // Empties the list and every slot.
    void Clear();

    std::array<float, Slots> ItemWeight{};
    std::array<short, Slots> ItemGraduation{};
    std::array<int, Slots> ItemDisplayKind{};

private:
    int m_count = 0;
};

} // namespace measuring
