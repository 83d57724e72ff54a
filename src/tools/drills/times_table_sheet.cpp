#include "tools/drills/times_table_sheet.h"

#include "common/fit_to_room.h"
#include "common/sheet_helpers.h"
#include "tools/drills/times_table.h"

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
// The room of a slot's text: up to the next column's number, 200 twips short of it.
constexpr double TextRoom = ColumnPitch - (TextLeft - NumberLeft) - 200;
const QString ProblemBoxName = QStringLiteral("問題");
constexpr double FooterLeft = 9500;
constexpr double FooterTop = 16000;

void PrintAt(rt::Surface &surface, double x, double y, double points, const QString &text)
{
    surface.SetFontSize(points);
    surface.SetCurrentX(x);
    surface.SetCurrentY(y);
    surface.Print(text);
}

QString SlotText(const TimesTableSheetInput &input, TimesTablePage page, int slot)
{
    const QString &problem = input.problems.at(slot);
    return page == TimesTablePage::Problems ? problem : AnswerLine(problem);
}

// A fill-in answer of two-digit operands ("１２×１７＝２０４") is wider than its slot at
// 30 points: it is printed smaller, so that it neither runs into the next column nor off
// the page.
double TextPointsToFit(rt::Surface &surface, const QString &text)
{
    return rt::LegibleSizeToFit(surface, text, TextPoints, QSizeF(TextRoom, std::numeric_limits<double>::max()),
                                ProblemBoxName);
}

void DrawSlots(rt::Surface &surface, const TimesTableSheetInput &input, TimesTablePage page)
{
    for (int slot = 0; slot < input.limit; ++slot) {
        const double y = TimesTableSlotTop(input.limit, slot / 2);
        const double columnLeft = ColumnPitch * (slot % 2);
        PrintAt(surface, NumberLeft + columnLeft, y, NumberPoints, QStringLiteral("(%1)").arg(slot + 1));
        if (slot >= input.problems.size())
            continue;
        const QString text = SlotText(input, page, slot);
        PrintAt(surface, TextLeft + columnLeft, y, TextPointsToFit(surface, text), text);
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
