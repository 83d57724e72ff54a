#include "worksheet/list_sheet.h"

#include "common/fit_to_room.h"
#include "common/largest_fitting_size.h"
#include "common/sheet_helpers.h"
#include "worksheet/sheet_texts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace worksheet {

namespace {

constexpr double TitleFontSize = 20;
constexpr double AnswerListFontSize = 30;
constexpr int AnswerListRows = 12;
constexpr double CornerTextLeft = 9500;
// The strip's type goes down in quarter points when its answers are long.
constexpr double StripSizeStep = 0.25;
// Between a text and whatever stands after it on its line.
constexpr double TextGap = 100;

const QString ProblemBoxName = QStringLiteral("問題");
const QString AnswerBoxName = QStringLiteral("答え");

// An outline box whatever fill the surface was left with; the fill comes back after.
void OutlineBox(rt::Surface &surface, double x1, double y1, double x2, double y2)
{
    const int fillStyle = surface.FillStyle();
    surface.SetFillStyle(rt::FillTransparent);
    surface.Line(x1, y1, x2, y2, std::nullopt, rt::LineBox::Box);
    surface.SetFillStyle(fillStyle);
}

// A problem ends before the next column's number, the last column's by the printable area's edge.
double ProblemRight(const rt::Surface &surface, const ListLayout &layout, size_t column)
{
    if (column + 1 < layout.columns.size())
        return layout.columns[column + 1].numberX - TextGap;
    return rt::PrintableArea(surface).right();
}

// The strip's entries in order, up to the first empty or missing answer.
QStringList StripEntries(const StripLayout &layout, const QStringList &answers)
{
    QStringList entries;
    for (int index = 0; index < layout.answers; ++index) {
        const std::optional<QString> entry = AnswerStripEntry(index + 1, answers.value(index));
        if (!entry)
            break;
        entries << *entry;
    }
    return entries;
}

double WidestEntry(rt::Surface &surface, const QStringList &entries, double size)
{
    surface.SetFontSize(size);
    double widest = 0;
    for (const QString &entry : entries)
        widest = std::max(widest, surface.TextWidth(entry));
    return widest;
}

struct FittedStrip {
    StripLayout layout;
    double fontSize = StripFontSize;
};

// Whether `lines` lines of the strip, the last one whole, stand above the printable area's foot.
bool LinesFit(rt::Surface &surface, const StripLayout &layout, int lines, double linePitch)
{
    return layout.top + linePitch * (lines - 1) + surface.TextHeight(QStringLiteral("0")) <= rt::PrintableArea(surface).bottom();
}

// The strip as laid out when every entry fits its place at the strip's size. Otherwise (long
// answers such as decimal quotients) the largest size, down to the legible floor, at which the
// entries, in equal places across the printable width and in lines closer by the same measure,
// all fit the page below the strip's top. Refused when none does.
FittedStrip FitStrip(rt::Surface &surface, const StripLayout &layout, const QStringList &entries)
{
    const double right = rt::PrintableArea(surface).right();
    const int laidOutLines = (static_cast<int>(entries.size()) + layout.perLine - 1) / layout.perLine;
    const double widest = WidestEntry(surface, entries, StripFontSize);
    if (widest <= layout.xPitch && layout.left + layout.xPitch * (layout.perLine - 1) + widest <= right &&
        LinesFit(surface, layout, laidOutLines, layout.linePitch))
        return {layout, StripFontSize};
    const auto fittedAt = [&](double size) -> std::optional<FittedStrip> {
        const int perLine = std::min(layout.answers, static_cast<int>((right - layout.left) / WidestEntry(surface, entries, size)));
        if (perLine < 1)
            return std::nullopt;
        const int lines = (static_cast<int>(entries.size()) + perLine - 1) / perLine;
        const double linePitch = std::max(layout.linePitch * size / StripFontSize, surface.TextHeight(QStringLiteral("0")));
        if (!LinesFit(surface, layout, lines, linePitch))
            return std::nullopt;
        return FittedStrip{{layout.answers, perLine, layout.left, (right - layout.left) / perLine, layout.top, linePitch}, size};
    };
    const double size = rt::LargestFittingSize(StripFontSize, rt::LegibleFloorPoints, StripSizeStep,
                                               [&](double points) { return fittedAt(points).has_value(); });
    if (const std::optional<FittedStrip> strip = fittedAt(size))
        return *strip;
    throw rt::IllegibleTextError(AnswerBoxName);
}

} // namespace

void DrawPageFrame(rt::Surface &surface, const QString &title)
{
    rt::MakerFooter(surface, CornerTextLeft, 100, rt::FooterForm::TwoBlanksAfter, 10);
    surface.SetDrawWidth(5);
    const double width = surface.ScaleWidth();
    OutlineBox(surface, width - 200, 1200, 200, 1300);
    OutlineBox(surface, width - 190, 1210, 210, 1310);
    // The title (with its name field) ends before the workshop name in the corner.
    rt::PrintInRoom(surface, {230, 230}, title, TitleFontSize, CornerTextLeft - TextGap, rt::TitleBoxName);
    surface.SetDrawWidth(3);
}

ListLayout ListLayoutOf(gen::CountChoice count, double pageWidth)
{
    switch (count) {
    case gen::CountChoice::Twelve:
    case gen::CountChoice::Written:
        return {{{500, 1100}}, 12, 2000, 2000, 1200, 30};
    case gen::CountChoice::TwentyFour:
        return {{{500, 1100}, {pageWidth / 2 + 500, pageWidth / 2 + 1100}}, 12, 1700, 1700, 1100, 25};
    case gen::CountChoice::ThirtySix:
        return {{{500, 1100}, {pageWidth / 3 + 300, pageWidth / 3 + 900}, {2 * pageWidth / 3 + 300, 2 * pageWidth / 3 + 900}},
                12, 1700, 1600, 1100, 25};
    case gen::CountChoice::None:
        break;
    }
    return {};
}

void DrawProblemList(rt::Surface &surface, const ListLayout &layout, const QStringList &problems)
{
    const int columns = static_cast<int>(layout.columns.size());
    const auto placeOf = [&](int row, int column) {
        return QPointF(layout.columns[column].problemX, layout.problemTop + layout.rowPitch * row);
    };
    // A row of problems across the columns is one set: it takes the size the longest of them needs.
    std::vector<double> rowSizes;
    for (int row = 0; row < layout.rows; ++row) {
        std::vector<rt::TextInRow> texts;
        for (int column = 0; column < columns; ++column)
            texts.push_back({placeOf(row, column), problems.value(columns * row + column), ProblemRight(surface, layout, column)});
        rowSizes.push_back(rt::LegibleRowSize(surface, texts, layout.problemFontSize, ProblemBoxName));
    }
    for (int column = 0; column < columns; ++column) {
        const ListColumn &at = layout.columns[column];
        for (int row = 0; row < layout.rows; ++row) {
            const int number = columns * row + column + 1;
            rt::PrintAt(surface, QPointF(at.numberX, layout.numberTop + layout.rowPitch * row), ProblemNumberFontSize,
                        ProblemNumber(number));
            rt::PrintAt(surface, placeOf(row, column), rowSizes[size_t(row)], problems.value(number - 1));
        }
    }
}

std::optional<StripLayout> ListStripOf(gen::CountChoice count)
{
    switch (count) {
    case gen::CountChoice::Twelve:
    case gen::CountChoice::Written:
        // Below problem 12, whose line (Y 15200, 30 points) ends near Y 15860, and above
        // the foot of the printable area (Y 16358): a pupil sees no answer beside the
        // problems, and cutting the strip off leaves every problem whole.
        return StripLayout{12, 6, 200, 1200, 15880, 240};
    case gen::CountChoice::TwentyFour:
        return StripLayout{24, 8};
    case gen::CountChoice::ThirtySix:
        return StripLayout{36, 9};
    case gen::CountChoice::None:
        break;
    }
    return std::nullopt;
}

bool DrawAnswerStrip(rt::Surface &surface, const StripLayout &layout, const QStringList &answers)
{
    const QStringList entries = StripEntries(layout, answers);
    const FittedStrip strip = entries.isEmpty() ? FittedStrip{layout} : FitStrip(surface, layout, entries);
    surface.SetFontSize(strip.fontSize);
    for (int index = 0; index < entries.size(); ++index) {
        const int line = index / strip.layout.perLine;
        const int place = index % strip.layout.perLine;
        rt::PrintAt(surface, QPointF(strip.layout.left + strip.layout.xPitch * place, strip.layout.top + strip.layout.linePitch * line),
                entries[index]);
    }
    return entries.size() == layout.answers;
}

bool DrawAnswerList(rt::Surface &surface, const QStringList &answers)
{
    for (int index = 0; index < AnswerListRows; ++index) {
        const double y = 2000 + 1200 * index;
        rt::PrintAt(surface, QPointF(500, y), ProblemNumberFontSize, ProblemNumber(index + 1));
        const std::optional<QString> answer = PrintedAnswer(answers.value(index));
        if (!answer)
            return false;
        rt::PrintInRoom(surface, {1500, y}, *answer, AnswerListFontSize, rt::PrintableArea(surface).right(), AnswerBoxName);
    }
    return true;
}

} // namespace worksheet
