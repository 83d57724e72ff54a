#pragma once
// Shared pieces of the worksheet tests: a recording surface the size of an A4
// printable area and problem sets of any length.

#include "common/drawing/recording_surface.h"

#include <QSizeF>
#include <QStringList>
#include <memory>

namespace worksheet_test {

inline constexpr double PageWidth = 11906;       // A4 paper, twips
inline constexpr double PrintableWidth = 11426;  // less the 240-twip margins
inline constexpr double PrintableHeight = 16358;
inline constexpr double Dpi = 600;

inline std::unique_ptr<rt::RecordingSurface> A4Surface()
{
    const QSizeF pixels(PrintableWidth / 1440 * Dpi, PrintableHeight / 1440 * Dpi);
    return std::make_unique<rt::RecordingSurface>(pixels, Dpi);
}

// Addition problems "a＋b" with their answers "＝a+b", different on every row.
struct ProblemSet {
    QStringList problems;
    QStringList answers;
};

inline ProblemSet Additions(int count)
{
    ProblemSet set;
    for (int i = 0; i < count; ++i) {
        const int a = 12 + 7 * i;
        const int b = 35 + 3 * i;
        set.problems << QStringLiteral("%1＋%2").arg(a).arg(b);
        set.answers << QStringLiteral("＝%1").arg(a + b);
    }
    return set;
}

// "P1", "P2", ... and "＝1", "＝2", ...: easy to find on a page.
inline ProblemSet Numbered(int count)
{
    ProblemSet set;
    for (int i = 1; i <= count; ++i) {
        set.problems << QStringLiteral("P%1").arg(i);
        set.answers << QStringLiteral("＝%1").arg(i);
    }
    return set;
}

} // namespace worksheet_test
