/*
 * Paints the calculator's toolbar icons, an eraser, a chalk stick and the calculator's icon with
 * QPainter. Most are drawing functions on a 32 × 32 grid that OnGrid scales onto a transparent
 * pixmap of the asked size, chosen by ToolbarPicture from a button number; EraserPicture and
 * ChalkPicture paint at fixed pixel sizes, and Eraser serves both the toolbar icon and the larger
 * eraser.
 */
#include "blackboard/calculator_pictures.h"

#include "common/fonts.h"

#include <QPainter>
#include <QPolygonF>
#include <functional>

namespace blackboard {

namespace {

// Board green and the two chalk colours serve AnswerBoard's board, "=" and answer; Outline edges
// most other shapes.
const QColor BoardGreen(0, 112, 0);
const QColor ChalkWhite(250, 250, 240);
const QColor ChalkYellow(255, 240, 80);
const QColor Outline(40, 40, 40);

// A transparent picture of size × size pixels drawn on a 32 × 32 grid.
QPixmap OnGrid(int size, const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Drawing functions use 32-unit coordinates whatever the size: at size 16 each unit is half a
    // pixel, so the disk's 23-unit body spans 11.5 pixels.
    painter.scale(size / 32.0, size / 32.0);
    draw(painter);
    return pixmap;
}

void DrawText(QPainter &painter, const QRectF &box, const QString &text, double pixels, const QColor &colour,
              bool bold = true)
{
    QFont font = rt::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, bold);
    // Sizes are in grid units since the painter's scale applies to text too: a 16-unit glyph at
    // size 16 draws 8 pixels tall.
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

void FloppyDisk(QPainter &p)
{
    p.setPen(QPen(Outline, 1));
    p.setBrush(QColor(40, 70, 160));
    p.drawRoundedRect(QRectF(4.5, 4.5, 23, 23), 2, 2);
    p.setBrush(QColor(200, 200, 210)); // shutter
    p.drawRect(QRectF(10.5, 4.5, 11, 8));
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(QRectF(17.5, 6.5, 2, 4));
    p.setBrush(Qt::white); // label
    p.drawRect(QRectF(8.5, 16.5, 15, 11));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(10.5, 20), QPointF(21.5, 20));
    p.drawLine(QPointF(10.5, 23.5), QPointF(21.5, 23.5));
}

void OpenFolder(QPainter &p)
{
    p.setPen(QPen(QColor(120, 90, 0), 1));
    p.setBrush(QColor(230, 180, 40));
    // The back, then the sheet, then the front flap over both, so the sheet shows only above the
    // flap's top at 15.5.
    p.drawPolygon(QPolygonF({{3.5, 8.5}, {11.5, 8.5}, {13.5, 10.5}, {24.5, 10.5}, {24.5, 26.5}, {3.5, 26.5}}));
    p.setBrush(Qt::white); // a sheet inside
    p.drawRect(QRectF(7.5, 6.5, 14, 12));
    p.setBrush(QColor(255, 215, 90));
    p.drawPolygon(QPolygonF({{3.5, 26.5}, {8.5, 15.5}, {29.5, 15.5}, {24.5, 26.5}}));
}

// A thick arrow pointing left (or right when mirrored).
void Arrow(QPainter &p, bool right)
{
    p.save();
    // Translating by 32 then flipping x mirrors about x = 16, so the tip at x 3 lands at 29; save
    // and restore keep the flip from later drawing.
    if (right) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(QColor(0, 70, 0), 1));
    p.setBrush(right ? QColor(40, 160, 220) : QColor(60, 180, 60));
    p.drawPolygon(QPolygonF({{3, 16}, {15, 5}, {15, 11}, {28, 11}, {28, 21}, {15, 21}, {15, 27}}));
    p.restore();
}

void LargerType(QPainter &p)
{
    DrawText(p, QRectF(0, 12, 13, 18), QStringLiteral("あ"), 10, Outline, false);
    DrawText(p, QRectF(9, 1, 23, 30), QStringLiteral("あ"), 22, QColor(200, 0, 0));
}

void Eraser(QPainter &p, const QRectF &area)
{
    // The felt takes the bottom 35 %: for the toolbar's area of height 17 that is 5.95 units,
    // leaving 11.05 for the rounded wood.
    const double felt = area.height() * 0.35;
    p.setPen(QPen(Outline, 1));
    p.setBrush(QColor(170, 110, 50)); // wooden back
    p.drawRoundedRect(QRectF(area.left(), area.top(), area.width(), area.height() - felt), 3, 3);
    p.setBrush(QColor(60, 60, 90)); // felt
    p.drawRect(QRectF(area.left() + 1, area.bottom() - felt, area.width() - 2, felt));
    // Alpha 180 lets the felt show through the dust line, drawn halfway down the felt.
    p.setPen(QPen(QColor(230, 230, 230, 180), 1)); // chalk dust
    p.drawLine(QPointF(area.left() + 3, area.bottom() - felt / 2), QPointF(area.right() - 3, area.bottom() - felt / 2));
}

// A small board with a white "=" and a yellow answer.
void AnswerBoard(QPainter &p, const QString &answer)
{
    p.setPen(QPen(QColor(110, 60, 20), 2));
    p.setBrush(BoardGreen);
    p.drawRect(QRectF(2, 5, 28, 22));
    // The "=" box spans 3 to 16 and the answer's 15 to 29, so they overlap by one unit.
    DrawText(p, QRectF(3, 6, 13, 20), QStringLiteral("="), 16, ChalkWhite);
    DrawText(p, QRectF(15, 6, 14, 20), answer, 16, ChalkYellow);
}

// A card with a division above and its answer below.
void DivisionCard(QPainter &p, const QString &answer)
{
    p.setPen(QPen(Outline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 27, 27));
    // The division is fixed; ToolbarPicture passes the answer, 3.5 for button 7 and 3…1 for button
    // 13.
    DrawText(p, QRectF(2, 3, 28, 12), QStringLiteral("7÷2"), 10, Outline);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawLine(QPointF(5, 15.5), QPointF(27, 15.5));
    DrawText(p, QRectF(2, 16, 28, 13), answer, 11, QColor(200, 0, 0));
}

// A printer seen from the front, a printed sheet with lines of problems coming out on top.
void Printer(QPainter &p)
{
    p.setPen(QPen(Outline, 1));
    p.setBrush(QColor(245, 245, 245));
    // The sheet goes first so the body, from y 13.5, covers its bottom two units.
    p.drawRect(QRectF(8.5, 1.5, 15, 14));
    p.setPen(QPen(QColor(60, 60, 200), 1));
    for (double y : {5.0, 8.0, 11.0})
        p.drawLine(QPointF(11, y), QPointF(21, y));
    p.setPen(QPen(Outline, 1));
    p.setBrush(QColor(180, 185, 195));
    p.drawRoundedRect(QRectF(1.5, 13.5, 29, 11), 3, 3);
    p.setBrush(QColor(90, 95, 105));
    p.drawRect(QRectF(4.5, 24.5, 23, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 200, 60)); // power lamp
    p.drawEllipse(QRectF(24, 17, 3, 3));
}

void Help(QPainter &p)
{
    p.setPen(QPen(QColor(0, 40, 120), 1));
    p.setBrush(QColor(30, 90, 210));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    DrawText(p, QRectF(3, 3, 26, 26), QStringLiteral("?"), 20, Qt::white);
}

void House(QPainter &p)
{
    p.setPen(QPen(Outline, 1));
    p.setBrush(QColor(210, 50, 40)); // roof
    p.drawPolygon(QPolygonF({{2, 16}, {16, 3}, {30, 16}}));
    p.setBrush(QColor(250, 240, 210));
    // The walls go after the roof and start at 15.5, covering the roof's base line at 16.
    p.drawRect(QRectF(6.5, 15.5, 19, 13));
    p.setBrush(QColor(140, 90, 40)); // door
    p.drawRect(QRectF(13.5, 20.5, 5, 8));
    p.setBrush(QColor(150, 200, 255)); // window
    p.drawRect(QRectF(20.5, 18.5, 3, 3));
}

} // namespace

QPixmap ToolbarPicture(int number, int size)
{
    // Number 8 and any number outside 1 to 14 give a null pixmap; 3 and 12, 6 and 11, and 7 and 13
    // are pairs drawn by one function with a mirror or a different text.
    switch (number) {
    case 1: return OnGrid(size, FloppyDisk);
    case 2: return OnGrid(size, OpenFolder);
    case 3: return OnGrid(size, [](QPainter &p) { Arrow(p, false); });
    case 4: return OnGrid(size, LargerType);
    case 5: return OnGrid(size, [](QPainter &p) { Eraser(p, QRectF(3.5, 7.5, 25, 17)); });
    case 6: return OnGrid(size, [](QPainter &p) { AnswerBoard(p, QStringLiteral("?")); });
    case 7: return OnGrid(size, [](QPainter &p) { DivisionCard(p, QStringLiteral("3.5")); });
    case 9: return OnGrid(size, Printer);
    case 10: return OnGrid(size, Help);
    case 11: return OnGrid(size, [](QPainter &p) { AnswerBoard(p, QStringLiteral("5")); });
    case 12: return OnGrid(size, [](QPainter &p) { Arrow(p, true); });
    case 13: return OnGrid(size, [](QPainter &p) { DivisionCard(p, QStringLiteral("3…1")); });
    case 14: return OnGrid(size, House);
    default: return {};
    }
}

QPixmap EraserPicture()
{
    // A fixed 56 × 37 pixels off the grid; the area leaves a 1.5-pixel margin on each side.
    QPixmap pixmap(56, 37);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    Eraser(painter, QRectF(1.5, 1.5, 53, 34));
    return pixmap;
}

QPixmap ChalkPicture(const QColor &colour)
{
    QPixmap pixmap(63, 23);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The shadow, drawn first, sits 2.5 right and 4.5 below the stick, so only its right and lower
    // edges show.
    painter.setBrush(QColor(0, 0, 0, 60)); // shadow on the tray
    painter.drawRoundedRect(QRectF(6, 12, 54, 9), 4, 4);
    painter.setPen(QPen(colour.darker(130), 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(3.5, 7.5, 54, 9), 4, 4);
    painter.setPen(QPen(colour.lighter(115), 2));
    painter.drawLine(QPointF(8, 10), QPointF(52, 10));
    return pixmap;
}

QPixmap CalculatorPicture()
{
    return OnGrid(32, [](QPainter &p) {
        p.setPen(QPen(Outline, 1));
        p.setBrush(QColor(70, 80, 90));
        p.drawRoundedRect(QRectF(5.5, 1.5, 21, 29), 3, 3);
        p.setBrush(QColor(200, 230, 190)); // display
        p.drawRect(QRectF(8.5, 4.5, 15, 6));
        p.setPen(Qt::NoPen);
        // A 3 × 4 key grid on a 5.5 by 4.3 pitch; only the key at row 3, column 2, is orange.
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column) {
                p.setBrush(row == 3 && column == 2 ? QColor(240, 140, 40) : QColor(235, 235, 235));
                p.drawRoundedRect(QRectF(8.5 + 5.5 * column, 13 + 4.3 * row, 4, 3), 1, 1);
            }
        }
    });
}

} // namespace blackboard
