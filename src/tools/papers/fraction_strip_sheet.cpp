#include "tools/papers/fraction_strip_sheet.h"

#include "common/sheet_helpers.h"

namespace papers {

namespace {

constexpr double TextPoints = 10;
constexpr int LineWidth = 3;
constexpr double LeftColumnX = 20;
constexpr double RightColumnX = 150;
constexpr double FirstRowY = 15;
constexpr double RowPitch = 65;
constexpr int StripsPerColumn = 3;
constexpr double MaxStripHeight = 50;

// d + 1 ticks standing up from the upper edge, d parts between them; none for a
// denominator below 1, which cuts the strip into no parts.
void DrawStripTicks(rt::Surface &surface, const QPointF &corner, short denominator)
{
    if (denominator < 1)
        return;
    for (int m = 0; m <= denominator; ++m) {
        const double x = corner.x() + m * StripLength / denominator;
        surface.Line(x, corner.y(), x, corner.y() - StripTickHeight);
    }
}

} // namespace

QPointF StripCorner(int k)
{
    const double x = k < StripsPerColumn ? LeftColumnX : RightColumnX;
    return {x, FirstRowY + RowPitch * (k % StripsPerColumn)};
}

double StripHeight(int bandWidth) { return bandWidth / static_cast<double>(MaxBandWidth) * MaxStripHeight; }

void DrawFractionStripSheet(rt::Surface &surface, const FractionStripSheetInput &input)
{
    surface.SetFontSize(TextPoints);
    surface.SetDrawWidth(LineWidth);
    surface.SetFillStyle(rt::FillTransparent); // empty boxes, whatever an earlier print left set
    for (int k = 0; k < StripCount; ++k) {
        const QPointF corner = StripCorner(k);
        surface.Line(corner.x(), corner.y(), corner.x() + StripLength, corner.y() + StripHeight(input.bandWidth),
                     std::nullopt, rt::LineBox::Box);
        DrawStripTicks(surface, corner, input.denominators[k]);
    }
    rt::MakerFooter(surface, surface.ScaleWidth() - 30, surface.ScaleHeight() - 10);
}

} // namespace papers
