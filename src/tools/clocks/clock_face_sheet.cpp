#include "tools/clocks/clock_face_sheet.h"

#include "common/fit_to_room.h"
#include "common/glyph_outline.h"
#include "common/helpers.h"
#include "common/numbers.h"
#include "common/segment_clip.h"
#include "common/sheet_helpers.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace clocks {

namespace {

constexpr double ColumnStep = 6000;
constexpr double RowStep = 5000;
constexpr double FirstCentreX = 2500;
constexpr double FirstCentreY = 3500;
constexpr int Columns = 2;
constexpr int Rows = 3;

constexpr int RimWidth = 10;
constexpr int TickWidth = 10;
constexpr int MinuteHandWidth = 10;
constexpr int HourHandWidth = 20;
constexpr double MinuteHandLength = 1500;
constexpr double HourHandLength = 700;

constexpr double TextPoints = 15;
// A comment ends this far before the next face's comment begins (or at the printable edge).
constexpr double CommentGap = 100;
constexpr double MinuteNumberPoints = rt::LegibleFloorPoints;
constexpr double CentreDotPoints = 10;
// Each number's ink is centred on its point of the ring, so that one-digit and two-digit
// numbers alike stand on one circle round the face's centre.
constexpr double MinuteNumberRadius = 1800;
constexpr double HourNumberRadius = 1350;
// The time text or answer blank under the face stands below the ring of minute numbers, whose
// lowest ones reach about 1920 twips below the centre at the legible floor.
constexpr double BelowFaceTop = 2000;
constexpr double CommentLeft = -1200;  // the comment's top-left corner from the face's centre
constexpr double CommentRaise = -2100;

// Ticks run from these radii out to the rim.
constexpr double MinuteTickInner = 1600;
constexpr double HourTickInner = 1500;
// Room a number keeps from a tick or the rim beside it: more than half their width at any
// printer's resolution. A number in the way moves by steps of this length.
constexpr double LineClearance = 40;
// Room between a hand's drawn edge and the glyphs of a number it leaves a gap over.
constexpr double HandRoom = 20;
constexpr double MoveStep = 10;
constexpr int MostMoveSteps = 100;

// The point at distance `length` from the centre in the direction `degrees`, counted
// clockwise from 3 o'clock on the page (y grows downwards).
QPointF PagePoint(QPointF centre, double length, double degrees)
{
    const double radians = rt::DegreesToRadians(static_cast<float>(degrees));
    return {centre.x() + length * std::cos(radians), centre.y() + length * std::sin(radians)};
}

// Cells column by column, top to bottom within a column.
template <typename Draw>
void ForEveryCell(Draw &&draw)
{
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row)
            draw(FaceCentre(row * Columns + column));
    }
}

void DrawRimAndCentreDot(rt::Surface &surface, QPointF centre)
{
    surface.SetDrawWidth(RimWidth);
    surface.Circle(centre.x(), centre.y(), FaceRadius);
    surface.SetFontSize(CentreDotPoints);
    const double w = surface.TextWidth(QStringLiteral("あ"));
    rt::PrintAt(surface, QPointF(centre.x() - w / 2, centre.y() - w / 2), QStringLiteral("●"));
}

QLineF Tick(QPointF centre, int count, double inner, int k)
{
    const double degrees = 360.0 * k / count;
    return {PagePoint(centre, inner, degrees), PagePoint(centre, FaceRadius, degrees)};
}

void DrawTicks(rt::Surface &surface, QPointF centre, int count, double inner)
{
    for (int k = 0; k < count; ++k) {
        const QLineF tick = Tick(centre, count, inner, k);
        surface.Line(tick.x1(), tick.y1(), tick.x2(), tick.y2());
    }
}

// A number's ink at `at`, grown by the room a line keeps from it.
QRectF ClearedInk(rt::Surface &surface, QPointF at, const QString &number)
{
    return rt::TextInkExtent(surface, at, number).adjusted(-LineClearance, -LineClearance, LineClearance, LineClearance);
}

// The centres of the inks of the numbers 1..count printed at (0, 0) in the surface's current
// font: a number printed at its point on the ring less its centre stands centred there.
std::vector<QPointF> InkCentres(rt::Surface &surface, int count)
{
    std::vector<QPointF> centres;
    for (int n = 1; n <= count; ++n)
        centres.push_back(rt::TextInkExtent(surface, QPointF(0, 0), rt::Str(n)).center());
    return centres;
}

// The places of a ring of numbers 1..count, `placeAt(shift, n)` giving number n's top-left
// corner with the ring moved `shift` from its laid-out radius. The ring moves by the least
// multiple of MoveStep at which no number's ink, grown by the clearance, is `blocked`: every
// number takes the same change, so that the ring stays a circle.
template <typename PlaceAt, typename Blocked>
std::vector<QPointF> RingPlaces(rt::Surface &surface, int count, PlaceAt &&placeAt, Blocked &&blocked)
{
    std::vector<QPointF> places;
    for (int k = 0; k <= MostMoveSteps; ++k) {
        places.clear();
        bool clear = true;
        for (int n = 1; n <= count; ++n) {
            places.push_back(placeAt(k * MoveStep, n));
            clear = clear && !blocked(ClearedInk(surface, places.back(), rt::Str(n)));
        }
        if (clear)
            break;
    }
    return places;
}

// Whether any tick of the face runs through the box.
bool CrossesTicks(QPointF centre, const QRectF &box)
{
    for (const auto &[count, inner] : {std::pair{60, MinuteTickInner}, std::pair{12, HourTickInner}}) {
        for (int k = 0; k < count; ++k) {
            const QLineF tick = Tick(centre, count, inner, k);
            const std::optional<rt::SegmentSpan> span = rt::SegmentInside(tick.p1(), tick.p2(), box);
            if (span && span->enter < span->leave)
                return true;
        }
    }
    return false;
}

// Whether the box reaches inside the rim.
bool ReachesRim(QPointF centre, const QRectF &box)
{
    const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()), std::clamp(centre.y(), box.top(), box.bottom()));
    return QLineF(centre, nearest).length() < FaceRadius;
}

// The top-left corners of the hour numbers 1 to 12: as laid out, or with the ring nearer the
// centre by the least that keeps every number's ink clear of the ticks.
std::vector<QPointF> HourNumberPlaces(rt::Surface &surface, QPointF centre)
{
    surface.SetFontSize(TextPoints);
    const std::vector<QPointF> inkCentres = InkCentres(surface, 12);
    const auto placeAt = [&](double shift, int n) {
        return PagePoint(centre, HourNumberRadius - shift, (n - 3) * 30.0) - inkCentres[n - 1];
    };
    return RingPlaces(surface, 12, placeAt, [&](const QRectF &ink) { return CrossesTicks(centre, ink); });
}

// The top-left corners of the minute numbers 1 to 60 round the face: as laid out, or with the
// ring farther out by the least that keeps every number's ink clear of the rim.
std::vector<QPointF> MinuteNumberPlaces(rt::Surface &surface, QPointF centre)
{
    surface.SetFontSize(MinuteNumberPoints);
    const std::vector<QPointF> inkCentres = InkCentres(surface, 60);
    const auto placeAt = [&](double shift, int n) {
        return PagePoint(centre, MinuteNumberRadius + shift, (n - 15) * 6.0) - inkCentres[n - 1];
    };
    return RingPlaces(surface, 60, placeAt, [&](const QRectF &ink) { return ReachesRim(centre, ink); });
}

void DrawNumbers(rt::Surface &surface, QPointF centre)
{
    const std::vector<QPointF> hours = HourNumberPlaces(surface, centre);
    for (int n = 1; n <= 12; ++n)
        rt::PrintAt(surface, hours[n - 1], rt::Str(n));
    const std::vector<QPointF> minutes = MinuteNumberPlaces(surface, centre);
    surface.SetFontSize(MinuteNumberPoints);
    for (int n = 1; n <= 60; ++n)
        rt::PrintAt(surface, minutes[n - 1], rt::Str(n));
}

// The hour numbers' glyph outlines.
std::vector<QPainterPath> HourNumberGlyphs(rt::Surface &surface, QPointF centre)
{
    const std::vector<QPointF> hours = HourNumberPlaces(surface, centre);
    std::vector<QPainterPath> glyphs;
    for (int n = 1; n <= 12; ++n)
        glyphs.push_back(rt::TextGlyphOutline(surface, hours[n - 1], rt::Str(n)));
    return glyphs;
}

// A hand from the centre to `end`: where it passes over an hour number's glyphs (the minute
// hand on the hour, at 12), it leaves a gap over them so that the number stays whole.
void DrawHand(rt::Surface &surface, QPointF centre, QPointF end, int width)
{
    const std::vector<QPainterPath> numbers = HourNumberGlyphs(surface, centre);
    surface.SetDrawWidth(width);
    rt::LineAroundGlyphs(surface, centre, end, numbers, HandRoom);
}

void DrawHands(rt::Surface &surface, QPointF centre, const RegisteredTime &time)
{
    DrawHand(surface, centre, PagePoint(centre, MinuteHandLength, (time.minutes - 15) * 6), MinuteHandWidth);
    DrawHand(surface, centre, PagePoint(centre, HourHandLength, (time.hour - 3 + time.minutes / 60) * 30), HourHandWidth);
}

// The comment's top: where the layout puts it, or, where its line would reach over minute
// numbers at the top of the face ("58 59 60 1"), higher by the least that keeps it clear of them.
double CommentTop(rt::Surface &surface, QPointF centre, const QString &comment, double size)
{
    surface.SetFontSize(size);
    const QPointF laidOut(centre.x() + CommentLeft, centre.y() + CommentRaise);
    const QRectF line = rt::TextExtent(surface, laidOut, comment);
    const std::vector<QPointF> minutes = MinuteNumberPlaces(surface, centre);
    double top = laidOut.y();
    for (int n = 1; n <= 60; ++n) {
        const QRectF number = rt::TextExtent(surface, minutes[n - 1], rt::Str(n));
        if (number.intersects(line))
            top = std::min(top, number.top() - line.height());
    }
    return top;
}

// The time text or the answer blank below the face, then the comment above it.
void DrawTexts(rt::Surface &surface, QPointF centre, const QString &belowFace, const QString &comment)
{
    surface.SetFontSize(TextPoints);
    rt::PrintAt(surface, QPointF(centre.x() - 700, centre.y() + BelowFaceTop), belowFace);
    const double left = centre.x() + CommentLeft;
    const double right = std::min(left + ColumnStep - CommentGap, rt::PrintableArea(surface).right());
    const double size = rt::LegibleSizeToFit(surface, comment, TextPoints,
                                             QSizeF(right - left, std::numeric_limits<double>::max()), CommentBoxCaption);
    rt::PrintInRoom(surface, QPointF(left, CommentTop(surface, centre, comment, size)), comment, size, right,
                    CommentBoxCaption);
}

void DrawRegisteredTime(rt::Surface &surface, QPointF centre, const RegisteredTime &time)
{
    switch (time.kind) {
    case TimeTextOnly:
        DrawTexts(surface, centre, TimeText(time.hour, time.minutes), time.comment);
        break;
    case HandsOnly:
        DrawHands(surface, centre, time);
        DrawTexts(surface, centre, AnswerBlank, time.comment);
        break;
    case HandsAndText:
        DrawTexts(surface, centre, TimeText(time.hour, time.minutes), time.comment);
        DrawHands(surface, centre, time);
        break;
    default:
        break;
    }
    surface.SetDrawWidth(1);
}

} // namespace

QPointF FaceCentre(int place)
{
    const int column = place % Columns;
    const int row = place / Columns;
    return {ColumnStep * column + FirstCentreX, RowStep * row + FirstCentreY};
}

void DrawClockFaceSheet(rt::Surface &surface, const ClockFaceSheetInput &input)
{
    rt::PrintHeaderBox(surface, rt::HeaderBoxForm::Twips, ClockFaceSheetTitle, rt::NameLabel::Hiragana);
    ForEveryCell([&](QPointF centre) { DrawRimAndCentreDot(surface, centre); });
    surface.SetDrawWidth(TickWidth);
    ForEveryCell([&](QPointF centre) { DrawTicks(surface, centre, 60, MinuteTickInner); });
    ForEveryCell([&](QPointF centre) { DrawTicks(surface, centre, 12, HourTickInner); });
    const int places = std::min<int>(static_cast<int>(input.times.size()), FacesPerSheet);
    for (int place = 0; place < places; ++place)
        DrawRegisteredTime(surface, FaceCentre(place), input.times[place]);
    ForEveryCell([&](QPointF centre) { DrawNumbers(surface, centre); });
    rt::MakerFooter(surface, surface.ScaleWidth() - 1300, 15500, rt::FooterForm::TwoBlanksAfter, 10);
    surface.SetDrawWidth(1);
}

} // namespace clocks
