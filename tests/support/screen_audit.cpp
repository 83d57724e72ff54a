#include "support/screen_audit.h"

#include "common/controls.h"
#include "support/rendered_ink_gap.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace testsupport {

namespace {

// A pixel is ink where it covers at least a quarter.
constexpr int InkAlpha = 64;
// Two captions keep this share of the smaller line height between their glyphs; a line keeps
// this share of the caption's (and a blank pixel at the least).
constexpr double TextGapShare = 0.2;
constexpr double FigureGapShare = 0.03;
// A colour of the window's own drawing is ink where a channel differs this much from the colour
// most of its neighbourhood has.
constexpr int DrawingInkStep = 48;

// The pixels of one part, in its parent's coordinates.
struct Ink {
    std::string name;
    QRect bounds;
    std::vector<QPoint> pixels;
    std::vector<bool> mask; // over `bounds`, row by row
    double lineHeight = 0;  // a caption's
    bool mark = false;      // a dot of a dial
    bool number = false;    // digits only
    std::vector<QRect> lines; // a caption's of words: each line's room, from its first glyph to its last
    QRect box;                // a caption that draws its own box (a frame or a fill): the box, frame included

    bool at(QPoint p) const
    {
        return bounds.contains(p) && mask[size_t((p.y() - bounds.top()) * bounds.width() + p.x() - bounds.left())];
    }
};

Ink InkOf(std::string name, const QImage &image, QPoint origin)
{
    Ink ink{std::move(name), {}, {}, {}, 0, false, false, {}, {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= InkAlpha)
                ink.pixels.emplace_back(origin + QPoint(x, y));
    for (const QPoint &p : ink.pixels)
        ink.bounds |= QRect(p, QSize(1, 1));
    ink.mask.assign(size_t(ink.bounds.width()) * size_t(std::max(ink.bounds.height(), 0)), false);
    for (const QPoint &p : ink.pixels)
        ink.mask[size_t((p.y() - ink.bounds.top()) * ink.bounds.width() + p.x() - ink.bounds.left())] = true;
    return ink;
}

std::string Place(const QWidget &widget)
{
    return " at " + std::to_string(widget.x()) + "," + std::to_string(widget.y());
}

std::string NameOf(const QWidget &widget)
{
    const auto *label = qobject_cast<const QLabel *>(&widget);
    const auto *button = qobject_cast<const QAbstractButton *>(&widget);
    const QString text = label ? label->text() : button ? button->text() : QString();
    return std::string(widget.metaObject()->className()) + " \"" + text.left(20).toStdString() + "\"" + Place(widget);
}

// The least Chebyshev distance between the two inks, up to `most` (returned where none is nearer).
int Distance(const Ink &a, const Ink &b, int most)
{
    const QRect reach = b.bounds.adjusted(-most, -most, most, most);
    int least = most;
    for (const QPoint &p : a.pixels) {
        if (!reach.contains(p))
            continue;
        for (int d = 0; d < least; ++d) {
            bool found = false;
            for (int y = p.y() - d; y <= p.y() + d && !found; ++y)
                for (int x = p.x() - d; x <= p.x() + d && !found; ++x)
                    found = (std::abs(y - p.y()) == d || std::abs(x - p.x()) == d) && b.at(QPoint(x, y));
            if (found) {
                least = d;
                break;
            }
        }
        if (least == 0)
            return 0;
    }
    return least;
}

// The room of each line of a caption's glyphs: the rows with ink, in runs apart from the next by
// a third of the line height or more (less is the blank within a glyph such as 「二」), each from
// its leftmost glyph pixel to its rightmost.
std::vector<QRect> LinesOf(const Ink &caption)
{
    const int lineBreak = std::max(2, int(caption.lineHeight / 3));
    std::vector<QRect> lines;
    QRect line;
    int blankRows = 0;
    for (int y = caption.bounds.top(); y <= caption.bounds.bottom() + lineBreak; ++y) {
        QRect row;
        for (int x = caption.bounds.left(); x <= caption.bounds.right(); ++x) {
            if (caption.at(QPoint(x, y)))
                row |= QRect(x, y, 1, 1);
        }
        blankRows = row.isEmpty() ? blankRows + 1 : 0;
        line |= row;
        if (blankRows == lineBreak && !line.isEmpty()) {
            lines.push_back(line);
            line = QRect();
        }
    }
    return lines;
}

// Whether a pixel of the figure lies within a line of the caption between two of its glyphs'
// pixels on the same row, not past the empty corner of the line's box: for a caption of words
// anywhere on the line (a needle through the blank between two words); for a number where the
// digits on both sides stand nearer than the room one text keeps from another, so that the
// figure there reads as a stroke of the number (a hand between the digits of 「11」 reads 「lN」).
bool Through(const Ink &figure, const Ink &caption)
{
    const int reach = caption.number ? std::max(2, int(std::ceil(TextGapShare * caption.lineHeight))) : INT_MAX / 2;
    const auto inkOnRow = [&](int y, int from, int to) {
        for (int x = from; x <= to; ++x) {
            if (caption.at(QPoint(x, y)))
                return true;
        }
        return false;
    };
    return std::any_of(figure.pixels.begin(), figure.pixels.end(), [&](const QPoint &p) {
        return std::any_of(caption.lines.begin(), caption.lines.end(), [&](const QRect &line) {
            return line.contains(p) && inkOnRow(p.y(), std::max(line.left(), p.x() - reach), p.x() - 1) &&
                   inkOnRow(p.y(), p.x() + 1, std::min(line.right(), p.x() + reach));
        });
    });
}

// A label that draws a frame or fills its background stands on the screen as its whole box.
bool DrawsItsBox(const QLabel &label) { return label.frameShape() != QFrame::NoFrame || label.autoFillBackground(); }

// Every pixel of a box, as ink.
Ink BoxInk(const std::string &name, const QRect &box)
{
    QImage filled(box.size(), QImage::Format_ARGB32);
    filled.fill(Qt::black);
    return InkOf(name + "'s box", filled, box.topLeft());
}

bool Shown(const QWidget &widget, const QWidget &area) { return widget.isVisibleTo(&area) && !widget.size().isEmpty(); }

// The window's own drawing near a caption: the pixels whose colour stands apart from the
// colour most of the caption's neighbourhood has (a rim, a tick, a needle; not the face's fill).
Ink DrawingNear(const QImage &drawing, const QRect &near)
{
    const QRect inside = near.intersected(drawing.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[drawing.pixel(x, y)];
    QRgb usual = 0;
    int most = -1;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it.value() > most) {
            most = it.value();
            usual = it.key();
        }
    }
    QImage ink(inside.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb c = drawing.pixel(x, y);
            const int step = std::max({std::abs(qRed(c) - qRed(usual)), std::abs(qGreen(c) - qGreen(usual)),
                                       std::abs(qBlue(c) - qBlue(usual))});
            if (step >= DrawingInkStep)
                ink.setPixel(x - inside.left(), y - inside.top(), qRgba(0, 0, 0, 255));
        }
    }
    return InkOf("the window's own drawing", ink, inside.topLeft());
}

// Whether every glyph pixel of the caption lies under one opaque label stacked in front of it
// among the area's children (a card's cover over its number): the teacher does not see it.
bool HiddenUnderCover(const QLabel &caption, const Ink &ink, const QWidget &area)
{
    const QObjectList &children = area.children();
    for (qsizetype i = children.indexOf(const_cast<QLabel *>(&caption)) + 1; i < children.size(); ++i) {
        const auto *cover = qobject_cast<const QLabel *>(children.at(i));
        if (cover && cover->autoFillBackground() && cover->isVisibleTo(&area) &&
            std::all_of(ink.pixels.begin(), ink.pixels.end(),
                        [&](const QPoint &p) { return cover->geometry().contains(p); }))
            return true;
    }
    return false;
}

// A line, shape or picture is not seen where an opaque label stacked in front of it covers it (a
// hand passing under a read-out's box): its pixels there are taken away.
void HideUnderLabelsInFront(QImage &ink, const QWidget &figure, const QWidget &area)
{
    const QObjectList &children = area.children();
    for (qsizetype i = children.indexOf(const_cast<QWidget *>(&figure)) + 1; i < children.size(); ++i) {
        const auto *label = qobject_cast<const QLabel *>(children.at(i));
        if (!label || !label->autoFillBackground() || !label->isVisibleTo(&area))
            continue;
        const QRect covered = label->geometry().translated(-figure.pos()).intersected(ink.rect());
        for (int y = covered.top(); y <= covered.bottom(); ++y)
            for (int x = covered.left(); x <= covered.right(); ++x)
                ink.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
}

bool Covers(const QWidget &widget)
{
    return qobject_cast<const QAbstractButton *>(&widget) || qobject_cast<const QComboBox *>(&widget) ||
           qobject_cast<const QLineEdit *>(&widget) || qobject_cast<const QAbstractItemView *>(&widget);
}

} // namespace

std::vector<std::string> ScreenInkFaults(QWidget &area, const QWidget *part)
{
    // Only what stands within reach of the part is measured with it.
    constexpr int Reach = 16;
    const auto withinReach = [&](const QWidget &child) {
        return !part || child.geometry().intersects(part->geometry().adjusted(-Reach, -Reach, Reach, Reach));
    };
    std::vector<Ink> captions;
    std::vector<Ink> figures;
    std::vector<bool> boxFigures; // a shape or picture, as against a line
    std::vector<const QWidget *> covering;
    for (QWidget *child : area.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!Shown(*child, area) || !withinReach(*child))
            continue;
        if (auto *label = qobject_cast<QLabel *>(child); label && !label->text().trimmed().isEmpty()) {
            Ink ink = InkOf(NameOf(*label), GlyphsAlone(*label, label->geometry()), label->pos());
            ink.lineHeight = QFontMetrics(label->font()).height();
            const QString text = label->text().trimmed();
            ink.mark = text == QStringLiteral("・") || text == QStringLiteral("●");
            ink.number = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
            ink.lines = LinesOf(ink);
            if (DrawsItsBox(*label))
                ink.box = label->geometry();
            if (!HiddenUnderCover(*label, ink, area))
                captions.push_back(std::move(ink));
        } else if (dynamic_cast<rt::Line *>(child) || dynamic_cast<rt::Shape *>(child) ||
                   dynamic_cast<rt::Image *>(child)) {
            QImage ink = InkAlone(*child, child->geometry());
            HideUnderLabelsInFront(ink, *child, area);
            figures.push_back(InkOf(NameOf(*child), ink, child->pos()));
            boxFigures.push_back(!dynamic_cast<rt::Line *>(child));
        } else if (Covers(*child)) {
            covering.push_back(child);
        }
    }
    QImage drawing(area.size(), QImage::Format_ARGB32);
    drawing.fill(Qt::transparent);
    {
        QPainter painter(&drawing);
        area.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    std::vector<std::string> faults;
    for (size_t i = 0; i < captions.size(); ++i) {
        const Ink &caption = captions[i];
        if (caption.pixels.empty())
            continue;
        if (!area.rect().contains(caption.bounds))
            faults.push_back(caption.name + ": glyphs beyond the window's edge");
        for (size_t j = i + 1; j < captions.size(); ++j) {
            const Ink &other = captions[j];
            const int needed = caption.mark || other.mark
                                   ? 2
                                   : std::max(2, int(std::ceil(TextGapShare * std::min(caption.lineHeight, other.lineHeight))));
            if (Distance(caption, other, needed) < needed)
                faults.push_back(caption.name + " and " + other.name + " touch");
            // A box keeps the gap from a caption that stands free (a dial's numeral), not from one in
            // a box of its own beside it (the cells of a table).
            else if (!caption.box.isEmpty() && other.box.isEmpty() &&
                     Distance(other, BoxInk(caption.name, caption.box), needed) < needed)
                faults.push_back(caption.name + "'s box comes near " + other.name);
            else if (!other.box.isEmpty() && caption.box.isEmpty() &&
                     Distance(caption, BoxInk(other.name, other.box), needed) < needed)
                faults.push_back(other.name + "'s box comes near " + caption.name);
        }
        const int room = std::max(2, int(std::ceil(FigureGapShare * caption.lineHeight)) + 1);
        std::vector<Ink> near = {DrawingNear(drawing, caption.bounds.adjusted(-8 * room, -8 * room, 8 * room, 8 * room))};
        for (const Ink &figure : figures) {
            if (figure.bounds.adjusted(-room, -room, room, room).intersects(caption.bounds))
                near.push_back(figure);
        }
        for (const Ink &figure : near) {
            if (!caption.mark && Distance(caption, figure, room) < room)
                faults.push_back(figure.name + " runs into " + caption.name);
            else if (!caption.mark && Through(figure, caption))
                faults.push_back(figure.name + " runs through the line of " + caption.name);
        }
        // A shape or picture yields to a caption's whole box; a hand or needle passes under it.
        for (size_t f = 0; f < figures.size() && !caption.box.isEmpty(); ++f) {
            if (boxFigures[f] && figures[f].bounds.intersects(caption.box.adjusted(-room, -room, room, room)) &&
                Distance(figures[f], BoxInk(caption.name, caption.box), room) < room)
                faults.push_back(figures[f].name + " comes near " + caption.name + "'s box");
        }
        for (const QWidget *control : covering) {
            if (control->geometry().intersects(caption.bounds) &&
                std::any_of(caption.pixels.begin(), caption.pixels.end(),
                            [&](const QPoint &p) { return control->geometry().contains(p); }))
                faults.push_back(NameOf(*control) + " lies over " + caption.name);
        }
    }
    return faults;
}

} // namespace testsupport
