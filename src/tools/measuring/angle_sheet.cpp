#include "tools/measuring/angle_sheet.h"

#include "common/numbers.h"
#include "common/sheet_helpers.h"
#include "tools/measuring/protractor.h"
#include "tools/measuring/sheet_drawing.h"

#include <algorithm>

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

QString CellNumber(int item) { return QStringLiteral("(") + rt::Str(item + 1) + QStringLiteral(")"); }

void DrawRegisteredAngle(rt::Surface &surface, const AngleRegistrations &angles, int item)
{
    const QPointF corner = SixUpCellCorner(item);
    const float startAngle = angles.ItemStartAngle[item];
    const float size = angles.ItemAngle[item];
    const float side = angles.ItemSideLength[item];
    const bool figure = ShownAsFigure(angles.ItemDisplayMode[item]);

    surface.SetFontSize(CellTextPoints);
    PrintAt(surface, corner + CellNumberAt, CellNumber(item));
    PrintAt(surface, corner + SizeTextAt, figure ? AngleAnswerBlank : AngleText(size));

    const QPointF vertex = SheetAngleVertex(item);
    const QPointF letterA = vertex + LetterShift;
    const AngleSides letters = AngleSideEnds(letterA, startAngle, size, LetterOAt, LetterBScale * side);
    const AngleSides sides = AngleSideEnds(vertex, startAngle, size, StartLineLength, SecondSideScale * side);
    PrintAt(surface, letterA, QStringLiteral("A"));
    PrintAt(surface, letters.startLineEnd, QStringLiteral("O"));
    if (figure) {
        PrintAt(surface, letters.secondSideEnd, QStringLiteral("B"));
        surface.Line(vertex.x(), vertex.y(), sides.secondSideEnd.x(), sides.secondSideEnd.y());
    }
    surface.Line(vertex.x(), vertex.y(), sides.startLineEnd.x(), sides.startLineEnd.y());
}

void DrawRegisteredAngles(rt::Surface &surface, const AngleRegistrations &angles)
{
    surface.SetDrawWidth(FigureWidth);
    const int items = std::min(angles.Count(), SixUpItems);
    for (int item = 0; item < items; ++item)
        DrawRegisteredAngle(surface, angles, item);
}

void DrawProtractors(rt::Surface &surface, ProtractorKind kind)
{
    for (int item = 0; item < SixUpItems; ++item)
        DrawProtractor(surface, SheetProtractorCentre(item), kind);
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
