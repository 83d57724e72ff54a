#include "worksheet/list_sheet.h"

#include "common/sheet_helpers.h"
#include "worksheet/sheet_texts.h"

namespace worksheet {

namespace {

constexpr double TitleFontSize = 20;
constexpr double AnswerListFontSize = 30;
constexpr int AnswerListRows = 12;

void PrintAt(rt::Surface &surface, double x, double y, const QString &text)
{
    surface.SetCurrentX(x);
    surface.SetCurrentY(y);
    surface.Print(text);
}

void PrintAt(rt::Surface &surface, double x, double y, double fontSize, const QString &text)
{
    surface.SetFontSize(fontSize);
    PrintAt(surface, x, y, text);
}

// An outline box whatever fill the surface was left with; the fill comes back after.
void OutlineBox(rt::Surface &surface, double x1, double y1, double x2, double y2)
{
    const int fillStyle = surface.FillStyle();
    surface.SetFillStyle(rt::FillTransparent);
    surface.Line(x1, y1, x2, y2, std::nullopt, rt::LineBox::Box);
    surface.SetFillStyle(fillStyle);
}

} // namespace

void DrawPageFrame(rt::Surface &surface, const QString &title)
{
    rt::MakerFooter(surface, 9500, 100, rt::FooterForm::TwoBlanksAfter, 10);
    surface.SetDrawWidth(5);
    const double width = surface.ScaleWidth();
    OutlineBox(surface, width - 200, 1200, 200, 1300);
    OutlineBox(surface, width - 190, 1210, 210, 1310);
    PrintAt(surface, 230, 230, TitleFontSize, title);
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
    for (int column = 0; column < columns; ++column) {
        const ListColumn &at = layout.columns[column];
        for (int row = 0; row < layout.rows; ++row) {
            const int number = columns * row + column + 1;
            PrintAt(surface, at.numberX, layout.numberTop + layout.rowPitch * row, ProblemNumberFontSize,
                    ProblemNumber(number));
            PrintAt(surface, at.problemX, layout.problemTop + layout.rowPitch * row, layout.problemFontSize,
                    problems.value(number - 1));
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
    surface.SetFontSize(StripFontSize);
    for (int index = 0; index < layout.answers; ++index) {
        const std::optional<QString> entry = AnswerStripEntry(index + 1, answers.value(index));
        if (!entry)
            return false;
        const int line = index / layout.perLine;
        const int place = index % layout.perLine;
        PrintAt(surface, layout.left + layout.xPitch * place, layout.top + layout.linePitch * line, *entry);
    }
    return true;
}

bool DrawAnswerList(rt::Surface &surface, const QStringList &answers)
{
    for (int index = 0; index < AnswerListRows; ++index) {
        const double y = 2000 + 1200 * index;
        PrintAt(surface, 500, y, ProblemNumberFontSize, ProblemNumber(index + 1));
        const std::optional<QString> answer = PrintedAnswer(answers.value(index));
        if (!answer)
            return false;
        PrintAt(surface, 1500, y, AnswerListFontSize, *answer);
    }
    return true;
}

} // namespace worksheet
