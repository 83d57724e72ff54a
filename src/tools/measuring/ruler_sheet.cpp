#include "tools/measuring/ruler_sheet.h"

#include "common/fit_to_room.h"
#include "common/numbers.h"
#include "common/drawing/drawing_error.h"
#include "common/sheet_helpers.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace measuring {

namespace {

constexpr double RowTop = 40;
constexpr double RowPitch = 50;
constexpr double LeftColumnX = 20;
constexpr double RightColumnX = 160;
constexpr double TextPoints = 10;
constexpr double BarHeight = 10;

constexpr int BodyLineWidth = 2;
constexpr int HeavyLineWidth = 5;
constexpr int FineLineWidth = 1;
constexpr int BarLineWidth = 10;

// The depth of each kind of line below the ruler's top edge, in millimetres.
constexpr double MillimetreTickDepth = 10;
constexpr double HalfCentimetreTickDepth = 15;
constexpr double CentimetreTickDepth = 20;
constexpr double RulerDepth = 30;
constexpr double NumeralDepth = 22;
constexpr double MarkDepth = 18;
// Room, in millimetres, a numeral keeps from the ruler's end beside it.
constexpr double EndClearance = 0.5;
// Room, in millimetres, a ruler's ink keeps inside the printable area's edges.
constexpr double EdgeClearance = 0.5;

const QString FiveCentimetreMark = QStringLiteral("●");

RulerColumn ColumnOf(double left, int firstProblem)
{
    RulerColumn column;
    for (int row = 0; row < ProblemsPerTable; ++row)
        column.push_back({left, RowTop + RowPitch * row, firstProblem + row});
    return column;
}

void HorizontalLine(rt::Surface &surface, double left, double right, double y)
{
    surface.Line(left, y, right, y);
}

void VerticalLine(rt::Surface &surface, double x, double top, double depth)
{
    surface.Line(x, top, x, top + depth);
}

// The top-left corner of a text that stands just left of x by the width of "A".
QPointF BesidePlace(const rt::Surface &surface, double x, double y)
{
    return {x - surface.TextWidth(QStringLiteral("A")), y};
}

// Prints a text so that it stands just left of x by the width of "A".
void PrintBeside(rt::Surface &surface, double x, double y, const QString &text)
{
    rt::PrintAt(surface, BesidePlace(surface, x, y), text);
}

// The least move along x that keeps the ink's side facing the line at `x` EndClearance from it.
double ClearOfLine(const QRectF &ink, double x)
{
    if (ink.center().x() >= x)
        return std::max(0.0, x + EndClearance - ink.left());
    return std::min(0.0, x - EndClearance - ink.right());
}

// Where the numeral under centimetre tick i stands; those at the ends stand clear of the ends'
// lines, which run down past them.
QPointF NumeralPlace(const rt::Surface &surface, const RulerPlace &place, int millimetres, int i)
{
    QPointF at = BesidePlace(surface, place.left + 10 * i, place.top + NumeralDepth);
    const QRectF ink = rt::TextInkExtent(surface, at, rt::Str(i));
    at.rx() += ClearOfLine(ink, place.left) + ClearOfLine(ink, place.left + millimetres);
    return at;
}

// The numerals under the centimetre ticks.
void DrawNumerals(rt::Surface &surface, const RulerPlace &place, int millimetres)
{
    for (int i = 0; i <= millimetres / 10; ++i)
        rt::PrintAt(surface, NumeralPlace(surface, place, millimetres, i), rt::Str(i));
}

// How far a ruler's ink reaches left and right of its ends: its end numerals stand outside.
std::pair<double, double> InkBeyondEnds(const rt::Surface &surface, int millimetres, bool numerals)
{
    if (!numerals)
        return {0, 0};
    const RulerPlace origin;
    const int last = millimetres / 10;
    const double left = rt::TextInkExtent(surface, NumeralPlace(surface, origin, millimetres, 0), rt::Str(0)).left();
    const double right = rt::TextInkExtent(surface, NumeralPlace(surface, origin, millimetres, last), rt::Str(last)).right();
    return {std::max(0.0, -left), std::max(0.0, right - millimetres)};
}

// A ruler is drawn at its real size: where its column would leave the printable area's right
// edge, the column moves left by what it lacks; where no place holds it, the print is refused.
double ColumnShift(const rt::Surface &surface, const RulerColumn &column, int millimetres, bool numerals)
{
    const auto [beforeStart, pastEnd] = InkBeyondEnds(surface, millimetres, numerals);
    const double left = column.front().left - beforeStart - EdgeClearance;
    const double right = column.front().left + millimetres + pastEnd + EdgeClearance;
    const double shift = std::min(0.0, surface.ScaleLeft() + surface.ScaleWidth() - right);
    if (left + shift < surface.ScaleLeft())
        throw rt::SheetRefusedError(RulerDoesNotFitMessage(millimetres, right - left, surface.ScaleWidth()),
                                    rt::MsgIcon::Exclamation);
    return shift;
}

void DrawRulerBody(rt::Surface &surface, double left, double right, double top)
{
    surface.SetDrawWidth(BodyLineWidth);
    HorizontalLine(surface, left, right, top);
    HorizontalLine(surface, left, right, top + MillimetreTickDepth);
    HorizontalLine(surface, left, right, top + HalfCentimetreTickDepth);
    surface.SetDrawWidth(HeavyLineWidth);
    HorizontalLine(surface, left, right, top + CentimetreTickDepth);
    HorizontalLine(surface, left, right, top + RulerDepth);
    VerticalLine(surface, left, top, RulerDepth);
    VerticalLine(surface, right, top, RulerDepth);
}

void DrawTicks(rt::Surface &surface, double left, double top, int millimetres)
{
    const int centimetres = millimetres / 10;
    surface.SetDrawWidth(HeavyLineWidth);
    for (int i = 1; i < centimetres; ++i)
        VerticalLine(surface, left + 10 * i, top, CentimetreTickDepth);
    surface.SetDrawWidth(FineLineWidth);
    for (int i = 0; i < millimetres; ++i)
        VerticalLine(surface, left + i, top, MillimetreTickDepth);
    for (int i = 0; i < 2 * centimetres; ++i)
        VerticalLine(surface, left + 5 * i, top, HalfCentimetreTickDepth);
}

void DrawRuler(rt::Surface &surface, const RulerPlace &place, int millimetres, bool numerals)
{
    const int centimetres = millimetres / 10;
    DrawRulerBody(surface, place.left, place.left + millimetres, place.top);
    DrawTicks(surface, place.left, place.top, millimetres);
    if (numerals)
        DrawNumerals(surface, place, millimetres);
    // A mark at every 5 cm inside the ruler: at 5 on the 10 cm ruler, at 5 to 20 on the 25 cm one.
    for (int k = 1; 5 * k < centimetres; ++k)
        PrintBeside(surface, place.left + 50 * k, place.top + MarkDepth, FiveCentimetreMark);
}

void DrawBar(rt::Surface &surface, const RulerPlace &place, RulerLength length, const LengthProblem &problem)
{
    // A 25 cm bar stands on the ruler; a 10 cm bar lies inside it, between the millimetre
    // and the centimetre tick lines.
    const double top = length == RulerLength::TwentyFiveCm ? place.top - BarHeight : place.top + MillimetreTickDepth;
    surface.Line(place.left + problem.startValue(), top, place.left + problem.endValue(), top + BarHeight,
                 std::nullopt, rt::LineBox::Box);
}

void DrawBars(rt::Surface &surface, const RulerColumn &column, const RulerSheetInput &input)
{
    surface.SetDrawWidth(BarLineWidth);
    surface.SetFillStyle(rt::FillTransparent); // outlines, whatever an earlier print left set
    for (const RulerPlace &place : column) {
        const LengthProblem &problem = input.problems[place.problem];
        if (problem.complete())
            DrawBar(surface, place, input.length, problem);
    }
}

} // namespace

double RulerMillimetres(RulerLength length) { return length == RulerLength::TwentyFiveCm ? 250 : 100; }

QString RulerDoesNotFitMessage(int millimetres, double needed, double printable)
{
    return QStringLiteral("%1㎝のものさしは実物の大きさで印刷するため、数字まで入れて幅 %2 ㎜が要りますが、"
                          "このプリンターが印刷できる幅は %3 ㎜です。")
        .arg(millimetres / 10)
        .arg(std::ceil(needed))
        .arg(std::floor(printable));
}

std::vector<RulerColumn> RulerColumns(RulerLength length)
{
    if (length == RulerLength::TwentyFiveCm)
        return {ColumnOf(LeftColumnX, 0)};
    return {ColumnOf(LeftColumnX, 0), ColumnOf(RightColumnX, ProblemsPerTable)};
}

void DrawRulerSheet(rt::Surface &surface, const RulerSheetInput &input)
{
    rt::PrintHeaderBox(surface, rt::HeaderBoxForm::MillimetreLandscape, LengthSheetTitle);
    surface.SetFontSize(TextPoints);
    const int millimetres = static_cast<int>(RulerMillimetres(input.length));
    for (RulerColumn column : RulerColumns(input.length)) {
        const double shift = ColumnShift(surface, column, millimetres, input.numerals);
        for (RulerPlace &place : column) {
            place.left += shift;
            DrawRuler(surface, place, millimetres, input.numerals);
        }
        DrawBars(surface, column, input);
    }
    rt::MakerFooter(surface, surface.ScaleWidth() - 30, surface.ScaleHeight() - 10);
}

} // namespace measuring
