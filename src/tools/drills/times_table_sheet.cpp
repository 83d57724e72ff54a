#include "tools/drills/times_table_sheet.h"

#include "common/fit_to_room.h"
#include "common/sheet_helpers.h"
#include "tools/drills/times_table.h"

#include <algorithm>
#include <limits>

namespace drills {

namespace {

constexpr double SetUpFontPoints = 30;
constexpr int RuleWidthPixels = 3;
constexpr double RuleY = 1200;
constexpr double RuleLeft = 200;
constexpr double RuleRightMargin = 600;
constexpr double TitleAt = 230;
constexpr double TitlePoints = 20;
constexpr double FirstSlotTop = 2000;
constexpr double ColumnPitch = 5500;
constexpr double NumberLeft = 200;
constexpr double NumberPoints = 15;
constexpr double TextLeft = 700;
constexpr double TextPoints = 30;
// A slot's text ends this far before the next column's number.
constexpr double TextRightGap = 200;
const QString ProblemBoxName = QStringLiteral("問題");
constexpr double FooterLeft = 9500;
constexpr double FooterTop = 16000;

QString SlotText(const TimesTableSheetInput &input, TimesTablePage page, int slot)
{
    const QString &problem = input.problems.at(slot);
    return page == TimesTablePage::Problems ? problem : AnswerLine(problem);
}

QString SlotNumber(int slot) { return QStringLiteral("(%1)").arg(slot + 1); }

// Where the slots' texts begin in a column: at their place, or, where the widest slot number
// ("(10)" and on) would run into it, after that number with the gap the layout leaves after
// "(1)"; the same for every slot, so that the problems align.
double TextIndent(rt::Surface &surface, int limit)
{
    surface.SetFontSize(NumberPoints);
    const double gap = TextLeft - NumberLeft - surface.TextWidth(SlotNumber(0));
    return std::max(TextLeft, NumberLeft + surface.TextWidth(SlotNumber(limit - 1)) + gap);
}

// A fill-in answer of two-digit operands ("１２×１７＝２０４") is wider than its slot at
// 30 points: it is printed smaller, so that it neither runs into the next column nor off
// the page.
double TextPointsToFit(rt::Surface &surface, const QString &text, double indent)
{
    const double room = ColumnPitch - (indent - NumberLeft) - TextRightGap;
    return rt::LegibleSizeToFit(surface, text, TextPoints, QSizeF(room, std::numeric_limits<double>::max()),
                                ProblemBoxName);
}

void DrawSlots(rt::Surface &surface, const TimesTableSheetInput &input, TimesTablePage page)
{
    const double indent = TextIndent(surface, input.limit);
    for (int slot = 0; slot < input.limit; ++slot) {
        const double y = TimesTableSlotTop(input.limit, slot / 2);
        const double columnLeft = ColumnPitch * (slot % 2);
        rt::PrintAt(surface, QPointF(NumberLeft + columnLeft, y), NumberPoints, SlotNumber(slot));
        if (slot >= input.problems.size())
            continue;
        const QString text = SlotText(input, page, slot);
        rt::PrintAt(surface, QPointF(indent + columnLeft, y), TextPointsToFit(surface, text, indent), text);
    }
}

} // namespace

double TimesTableSlotTop(int limit, int row)
{
    const double pitch = limit == SmallProblemLimit ? 1350 : 950;
    return FirstSlotTop + pitch * row;
}

void DrawTimesTablePage(rt::Surface &surface, const TimesTableSheetInput &input, TimesTablePage page)
{
    surface.SetDrawWidth(RuleWidthPixels);
    surface.Line(surface.ScaleWidth() - RuleRightMargin, RuleY, RuleLeft, RuleY);
    const QString title = page == TimesTablePage::Problems ? input.title : input.title + AnswerTitleSuffix;
    // The answer page's title is longer by its suffix: it, too, ends by the rule's right end.
    rt::PrintInRoom(surface, {TitleAt, TitleAt}, title, TitlePoints, surface.ScaleWidth() - RuleRightMargin,
                    rt::TitleBoxName);
    DrawSlots(surface, input, page);
    rt::MakerFooter(surface, FooterLeft, FooterTop, rt::FooterForm::TwoBlanksAfter);
}

void DrawTimesTableSheet(rt::Printer &printer, const TimesTableSheetInput &input)
{
    rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleTwips, RuleWidthPixels);
    printer.SetFontSize(SetUpFontPoints);
    DrawTimesTablePage(printer, input, TimesTablePage::Problems);
    if (!input.answerPage)
        return;
    printer.NewPage();
    DrawTimesTablePage(printer, input, TimesTablePage::Answers);
}

} // namespace drills
