#include "tools/measuring/weighing_scale_sheet.h"

#include "common/fit_to_room.h"
#include "common/glyph_outline.h"
#include "common/sheet_helpers.h"
#include "tools/measuring/caption_off_needle.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace measuring {

namespace {

constexpr int Columns = 2;
constexpr int Rows = 3;
constexpr QPointF CentreInCell(2500, 3500);
// How far down the page the sheet reaches: the readings under the bottom dials, the footer.
constexpr double LayoutHeight = 16300;

constexpr double TitlePoints = 15;
constexpr int TitleLineLength = 15;
// The left edge of the name box (rt::PrintNameBox), and the blank a title line keeps before it.
constexpr double NameBoxLeft = 4900;
constexpr double TitleGap = 100;
constexpr double CentreDotPoints = 10;
constexpr double CaptionPoints = rt::LegibleFloorPoints;
constexpr double NumeralPoints = 15;
constexpr double ReadingPoints = 15;

constexpr double NumeralRadius = 1300;
constexpr double NeedleLength = 1800;
constexpr int NeedleWidth = 10;
// Room the needle keeps on either side of a numeral it passes: more than half its width at
// any printer's resolution (its moved caption keeps this much), and between the needle's drawn
// edge and the glyphs of a numeral it leaves a gap over.
constexpr double NeedleClearance = 60;
constexpr double NeedleRoom = 20;
// Room the caption keeps from a numeral when it moves off the needle: more than a fifth of
// its line.
constexpr double CaptionClearance = 40;
// The caption moves in steps of this length, at most this far.
constexpr double CaptionStep = 20;
constexpr double MostCaptionShift = 1200;

// A ring of ticks: `count` lines every 360 / count degrees from 6 o'clock, each from its
// inner radius out to the rim.
struct TickRing {
    int count;
    double inner;
};
constexpr TickRing TickRings[] = {{10, 1600}, {100, 1800}, {200, 1900}};

// Offsets from a dial's centre of the top-left corner of its texts.
constexpr QPointF CaptionOffset(-250, 200);
constexpr QPointF NumeralOffset(-350, -150);
constexpr QPointF ReadingOffset(-1200, 2300);

// Dials column by column, top to bottom within a column; `draw` gets the dial's number.
template <typename Draw>
void ForEveryDial(Draw &&draw)
{
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row)
            draw(row * Columns + column);
    }
}

// Each line of the title ends before the name box; a longer one is printed smaller.
void DrawTitle(rt::Surface &surface, const QString &title)
{
    const double right = NameBoxLeft - TitleGap;
    rt::PrintInRoom(surface, {230, 400}, title.left(TitleLineLength), TitlePoints, right, rt::TitleBoxName);
    if (title.size() > TitleLineLength)
        rt::PrintInRoom(surface, {230, 800}, title.mid(TitleLineLength), TitlePoints, right, rt::TitleBoxName);
}

const QString CentreDot = QStringLiteral("●");

// The centre dot's top-left corner: the dot centred by the width of a kana.
QPointF CentreDotPlace(rt::Surface &surface, QPointF centre)
{
    surface.SetFontSize(CentreDotPoints);
    const double h = surface.TextWidth(QStringLiteral("あ")) / 2;
    return centre - QPointF(h, h);
}

QRectF CentreDotInk(rt::Surface &surface, QPointF centre)
{
    const QPointF at = CentreDotPlace(surface, centre);
    return rt::TextInkExtent(surface, at, CentreDot);
}

void DrawRimAndCentre(rt::Surface &surface, QPointF centre)
{
    surface.Circle(centre.x(), centre.y(), SheetDialRadius, QColor(Qt::black));
    rt::PrintAt(surface, CentreDotPlace(surface, centre), CentreDot);
}

void DrawTicks(rt::Surface &surface, QPointF centre)
{
    for (const TickRing &ring : TickRings)
        DrawTickRing(surface, centre, ring.count, ring.inner, SheetDialRadius);
}

// The full scale at the top, then the numerals 1 to 9 clockwise, a tenth of a turn apart.
constexpr int NumeralCount = 10;
QPointF NumeralAt(QPointF centre, int n) { return DialPoint(centre, NumeralRadius, static_cast<float>(270 + 36 * n)) + NumeralOffset; }
QString NumeralText(const ScaleGraduation &graduation, int n) { return n == 0 ? graduation.sheetTopText : DialNumeral(graduation, n); }

void DrawNumerals(rt::Surface &surface, QPointF centre, const ScaleGraduation &graduation)
{
    surface.SetFontSize(NumeralPoints);
    for (int n = 0; n < NumeralCount; ++n)
        rt::PrintAt(surface, NumeralAt(centre, n), NumeralText(graduation, n));
}

// The ink of the numerals' glyphs (not their line boxes with the blank around them).
std::vector<QRectF> NumeralInks(rt::Surface &surface, QPointF centre, const ScaleGraduation &graduation)
{
    surface.SetFontSize(NumeralPoints);
    std::vector<QRectF> numerals;
    for (int n = 0; n < NumeralCount; ++n)
        numerals.push_back(rt::TextInkExtent(surface, NumeralAt(centre, n), NumeralText(graduation, n)));
    return numerals;
}

// Where the needle of a registered weight ends; nothing where the dial shows no needle.
std::optional<QPointF> NeedleTip(QPointF centre, const WeightRegistrations &items, int slot)
{
    const ScaleGraduation *graduation = GraduationOf(items.ItemGraduation[slot]);
    const int kind = items.ItemDisplayKind[slot];
    if (!graduation || slot >= items.Count() || (kind != NeedleOnly && kind != NeedleAndReading))
        return std::nullopt;
    return DialPoint(centre, NeedleLength, NeedleDirection(items.ItemWeight[slot], graduation->needleDivisor));
}

// The caption stands below the centre; where the needle runs there, it moves by the least that
// parts them (the needle keeps its direction and tip).
QPointF CaptionPlace(rt::Surface &surface, QPointF centre, const ScaleGraduation &graduation,
                     std::optional<QPointF> tip)
{
    const QPointF home = centre + CaptionOffset;
    if (!tip)
        return home;
    std::vector<QRectF> keptClear = NumeralInks(surface, centre, graduation);
    keptClear.push_back(CentreDotInk(surface, centre));
    surface.SetFontSize(CaptionPoints);
    const QRectF inkAtHome = rt::TextInkExtent(surface, home, GraduationCaption(graduation));
    const CaptionRoom room{NeedleClearance, CaptionClearance, TickRings[0].inner, CaptionStep, MostCaptionShift};
    return home + CaptionMoveOffNeedle(inkAtHome, centre, *tip, keptClear, room).value_or(QPointF(0, 0));
}

void DrawCaption(rt::Surface &surface, QPointF centre, const ScaleGraduation &graduation, std::optional<QPointF> tip)
{
    const QPointF at = CaptionPlace(surface, centre, graduation, tip);
    surface.SetFontSize(CaptionPoints);
    rt::PrintAt(surface, at, GraduationCaption(graduation));
}

// The numerals' glyph outlines.
std::vector<QPainterPath> NumeralGlyphs(rt::Surface &surface, QPointF centre, const ScaleGraduation &graduation)
{
    surface.SetFontSize(NumeralPoints);
    std::vector<QPainterPath> numerals;
    for (int n = 0; n < NumeralCount; ++n)
        numerals.push_back(rt::TextGlyphOutline(surface, NumeralAt(centre, n), NumeralText(graduation, n)));
    return numerals;
}

// The needle: where it passes over a numeral's glyphs, it leaves a gap over them so that the
// numeral stays whole and the needle keeps the rest of its length.
void DrawNeedle(rt::Surface &surface, QPointF centre, std::optional<QPointF> tip, const ScaleGraduation *graduation)
{
    if (!graduation || !tip)
        return;
    const std::vector<QPainterPath> numerals = NumeralGlyphs(surface, centre, *graduation);
    surface.SetDrawWidth(NeedleWidth);
    rt::LineAroundGlyphs(surface, centre, *tip, numerals, NeedleRoom);
}

void DrawRegisteredWeight(rt::Surface &surface, QPointF centre, const WeightRegistrations &items, int slot)
{
    const float weight = items.ItemWeight[slot];
    const ScaleGraduation *graduation = GraduationOf(items.ItemGraduation[slot]);
    const std::optional<QPointF> tip = NeedleTip(centre, items, slot);
    surface.SetFontSize(ReadingPoints);
    switch (items.ItemDisplayKind[slot]) {
    case ReadingOnly:
        rt::PrintAt(surface, centre + ReadingOffset, SheetReading(weight));
        break;
    case NeedleOnly:
        DrawNeedle(surface, centre, tip, graduation);
        surface.SetFontSize(ReadingPoints);
        rt::PrintAt(surface, centre + ReadingOffset, ReadingBlank);
        break;
    case NeedleAndReading:
        rt::PrintAt(surface, centre + ReadingOffset, SheetReading(weight));
        DrawNeedle(surface, centre, tip, graduation);
        break;
    default:
        break;
    }
}

} // namespace

QPointF SheetDialCentre(int dial) { return SixUpCellCorner(dial) + CentreInCell; }

void DrawWeighingScaleSheet(rt::Surface &surface, const WeighingScaleSheetInput &input)
{
    const WeightRegistrations &items = input.registrations;
    rt::FitLayoutToPrintableArea(surface, QSizeF(0, LayoutHeight));
    rt::PrintNameBox(surface, input.paperWidth);
    DrawTitle(surface, input.title);
    rt::PupilNameField(surface, 5000, 400);
    ForEveryDial([&](int dial) {
        const QPointF centre = SheetDialCentre(dial);
        DrawRimAndCentre(surface, centre);
        if (const ScaleGraduation *graduation = GraduationOf(items.ItemGraduation[dial]))
            DrawCaption(surface, centre, *graduation, NeedleTip(centre, items, dial));
    });
    ForEveryDial([&](int dial) { DrawTicks(surface, SheetDialCentre(dial)); });
    ForEveryDial([&](int dial) {
        if (const ScaleGraduation *graduation = GraduationOf(items.ItemGraduation[dial]))
            DrawNumerals(surface, SheetDialCentre(dial), *graduation);
    });
    for (int slot = 0; slot < std::min(items.Count(), DialsPerSheet); ++slot)
        DrawRegisteredWeight(surface, SheetDialCentre(slot), items, slot);
    surface.SetDrawWidth(1);
    rt::MakerFooter(surface, surface.ScaleWidth() - 1300, 16000, rt::FooterForm::TwoBlanksAfter, 10);
}

} // namespace measuring
