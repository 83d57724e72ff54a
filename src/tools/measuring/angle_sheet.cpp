#include "tools/measuring/angle_sheet.h"

#include "common/numbers.h"
#include "common/fit_to_room.h"
#include "common/segment_clip.h"
#include "common/sheet_helpers.h"
#include "tools/measuring/protractor.h"
#include "tools/measuring/sheet_drawing.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace measuring {

namespace {

constexpr int FigureWidth = 2;
// The cell numbers share the size of the cell's other texts: at the title's 20 points the
// first would run into its size text.
constexpr double CellTextPoints = 10;

// Places within a cell, from its top-left corner.
constexpr QPointF CellNumberAt(500, 1700);
constexpr QPointF SizeTextAt(1200, 1700);
constexpr QPointF VertexAt(2700, 4000);
constexpr QPointF ProtractorCentreAt(2700, 3500);
// The letter A stands this far left of the vertex; O and B are measured from it.
constexpr QPointF LetterShift(-200, 0);

constexpr double StartLineLength = 2000;
constexpr double SecondSideScale = 1.5;
constexpr double LetterOAt = 2200;
constexpr double LetterBScale = 1.6;

// The rows of cells share the page down to the workshop name; each cell's figure keeps to
// its own part of it: from 1100 below the top of its cell (the title box's foot on the first
// row) to as far into the next one, across its own column.
constexpr double RoomTopInCell = 1100;
constexpr double FooterTop = 16000;
// A letter is moved when a side passes this close to it.
constexpr double LetterClearance = 20;

QString CellNumber(int item) { return QStringLiteral("(") + rt::Str(item + 1) + QStringLiteral(")"); }

QRectF FigureRoom(const rt::Surface &surface, int item)
{
    const QPointF corner = SixUpCellCorner(item);
    const double bottom = item + 2 < SixUpItems ? SixUpCellCorner(item + 2).y() + RoomTopInCell : FooterTop;
    const QRectF cellRoom(QPointF(corner.x(), corner.y() + RoomTopInCell),
                          QPointF(corner.x() + (SixUpCellCorner(1) - SixUpCellCorner(0)).x(), bottom));
    return cellRoom & rt::PrintableArea(surface);
}

// Whether the segment from `a` to `b` passes through the box (more than touching it).
bool Crosses(QPointF a, QPointF b, const QRectF &box)
{
    const std::optional<rt::SegmentSpan> span = rt::SegmentInside(a, b, box);
    return span && span->enter < span->leave;
}

struct AngleItem {
    float startAngle;
    float size;
    float side;
    bool figure;
};

// The angle's lines and letters at a scale about its vertex: the letters keep their size.
struct AngleFigure {
    QPointF vertex;
    AngleSides sides;
    bool secondSide; // drawn with its second side and the letter B
    QRectF letterA, letterO, letterB;

    std::vector<QRectF> letters() const
    {
        return secondSide ? std::vector<QRectF>{letterA, letterO, letterB} : std::vector<QRectF>{letterA, letterO};
    }
    bool crosses(const QRectF &box) const
    {
        const QRectF near = box.adjusted(-LetterClearance, -LetterClearance, LetterClearance, LetterClearance);
        return Crosses(vertex, sides.startLineEnd, near) || (secondSide && Crosses(vertex, sides.secondSideEnd, near));
    }
};

// "A" stands left of the vertex; where a side passes through it or along its edge there, it
// takes the first free place of: above that, below the vertex, above it, right below it and
// right above it, each a little apart from the vertex.
QRectF PlaceLetterA(const AngleFigure &figure, QRectF atLeft)
{
    constexpr double Apart = 2 * LetterClearance;
    const double w = atLeft.width();
    const double h = atLeft.height();
    const QPointF v = figure.vertex;
    const QPointF places[] = {atLeft.topLeft(),
                              {atLeft.left(), v.y() - h - Apart},
                              {v.x() - w / 2, v.y() + Apart},
                              {v.x() - w / 2, v.y() - h - Apart},
                              {v.x() + Apart, v.y() + Apart},
                              {v.x() + Apart, v.y() - h - Apart}};
    for (const QPointF &place : places) {
        if (!figure.crosses(QRectF(place, atLeft.size())))
            return QRectF(place, atLeft.size());
    }
    return atLeft;
}

// A letter at a side's end moves on in the direction from the vertex to it, by the least that
// frees it of `blocked`: past the sides' ends it is clear of both.
template <typename Blocked>
QRectF MoveOutward(QRectF letter, QPointF vertex, Blocked &&blocked)
{
    const QLineF outward(vertex, letter.center());
    if (outward.length() <= 0)
        return letter;
    const QPointF step = (outward.p2() - outward.p1()) * (LetterClearance / outward.length());
    // Past the sides' ends and the other letters the way is free whatever the direction.
    const int mostSteps =
        static_cast<int>(std::ceil(2 * (outward.length() + letter.width() + letter.height()) / LetterClearance));
    for (int k = 0; k < mostSteps && blocked(letter); ++k)
        letter.translate(step);
    return letter;
}

// "O" stands beyond the start line's end and "B" beyond the second side's; where a side runs
// through or along a letter's ink, it moves on outward by the least that parts them. "B" also
// keeps a quarter of a letter's height from "O" (an angle near 0 or 360 degrees).
QRectF PlaceLetterO(const rt::Surface &surface, const AngleFigure &figure, const QRectF &atEnd)
{
    return MoveOutward(atEnd, figure.vertex, [&](const QRectF &letter) {
        return figure.crosses(rt::TextInkExtent(surface, letter.topLeft(), QStringLiteral("O")));
    });
}

QRectF PlaceLetterB(const rt::Surface &surface, const AngleFigure &figure, const QRectF &atEnd)
{
    const double apart = atEnd.height() / 4;
    return MoveOutward(atEnd, figure.vertex, [&](const QRectF &letter) {
        return figure.crosses(rt::TextInkExtent(surface, letter.topLeft(), QStringLiteral("B"))) ||
               letter.adjusted(-apart, -apart, apart, apart).intersects(figure.letterO);
    });
}

AngleFigure LayOutAngle(rt::Surface &surface, QPointF vertex, const AngleItem &item, double scale)
{
    const QPointF letterA = vertex + LetterShift;
    const AngleSides letters = AngleSideEnds(letterA, item.startAngle, item.size, LetterOAt, LetterBScale * item.side);
    const AngleSides sides = AngleSideEnds(vertex, item.startAngle, item.size, StartLineLength, SecondSideScale * item.side);
    const auto scaled = [&](QPointF point) { return rt::ScaledAbout(point, vertex, scale); };
    AngleFigure figure{vertex, {scaled(sides.startLineEnd), scaled(sides.secondSideEnd)}, item.figure, {}, {}, {}};
    figure.letterO = PlaceLetterO(surface, figure, rt::TextExtent(surface, scaled(letters.startLineEnd), QStringLiteral("O")));
    if (item.figure)
        figure.letterB = PlaceLetterB(surface, figure, rt::TextExtent(surface, scaled(letters.secondSideEnd), QStringLiteral("B")));
    figure.letterA = PlaceLetterA(figure, rt::TextExtent(surface, scaled(letterA), QStringLiteral("A")));
    return figure;
}

bool FigureFits(const AngleFigure &figure, const QRectF &room, const std::vector<QRectF> &cellTexts)
{
    std::vector<QPointF> ends{figure.sides.startLineEnd};
    if (figure.secondSide)
        ends.push_back(figure.sides.secondSideEnd);
    for (const QPointF &end : ends) {
        if (!rt::InsideRoom(QRectF(end, end), room))
            return false;
    }
    for (const QRectF &letter : figure.letters()) {
        if (!rt::InsideRoom(letter, room))
            return false;
        for (const QRectF &text : cellTexts) {
            if (letter.intersects(text))
                return false;
        }
    }
    // The sides pass by the cell's own texts too.
    return std::none_of(cellTexts.begin(), cellTexts.end(), [&](const QRectF &text) { return figure.crosses(text); });
}

// The cell's number and size text stand as laid out; its angle, with its letters, is scaled
// down about its vertex when it would leave its room or run into those texts.
void DrawRegisteredAngle(rt::Surface &surface, const AngleRegistrations &angles, int item)
{
    const QPointF corner = SixUpCellCorner(item);
    const AngleItem angle{angles.ItemStartAngle[item], angles.ItemAngle[item], angles.ItemSideLength[item],
                          ShownAsFigure(angles.ItemDisplayMode[item])};

    surface.SetFontSize(CellTextPoints);
    const QString number = CellNumber(item);
    const QString sizeText = angle.figure ? AngleAnswerBlank : AngleText(angle.size);
    rt::PrintAt(surface, corner + CellNumberAt, number);
    rt::PrintAt(surface, corner + SizeTextAt, sizeText);
    const std::vector<QRectF> cellTexts{rt::TextExtent(surface, corner + CellNumberAt, number),
                                        rt::TextExtent(surface, corner + SizeTextAt, sizeText)};

    const QPointF vertex = SheetAngleVertex(item);
    const QRectF room = FigureRoom(surface, item);
    const double scale =
        rt::ScaleToFit([&](double f) { return FigureFits(LayOutAngle(surface, vertex, angle, f), room, cellTexts); });
    const AngleFigure figure = LayOutAngle(surface, vertex, angle, scale);
    rt::PrintAt(surface, figure.letterA.topLeft(), QStringLiteral("A"));
    rt::PrintAt(surface, figure.letterO.topLeft(), QStringLiteral("O"));
    if (angle.figure) {
        rt::PrintAt(surface, figure.letterB.topLeft(), QStringLiteral("B"));
        surface.Line(vertex.x(), vertex.y(), figure.sides.secondSideEnd.x(), figure.sides.secondSideEnd.y());
    }
    surface.Line(vertex.x(), vertex.y(), figure.sides.startLineEnd.x(), figure.sides.startLineEnd.y());
}

void DrawRegisteredAngles(rt::Surface &surface, const AngleRegistrations &angles)
{
    surface.SetDrawWidth(FigureWidth);
    const int items = std::min(angles.Count(), SixUpItems);
    for (int item = 0; item < items; ++item)
        DrawRegisteredAngle(surface, angles, item);
}

// The six protractors share one scale, the largest at which each stays on the paper below the
// title box and above the workshop name, and none runs into another.
double ProtractorScale(rt::Surface &surface, ProtractorKind kind)
{
    const QRectF page = rt::PrintableArea(surface);
    const QRectF room(QPointF(page.left(), RoomTopInCell), QPointF(page.right(), std::min(page.bottom(), FooterTop)));
    return rt::ScaleToFit([&](double scale) {
        std::vector<QRectF> extents;
        for (int item = 0; item < SixUpItems; ++item)
            extents.push_back(ProtractorExtent(surface, SheetProtractorCentre(item), kind, scale));
        for (std::size_t i = 0; i < extents.size(); ++i) {
            if (!rt::InsideRoom(extents[i], room))
                return false;
            for (std::size_t j = i + 1; j < extents.size(); ++j) {
                if (extents[i].intersects(extents[j]))
                    return false;
            }
        }
        return true;
    });
}

void DrawProtractors(rt::Surface &surface, ProtractorKind kind)
{
    const double scale = ProtractorScale(surface, kind);
    for (int item = 0; item < SixUpItems; ++item)
        DrawProtractor(surface, SheetProtractorCentre(item), kind, scale);
}

} // namespace

QPointF SheetAngleVertex(int item) { return SixUpCellCorner(item) + VertexAt; }

QPointF SheetProtractorCentre(int item) { return SixUpCellCorner(item) + ProtractorCentreAt; }

void DrawAngleSheet(rt::Surface &surface, const AngleSheetInput &input)
{
    surface.SetForeColor(Qt::black);
    rt::PrintHeaderBox(surface, rt::HeaderBoxForm::Twips, AngleSheetTitle);
    switch (input.body) {
    case AngleSheetBody::Angles:
        DrawRegisteredAngles(surface, input.angles);
        break;
    case AngleSheetBody::Protractors360:
        DrawProtractors(surface, ProtractorKind::Full);
        break;
    case AngleSheetBody::Protractors180:
        DrawProtractors(surface, ProtractorKind::Half);
        break;
    }
    rt::MakerFooter(surface, surface.ScaleWidth() - 1300, 16000, rt::FooterForm::TwoBlanksAfter, 10);
}

} // namespace measuring
