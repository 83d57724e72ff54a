/*
 * Prints the blank band, circle or bar graph form onto a twips surface: a header with the kind's
 * name and a pupil name field, the graph chosen by kind, then a footer. DrawGraphFormSheet calls
 * the helpers in that order. Line width, line style and font size live on the surface, so each
 * helper sets the width or style it needs and later steps inherit whatever the last one left.
 * DrawGraphFormFailureClosing repeats only the footer step, for the band and bar kinds.
 */
#include "tools/papers/graph_forms_sheet.h"

#include "common/fit_to_room.h"
#include "common/sheet_helpers.h"

namespace papers {

namespace {

constexpr int HeaderWidth = 3;
constexpr double KindNamePoints = rt::LegibleFloorPoints;
constexpr int BandWidth = 5;
const QString CentreMark = QStringLiteral("･");

void DrawLine(rt::Surface &surface, const GraphLine &line)
{
    surface.Line(line.from.x(), line.from.y(), line.to.x(), line.to.y());
}

void DrawTop(rt::Surface &surface, GraphKind kind)
{
    surface.SetDrawWidth(HeaderWidth);
    rt::PrintHeaderBox(surface, rt::HeaderBoxForm::Twips);
    surface.SetFontSize(KindNamePoints);
    rt::PrintAt(surface, {230, 200}, GraphKindName(kind));
    rt::PupilNameField(surface, 5000, 400);
}

void DrawFooter(rt::Surface &surface, GraphKind kind)
{
    // The footer is placed 1300 twips left of the surface's scale width, at a fixed y of 16000
    // twips.
    rt::MakerFooter(surface, surface.ScaleWidth() - 1300, 16000, GraphFooterForm(kind));
}

// The rim and its ticks keep the header's line width.
void DrawCircle(rt::Surface &surface, short radius)
{
    // The centre comes from the radius alone, so a given size always lands at the same spot; the
    // centre mark is printed before the rim is drawn.
    const QPointF centre = CircleCentre(radius);
    surface.SetFontSize(KindNamePoints);
    rt::PrintAt(surface, centre, CentreMark);
    surface.Circle(centre.x(), centre.y(), radius);
    for (const GraphLine &tick : CircleLongTicks(centre, radius))
        DrawLine(surface, tick);
    for (const GraphLine &tick : CircleShortTicks(centre, radius))
        DrawLine(surface, tick);
}

void DrawBand(rt::Surface &surface, short right)
{
    surface.SetDrawStyle(rt::DrawSolid);
    surface.SetDrawWidth(BandWidth);
    // The band outline is a box from (BandLeft, BandTop) to (right, BandBottom), drawn at width 5.
    surface.Line(BandLeft, BandTop, right, BandBottom, std::nullopt, rt::LineBox::Box);
    for (const GraphLine &tick : BandTicks(right)) {
        // The style and width are set again for each tick, so every tick is drawn solid and one
        // dot wide.
        surface.SetDrawStyle(rt::DrawSolid);
        surface.SetDrawWidth(1);
        DrawLine(surface, tick);
    }
}

void DrawBarGrid(rt::Surface &surface, const BarGrid &grid)
{
    // The axes take the header's width 3. Rows are dash-dot and columns solid, both at width 1,
    // and the style is left solid afterwards.
    surface.SetDrawWidth(HeaderWidth);
    DrawLine(surface, grid.horizontalAxis);
    DrawLine(surface, grid.verticalAxis);
    surface.SetDrawWidth(1);
    surface.SetDrawStyle(rt::DrawDashDot);
    for (const GraphLine &row : grid.rows)
        DrawLine(surface, row);
    surface.SetDrawStyle(rt::DrawSolid);
    for (const GraphLine &column : grid.columns)
        DrawLine(surface, column);
}

} // namespace

void SetUpGraphFormPage(rt::Printer &printer)
{
    rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleTwips);
}

void DrawGraphFormSheet(rt::Surface &surface, const GraphFormInput &input)
{
    DrawTop(surface, input.kind);
    switch (input.kind) {
    case GraphKind::Circle:
        DrawCircle(surface, input.size.size);
        break;
    case GraphKind::Band:
        DrawBand(surface, input.size.size);
        break;
    case GraphKind::Bar:
        DrawBarGrid(surface, BarGridOf(surface.ScaleWidth(), surface.ScaleHeight(), input.size));
        break;
    }
    DrawFooter(surface, input.kind);
    // Only the bar form resets the width to 1 after its footer.
    if (input.kind == GraphKind::Bar)
        surface.SetDrawWidth(1);
}

void DrawGraphFormFailureClosing(rt::Surface &surface, GraphKind kind)
{
    // A failed circle print gets no footer.
    if (kind == GraphKind::Circle)
        return;
    DrawFooter(surface, kind);
    if (kind == GraphKind::Bar)
        surface.SetDrawWidth(1);
}

} // namespace papers
