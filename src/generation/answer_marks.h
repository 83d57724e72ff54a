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
    bool FractionMode = false;
};

inline constexpr int RowLabelsInView = 12;

// Text colours of Label2(0..11) as &HBBGGRR values.
using RowLabelColours = std::array<std::uint32_t, RowLabelsInView>;

inline constexpr std::uint32_t UnmarkedColour = 0x000000; // black

// The colour an option marks its rows with (and its caption is drawn in).
std::uint32_t MarkColour(AnswerMarkOption option);
// The two-digit answers' mark, &HBBGGRR: an azure, apart from the duplicate mark's cyan.
inline constexpr std::uint32_t TwoDigitsMarkColour = 0xDB6800;

// The row-label colours for the rows in view: label i judges answer row
// topRow + i of List2; the duplicate mark compares the first twelve rows of
// List1 whatever is in view. Rows past the end of a list mark nothing and
// never count as duplicates of one another.
RowLabelColours MarkAnswers(const AnswerMarkSettings &settings, const QStringList &List1,
                            const QStringList &List2, int topRow);

} // namespace gen
