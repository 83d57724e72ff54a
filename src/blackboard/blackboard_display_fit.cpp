#include "blackboard/blackboard_display_fit.h"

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
    double ratio = 1;
    for (const BoardText &board : texts) {
        const QSizeF size = NeededAt(board, formulaPoints);
        if (size.width() > board.room.width())
            ratio = std::min(ratio, board.room.width() / size.width());
        if (size.height() > board.room.height())
            ratio = std::min(ratio, board.room.height() / size.height());
    }
    if (ratio >= 1)
        return formulaPoints;
    // Texts grow nearly in proportion to their type: from the proportional size, down
    // while a text is still too large, then up while the next step still fits.
    double points = std::max(SmallestPoints, std::floor(formulaPoints * ratio / Step) * Step);
    while (points - Step >= SmallestPoints && !AllFit(texts, points))
        points -= Step;
    while (points + Step < formulaPoints && AllFit(texts, points + Step))
        points += Step;
    return points;
}

} // namespace blackboard
