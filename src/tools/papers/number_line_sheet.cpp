/*
 * Draws the number line sheet. DrawNumberLineSheet prints the header box and sets the type, then
 * DrawNumberLine draws each of the five axes. Each axis always gets its end marks and 10 mm ticks,
 * gets the finer ticks its fineness adds, and gets its numbers only when a unit is set. The
 * workshop footer closes the page.
 */
#include "tools/papers/number_line_sheet.h"

#include "common/sheet_helpers.h"

namespace papers {

namespace {

constexpr double FirstAxisY = 70;
constexpr double LinePitch = 30;
constexpr double TextPoints = 10;
constexpr double NumberHeight = 20; // the numbers' tops above the axis

constexpr int AxisWidth = 3;

// One kind of vertical mark, standing on the axis at x = left + pitch × i for i from first
// to last: how tall and how thick.
struct MarkKind {
    double pitch;
    int first;
    int last;
    double height;
    int width;
};

// The pitch is the line's whole length (250), so i = 0 and i = 1 put the two end marks at 20 and
// 270 mm.
constexpr MarkKind EndMarks{NumberLineRight - NumberLineLeft, 0, 1, 10, 5};
// With i from 1 to 24 the ticks stand at 30 … 260 mm and leave out the two ends, which EndMarks
// draws. Half and tenth ticks likewise skip i = 0 and the last position.
constexpr MarkKind TenMillimetreTicks{10, 1, 24, 10, 5};
constexpr MarkKind HalfTicks{5, 1, 49, 7, 3};
constexpr MarkKind TenthTicks{1, 1, 249, 5, 1};

void DrawMarks(rt::Surface &surface, double axisY, const MarkKind &kind)
{
    surface.SetDrawWidth(kind.width);
    for (int i = kind.first; i <= kind.last; ++i) {
        const double x = NumberLineLeft + kind.pitch * i;
        surface.Line(x, axisY - kind.height, x, axisY);
    }
}

void DrawNumbers(rt::Surface &surface, double axisY, double start, double unit, int line)
{
    const std::array<QString, NumbersPerLine> texts = NumberLineTexts(start, unit, line);
    for (int i = 0; i < NumbersPerLine; ++i) {
        // The texts stand 100 mm apart, at 20, 120 and 220 mm, each starting one letter's width
        // left of its mark. With two units per line, one unit falls on every 100 mm.
        surface.SetCurrentX(NumberLineLeft + 100 * i - surface.TextWidth(QStringLiteral("A")));
        surface.SetCurrentY(axisY - NumberHeight);
        surface.Print(texts[i]);
    }
}

void DrawNumberLine(rt::Surface &surface, const NumberLineSheetInput &input, int line)
{
    const double y = NumberLineAxisY(line);
    surface.SetDrawWidth(AxisWidth);
    surface.Line(NumberLineLeft, y, NumberLineRight, y);
    DrawMarks(surface, y, EndMarks);
    DrawMarks(surface, y, TenMillimetreTicks);
    if (HasHalfTicks(input.fineness))
        DrawMarks(surface, y, HalfTicks);
    if (HasTenthTicks(input.fineness))
        DrawMarks(surface, y, TenthTicks);
    if (input.unit)
        DrawNumbers(surface, y, input.start, *input.unit, line);
}

} // namespace

double NumberLineAxisY(int line) { return FirstAxisY + LinePitch * line; }

void DrawNumberLineSheet(rt::Surface &surface, const NumberLineSheetInput &input)
{
    rt::PrintHeaderBox(surface, rt::HeaderBoxForm::MillimetreLandscape, NumberLineTitle, rt::NameLabel::Kanji,
                       NumberLineTitleBlanks);
    surface.SetFontSize(TextPoints);
    for (int line = 0; line < NumberLineCount; ++line)
        DrawNumberLine(surface, input, line);
    // The footer sits 30 mm in from the right edge and 10 mm up from the bottom of the
    // millimetre-scaled page.
    rt::MakerFooter(surface, surface.ScaleWidth() - 30, surface.ScaleHeight() - 10);
}

} // namespace papers
