#include "tools/clocks/dial_marks.h"

#include "common/glyph_outline.h"
#include "common/twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

namespace clocks {

namespace {

// A text keeps this share of the smaller line height from another text's ink; a dot, the rim,
// a control and the client's edge keep a blank pixel and one for rounding.
constexpr double TextGapShare = 0.2;
constexpr double FigureGapShare = 0.03;
constexpr double MarkGap = 2;
// The dial is made smaller in steps of this share, down to this share of its laid-out size.
constexpr double ShrinkStep = 0.01;
constexpr double LeastScale = 0.4;
// The dial moves sideways at most this share of its radius.
constexpr double MostShiftShare = 0.3;
// A ring moves at most this share of its radius.
constexpr double MostRingMove = 0.5;
// A ring of numerals too crowded at its size takes a smaller one, in these steps, down to the
// least legible on screen: the type of the windows' own controls.
constexpr double TypeStep = 0.75;
constexpr double LegiblePoints = 9;

struct PlacedMark {
    rt::Label *label;
    QRectF ink;        // where it would stand, in pixels of the container
    double lineHeight; // 0 for a dot
};

// What is worked out from a caption's glyphs, kept by a key: the dial asks again and again about
// the same captions (every tick of a count, every size a mark is tried at). The oldest are let go
// all at once past a bound, so that a read-out changing every second does not pile up.
constexpr qsizetype MostKept = 4096;

template <typename Key, typename Value, typename Make>
Value Kept(QHash<Key, Value> &kept, const Key &key, Make &&make)
{
    auto found = kept.find(key);
    if (found == kept.end()) {
        if (kept.size() >= MostKept)
            kept.clear();
        found = kept.insert(key, make());
    }
    return *found;
}

// What a label's glyphs depend on but its place: its caption, type, room and alignment.
struct CaptionShape {
    QString text;
    QFont font;
    QRect room;
    int alignment = 0;
    int margin = 0;
    double clearance = 0; // for the area kept clear of it
    double wholeBelow = 0;
    bool operator==(const CaptionShape &) const = default;
};

size_t qHash(const CaptionShape &shape, size_t seed = 0)
{
    return qHashMulti(seed, shape.text, shape.font, shape.room.x(), shape.room.y(), shape.room.width(),
                      shape.room.height(), shape.alignment, shape.margin, shape.clearance, shape.wholeBelow);
}

CaptionShape ShapeOf(const rt::Label &label)
{
    return {label.text(), label.font(), label.contentsRect(), int(label.alignment()), label.margin()};
}

// The box round a label's glyphs, in pixels of its container.
QRectF InkBounds(const rt::Label &label)
{
    static QHash<CaptionShape, QRectF> kept;
    const QPointF at = label.pos();
    return Kept(kept, ShapeOf(label), [&] { return rt::CaptionGlyphOutline(label).boundingRect().translated(-at); })
        .translated(at);
}

// The ink of a mark's caption relative to its label's centre.
QRectF InkAroundCentre(const rt::Label &label)
{
    return InkBounds(label).translated(-QRectF(label.geometry()).center());
}

bool IsDot(const rt::Label &label) { return label.text().trimmed() == QStringLiteral("・"); }

// Twips of a control's window for pixels as drawn (a window drawn smaller has more twips a pixel).
double TwipsOfPixels(const QWidget &control, double pixels)
{
    return rt::PixelsToTwips(pixels) / rt::detail::WindowScale(control);
}

// A mark's ink where it stands.
PlacedMark InkOf(const rt::Label &label)
{
    return PlacedMark{const_cast<rt::Label *>(&label), InkBounds(label),
                      IsDot(label) ? 0.0 : QFontMetricsF(label.font()).height()};
}

// A ring's marks with their inks around their centres, measured once.
struct MeasuredRing {
    const MarkRing *ring;
    std::vector<QRectF> inks;
    std::vector<double> lineHeights; // 0 for a dot
};

MeasuredRing Measured(const MarkRing &ring)
{
    MeasuredRing measured{&ring, {}, {}};
    for (rt::Label *label : ring.marks) {
        measured.inks.push_back(InkAroundCentre(*label));
        measured.lineHeights.push_back(IsDot(*label) ? 0.0 : QFontMetricsF(label->font()).height());
    }
    return measured;
}

std::vector<PlacedMark> RingAt(QPointF centre, const MeasuredRing &measured, double radius)
{
    std::vector<PlacedMark> placed;
    const MarkRing &ring = *measured.ring;
    for (size_t i = 0; i < ring.marks.size(); ++i) {
        const double radians = ring.degrees[i] * M_PI / 180;
        const QPointF at = centre + QPointF(radius * std::sin(radians), -radius * std::cos(radians));
        QRectF ink = measured.inks[i];
        ink.moveCenter(at);
        placed.push_back({ring.marks[i], ink, measured.lineHeights[i]});
    }
    return placed;
}

double Gap(const PlacedMark &a, const PlacedMark &b)
{
    if (a.lineHeight == 0 || b.lineHeight == 0)
        return MarkGap;
    return std::max(MarkGap, TextGapShare * std::min(a.lineHeight, b.lineHeight));
}

bool Near(const QRectF &a, const QRectF &b, double gap)
{
    return a.adjusted(-gap, -gap, gap, gap).intersects(b);
}

bool MeetsAny(const std::vector<PlacedMark> &ring, const std::vector<PlacedMark> &others)
{
    for (const PlacedMark &mark : ring) {
        for (const PlacedMark &other : others) {
            if (Near(mark.ink, other.ink, Gap(mark, other)))
                return true;
        }
    }
    return false;
}

// Whether neighbours of one ring come too close to each other.
bool Crowded(const std::vector<PlacedMark> &ring)
{
    for (size_t i = 0; i < ring.size(); ++i) {
        const PlacedMark &next = ring[(i + 1) % ring.size()];
        if (ring.size() > 1 && Near(ring[i].ink, next.ink, Gap(ring[i], next)))
            return true;
    }
    return false;
}

bool MeetsRim(QPointF centre, const std::vector<PlacedMark> &ring, const DialSurroundings &around)
{
    if (!around.rimRadius)
        return false;
    const double reach = around.rimWidth / 2 + MarkGap;
    for (const PlacedMark &mark : ring) {
        const QRectF &box = mark.ink;
        const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()), std::clamp(centre.y(), box.top(), box.bottom()));
        double farthest = 0;
        for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            farthest = std::max(farthest, QLineF(centre, corner).length());
        if (QLineF(centre, nearest).length() < *around.rimRadius + reach && farthest > *around.rimRadius - reach)
            return true;
    }
    return false;
}

bool Covered(const std::vector<PlacedMark> &ring, const DialSurroundings &around)
{
    const QRectF inside = QRectF(around.client).adjusted(MarkGap, MarkGap, -MarkGap, -MarkGap);
    for (const PlacedMark &mark : ring) {
        if (!inside.contains(mark.ink))
            return true;
        for (const QRect &control : around.controls) {
            if (Near(mark.ink, control, MarkGap))
                return true;
        }
    }
    return false;
}

// The ring moved from `radius` towards the centre (direction -1) or away (+1) a pixel at a
// time until none of its marks meets the others, the rim or each other; as far as it may go
// where none clears them.
std::vector<PlacedMark> MovedClear(QPointF centre, const MeasuredRing &ring, double radius, int direction,
                                   const std::vector<PlacedMark> &others, const DialSurroundings &around,
                                   bool *clear = nullptr)
{
    const int most = static_cast<int>(MostRingMove * radius);
    std::vector<PlacedMark> placed;
    for (int step = 0; step <= most; ++step) {
        placed = RingAt(centre, ring, radius + direction * step);
        if (!MeetsAny(placed, others) && !MeetsRim(centre, placed, around) && !Crowded(placed)) {
            if (clear)
                *clear = true;
            return placed;
        }
    }
    if (clear)
        *clear = false;
    return placed;
}

// The shortest move, within `most` whole pixels either way, at which `clearAt` holds: of moves
// of one length, the one least sideways, then the upward one.
std::optional<QPoint> LeastClearingMove(int most, const std::function<bool(QPoint)> &clearAt)
{
    std::vector<QPoint> moves;
    for (int dy = -most; dy <= most; ++dy)
        for (int dx = -most; dx <= most; ++dx)
            moves.emplace_back(dx, dy);
    std::stable_sort(moves.begin(), moves.end(), [](QPoint a, QPoint b) {
        const auto rank = [](QPoint p) { return std::tuple(p.x() * p.x() + p.y() * p.y(), std::abs(p.x()), p.y() > 0); };
        return rank(a) < rank(b);
    });
    for (const QPoint &move : moves) {
        if (clearAt(move))
            return move;
    }
    return std::nullopt;
}

std::vector<PlacedMark> Shifted(std::vector<PlacedMark> ring, QPointF shift)
{
    for (PlacedMark &mark : ring)
        mark.ink.translate(shift);
    return ring;
}

// The shift of least size along either axis, within `most` whole pixels, at which `clearAt`
// holds: sideways first, then upwards and downwards.
std::optional<QPointF> LeastClearingShift(int most, const std::function<bool(QPointF)> &clearAt)
{
    for (int step = 0; step <= most; ++step) {
        for (const QPointF shift : {QPointF(step, 0), QPointF(-step, 0), QPointF(0, -step), QPointF(0, step)}) {
            if (clearAt(shift))
                return shift;
        }
    }
    return std::nullopt;
}

// The least shift (none where the dial may not move) at which no control or edge covers the rings.
std::optional<QPointF> ShiftUncovering(const std::vector<const std::vector<PlacedMark> *> &rings,
                                       const DialSurroundings &around, int mostShift)
{
    return LeastClearingShift(around.movable ? mostShift : 0, [&](QPointF shift) {
        return std::none_of(rings.begin(), rings.end(),
                            [&](const std::vector<PlacedMark> *ring) { return Covered(Shifted(*ring, shift), around); });
    });
}

// The minute numerals outside the others, at their size or the largest smaller legible one at
// which they stand apart; where a control or the edge covers them there, the least shift of the
// whole dial (within `mostShift` pixels) that clears it, set in `shift`.
std::vector<PlacedMark> MinuteRingClear(QPointF centre, const MarkRing &minutes, double radius,
                                        const std::vector<PlacedMark> &inner, const DialSurroundings &around,
                                        int mostShift, bool *clear, QPointF *shift)
{
    const double laidOut = minutes.marks.empty() ? 0 : minutes.marks.front()->FontSize();
    std::vector<PlacedMark> placed;
    for (double points = laidOut; points >= LegiblePoints - 1e-9; points -= TypeStep) {
        for (rt::Label *mark : minutes.marks)
            mark->setFontSize(points);
        placed = MovedClear(centre, Measured(minutes), radius, +1, inner, around, clear);
        if (!*clear)
            continue;
        if (const std::optional<QPointF> clearing = ShiftUncovering({&placed, &inner}, around, mostShift)) {
            *shift = *clearing;
            return Shifted(placed, *shift);
        }
    }
    *clear = false;
    *shift = QPointF();
    return placed;
}

// Each mark moved so that its ink stands where the ring puts it.
void Place(const std::vector<PlacedMark> &ring)
{
    for (const PlacedMark &mark : ring) {
        rt::Label &label = *mark.label;
        const QPointF wanted = mark.ink.center();
        const QSizeF size = label.geometry().size();
        label.Move(TwipsOfPixels(label, std::round(wanted.x() - size.width() / 2)),
                   TwipsOfPixels(label, std::round(wanted.y() - size.height() / 2)));
        // Measured again where it stands: the label's place is whole pixels.
        const QPointF stray = InkBounds(label).center() - wanted;
        label.Move(label.Left() - TwipsOfPixels(label, std::round(stray.x())),
                   label.Top() - TwipsOfPixels(label, std::round(stray.y())));
    }
}

} // namespace

MarkRing RingOf(const rt::ControlArray<rt::Label> &labels, int count, double first, double step, double radius)
{
    MarkRing ring;
    ring.radius = radius;
    for (int i = 1; i <= count; ++i) {
        if (!labels[i])
            continue;
        ring.marks.push_back(labels[i]);
        ring.degrees.push_back(first + step * (i - 1));
    }
    return ring;
}

namespace {

DialPlacement PlaceDialMarksAfresh(QPointF centre, const MarkRing &dots, const MarkRing &hours,
                                  const std::optional<MarkRing> &minutes, const DialSurroundings &around)
{
    const MeasuredRing dotInks = Measured(dots);
    const MeasuredRing hourInks = Measured(hours);
    const double laidOutPoints = minutes && !minutes->marks.empty() ? minutes->marks.front()->FontSize() : 0;
    // The dial at a scale: its dots and hour numerals, whether they stand apart and no control
    // covers them wherever the dial may move, and the minute numerals round them, whether they stand clear; and how
    // far the dial moves to clear them.
    struct Dial {
        std::vector<PlacedMark> dots, hours, minutes;
        bool covered = true;
        bool minutesClear = true;
        QPointF shift;
    };
    const int mostShift = static_cast<int>(MostShiftShare * dots.radius);
    const auto dialAt = [&](double scale, bool withMinutes) {
        Dial dial;
        dial.dots = RingAt(centre, dotInks, scale * dots.radius);
        bool hoursClear = false;
        dial.hours = MovedClear(centre, hourInks, scale * hours.radius, -1, dial.dots, around, &hoursClear);
        const std::optional<QPointF> uncovering = ShiftUncovering({&dial.dots, &dial.hours}, around, mostShift);
        dial.covered = !uncovering || !hoursClear;
        dial.shift = uncovering.value_or(QPointF());
        if (!dial.covered && minutes && withMinutes) {
            for (rt::Label *mark : minutes->marks)
                mark->setFontSize(laidOutPoints);
            std::vector<PlacedMark> inner = dial.dots;
            inner.insert(inner.end(), dial.hours.begin(), dial.hours.end());
            dial.minutes = MinuteRingClear(centre, *minutes, scale * minutes->radius, inner, around, mostShift,
                                           &dial.minutesClear, &dial.shift);
        }
        dial.dots = Shifted(dial.dots, dial.shift);
        dial.hours = Shifted(dial.hours, dial.shift);
        return dial;
    };
    // The largest scale at which no control covers the dots and hour numerals and the minute
    // numerals stand clear at a legible type.
    DialPlacement placement;
    Dial chosen;
    for (double scale = 1; scale >= LeastScale - 1e-9; scale -= ShrinkStep) {
        placement.scale = scale;
        if (dialAt(scale, false).covered)
            continue;
        chosen = dialAt(scale, true);
        if (chosen.minutesClear)
            break;
    }
    placement.shift = chosen.shift;
    Place(chosen.dots);
    Place(chosen.hours);
    Place(chosen.minutes);
    return placement;
}

// A placement depends only on the centre, the rings (their marks' captions, type and sizes, and
// angles), the surroundings and the window's scale: one made before for the same is put back as
// it was (a window placing its dial again at the same size, or after showing).
struct MarkAsPlaced {
    double points, left, top;
};
struct KeptPlacement {
    DialPlacement placement;
    std::vector<MarkAsPlaced> marks;
};

std::vector<rt::Label *> MarksOf(const std::vector<const MarkRing *> &rings)
{
    std::vector<rt::Label *> marks;
    for (const MarkRing *ring : rings)
        marks.insert(marks.end(), ring->marks.begin(), ring->marks.end());
    return marks;
}

QList<double> PlacementKey(QPointF centre, const std::vector<const MarkRing *> &rings, const DialSurroundings &around)
{
    QList<double> key{centre.x(), centre.y(), around.rimRadius.value_or(-1), around.rimWidth, double(around.movable)};
    for (const QRect &box : around.controls)
        key << box.x() << box.y() << box.width() << box.height();
    key << around.client.x() << around.client.y() << around.client.width() << around.client.height();
    for (const MarkRing *ring : rings) {
        key << ring->radius << double(ring->marks.size());
        key.append(QList<double>(ring->degrees.begin(), ring->degrees.end()));
        for (const rt::Label *mark : ring->marks)
            key << double(qHash(mark->text())) << mark->FontSize() << mark->width() << mark->height()
                << rt::detail::WindowScale(*mark);
    }
    return key;
}

} // namespace

DialPlacement PlaceDialMarks(QPointF centre, const MarkRing &dots, const MarkRing &hours,
                             const std::optional<MarkRing> &minutes, const DialSurroundings &around)
{
    static QHash<QList<double>, KeptPlacement> kept;
    std::vector<const MarkRing *> rings{&dots, &hours};
    if (minutes)
        rings.push_back(&*minutes);
    const QList<double> key = PlacementKey(centre, rings, around);
    const std::vector<rt::Label *> marks = MarksOf(rings);
    const KeptPlacement placed = Kept(kept, key, [&] {
        KeptPlacement made{PlaceDialMarksAfresh(centre, dots, hours, minutes, around), {}};
        for (const rt::Label *mark : marks)
            made.marks.push_back({mark->FontSize(), mark->Left(), mark->Top()});
        return made;
    });
    for (size_t i = 0; i < marks.size(); ++i) {
        marks[i]->setFontSize(placed.marks[i].points);
        marks[i]->Move(placed.marks[i].left, placed.marks[i].top);
    }
    return placed.placement;
}

namespace {

// The area a hand keeps clear of a numeral, in pixels of its label: its glyph outline grown by
// the clearance, or the box round its digits where a part of the hand between two of them
// would read as a stroke of the number (as on sheets). Kept once made: the hands turn every
// second and a numeral's glyphs change only with its caption and type.
QPainterPath KeptClearOfNumeral(const rt::Label &numeral, double clearance, double wholeBelow)
{
    static QHash<CaptionShape, QPainterPath> kept;
    CaptionShape key = ShapeOf(numeral);
    key.clearance = clearance;
    key.wholeBelow = wholeBelow;
    return Kept(kept, key, [&] {
        const QPainterPath outline = rt::CaptionGlyphOutline(numeral).translated(-QPointF(numeral.pos()));
        return rt::KeptClearOfText(outline, clearance, wholeBelow);
    });
}

} // namespace

void SizeMarkClear(rt::Label &mark, double points, double least, const std::vector<const rt::Label *> &others,
                   const std::vector<QRect> &controls, const QRect &client)
{
    const QPointF centre = InkBounds(mark).center();
    // Only the marks within reach of the mark at its largest are measured.
    QFont largest = mark.font();
    largest.setPointSizeF(points);
    const double reach = 2 * QFontMetricsF(largest).height();
    const QRectF near(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
    std::vector<PlacedMark> standing;
    for (const rt::Label *other : others) {
        if (other && other != &mark && other->isVisibleTo(other->parentWidget()) &&
            !other->text().trimmed().isEmpty() && near.intersects(QRectF(other->geometry())))
            standing.push_back(InkOf(*other));
    }
    DialSurroundings around;
    around.controls = controls;
    around.client = client;
    std::vector<PlacedMark> placed;
    for (double size = points;; size = std::max(least, size - TypeStep)) {
        mark.setFontSize(size);
        const MarkRing alone{{&mark}, {0}, 0};
        placed = RingAt(centre, Measured(alone), 0);
        if (size <= least || (!MeetsAny(placed, standing) && !Covered(placed, around)))
            break;
    }
    Place(placed);
}

bool MoveReadOutsClear(const std::vector<rt::Label *> &readOuts, const std::vector<const rt::Label *> &marks,
                       const std::vector<QRect> &pictures, int most)
{
    std::vector<PlacedMark> standing;
    for (const rt::Label *mark : marks) {
        if (mark && mark->isVisibleTo(mark->parentWidget()) && !mark->text().trimmed().isEmpty())
            standing.push_back(InkOf(*mark));
    }
    std::vector<PlacedMark> moving;
    for (rt::Label *readOut : readOuts) {
        // its box as drawn, and a pixel for the rounding of the glyphs' pixels
        moving.push_back({readOut, QRectF(readOut->geometry()).adjusted(-1, -1, 1, 1), QFontMetricsF(readOut->font()).height()});
    }
    const auto clearAt = [&](QPoint offset) {
        std::vector<PlacedMark> moved = moving;
        for (PlacedMark &readOut : moved)
            readOut.ink.translate(offset);
        return !MeetsAny(moved, standing) && std::none_of(moved.begin(), moved.end(), [&](const PlacedMark &readOut) {
            return std::any_of(pictures.begin(), pictures.end(),
                               [&](const QRect &picture) { return Near(readOut.ink, picture, MarkGap); });
        });
    };
    const std::optional<QPoint> move = LeastClearingMove(most, clearAt);
    if (!move)
        return false;
    for (rt::Label *readOut : readOuts)
        readOut->Move(readOut->Left() + TwipsOfPixels(*readOut, move->x()),
                      readOut->Top() + TwipsOfPixels(*readOut, move->y()));
    return true;
}

std::vector<const rt::Label *> Marks(const rt::ControlArray<rt::Label> &labels, int count)
{
    std::vector<const rt::Label *> marks;
    for (int i = 1; i <= count; ++i)
        marks.push_back(labels[i]);
    return marks;
}

void SetHandAround(rt::Line &hand, QPointF from, QPointF to, const std::vector<const rt::Label *> &captions)
{
    hand.setPoints(from.x(), from.y(), to.x(), to.y());
    const double pixelsPerTwip = rt::detail::WindowScale(hand) / rt::TwipsPerPixel;
    const QPointF fromPixels = from * pixelsPerTwip;
    const QPointF toPixels = to * pixelsPerTwip;
    std::vector<QPainterPath> keptClear;
    for (const rt::Label *numeral : captions) {
        if (!numeral || !numeral->isVisibleTo(numeral->parentWidget()) || numeral->text().trimmed().isEmpty())
            continue;
        // The hand's width (half of it at the side, and the cap its pen draws past the end of a
        // part), a thirtieth of the caption's line (two pixels at the least) and three for the
        // antialiased edges of glyphs and hand.
        const double lineHeight = QFontMetricsF(numeral->font()).height();
        const double clearance = hand.BorderWidth() + std::max(MarkGap, FigureGapShare * lineHeight) + 3;
        const QRectF reach = QRectF(numeral->geometry()).adjusted(-clearance, -clearance, clearance, clearance);
        if (rt::SegmentInside(fromPixels, toPixels, reach))
            keptClear.push_back(
                KeptClearOfNumeral(*numeral, clearance, rt::WholeTextBlank(hand.BorderWidth(), lineHeight))
                    .translated(numeral->pos()));
    }
    if (!keptClear.empty())
        hand.setDrawnParts(rt::PartsOutsideAreas(fromPixels, toPixels, keptClear));
}

} // namespace clocks
