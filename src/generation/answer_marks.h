#pragma once
// Answer marks: the colours of the twelve row labels beside the problem lists.

#include <QStringList>
#include <array>
#include <cstdint>

namespace gen {

// The selected option of "答えの表示オプション".
enum class AnswerMarkOption {
    None,
    Negative,      // Option18 "★マイナス"
    Duplicate,     // Option10 "★重複"
    TwoDigits,     // Option19 "★２桁"
    ThreeDigits,   // Option21 "★３桁"
    FourDigits,    // Option20 "★４桁"
    FiveDigits,    // Option17 "★５桁"
    SixOrMore,     // Option27 "★６桁以上"
};

struct AnswerMarkSettings {
    AnswerMarkOption selected = AnswerMarkOption::Negative;
    int ProblemListTop = 0; // first visible row of List1
    bool FractionMode = false;
};

// Text colours of Label2(0..11) as &HBBGGRR values.
using RowLabelColours = std::array<std::uint32_t, 12>;

RowLabelColours MarkAnswers(const AnswerMarkSettings &settings, const QStringList &List1,
                            const QStringList &List2);

} // namespace gen
