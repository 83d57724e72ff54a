#include "blackboard/blackboard_display_fit.h"

#include "common/largest_fitting_size.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace blackboard {

namespace {

constexpr double Step = 0.25;
constexpr double SmallestPoints = 1;

// The line breaks that end the text start no line that shows.
QString LinesShown(const QString &text)
{
    QString shown = text;
    while (shown.endsWith(QLatin1Char('\n')) || shown.endsWith(QLatin1Char('\r')))
        shown.chop(1);
    return shown;
}

QSizeF NeededAt(const BoardText &board, double points)
{
    QFont font = board.face;
    font.setPointSizeF(points);
    QString text = LinesShown(board.text);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Measured as a label lays out its text: lines broken only where the text breaks them.
    const QFontMetricsF metrics(font);
    const QSizeF lines =
        metrics.boundingRect(QRectF(0, 0, board.room.width(), board.room.height()), Qt::AlignLeft | Qt::AlignTop, text)
            .size();
    return lines + QSizeF(board.gapEms * metrics.horizontalAdvance(QChar(0x3000)), 0);
}

bool AllFit(const std::vector<BoardText> &texts, double points)
{
    return std::all_of(texts.begin(), texts.end(), [points](const BoardText &board) {
        return FitsUnwrapped(board, points);
    });
}

} // namespace

bool FitsUnwrapped(const BoardText &board, double points)
{
    const QSizeF needed = NeededAt(board, points);
    return needed.width() <= board.room.width() && needed.height() <= board.room.height();
}

double BoardTypeSize(double formulaPoints, const std::vector<BoardText> &texts)
{
    if (AllFit(texts, formulaPoints))
        return formulaPoints;
    // Below the formula's size, in whole quarter points.
    const double start = std::floor(formulaPoints / Step) * Step;
    return rt::LargestFittingSize(start, SmallestPoints, Step, [&texts](double points) { return AllFit(texts, points); });
}

} // namespace blackboard
