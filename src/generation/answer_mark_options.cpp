/*
 * Builds the frame of seven answer-mark option buttons on the host's client area and recolours the
 * host's twelve row labels whenever an option is clicked. A pattern number is the key for each
 * option: it indexes Designs for the caption and grid place, maps to the AnswerMarkOption one
 * above it, and gives the option's slot in OptionsInPatternOrder. All three must therefore stay in
 * the same order. MarkAnswers reads the host's two lists and the problem list's top row, has
 * gen::MarkAnswers compute the colours, and writes them back through the host's row labels.
 */
#include "generation/answer_mark_options.h"

#include "common/colors.h"
#include "common/list_rows.h"

namespace {

// Pattern number n is the option n + 1 of gen::AnswerMarkOption.
gen::AnswerMarkOption OptionOfPatternNumber(int number)
{
    // AnswerMarkOption::None comes first in the enum, so pattern 0 becomes Negative. For example,
    // pattern 6 becomes value 7, SixOrMore.
    return static_cast<gen::AnswerMarkOption>(number + 1);
}

// The column and row place an option in a three-column grid inside Frame8.
struct OptionDesign {
    const char *caption;
    int column;
    int row;
};

// Captions and places in the frame, in pattern-number order.
constexpr std::array<OptionDesign, 7> Designs{{
    {"★マイナス", 0, 0},
    {"★重複", 1, 0},
    {"★２桁", 2, 0},
    {"★３桁", 0, 1},
    {"★４桁", 1, 1},
    {"★５桁", 2, 1},
    {"★６桁以上", 0, 2},
}};

} // namespace

AnswerMarkOptions::AnswerMarkOptions(AnswerMarksHost &window, QWidget *client)
    : m_window(window), m_widgets(client)
{
    Frame8 = rt::PlaceControl<rt::Frame>(client, QStringLiteral("答えの表示オプション"), 120, 4440, 3495, 975);
    Option18 = CreateOption(0);
    Option10 = CreateOption(1);
    Option19 = CreateOption(2);
    Option21 = CreateOption(3);
    Option20 = CreateOption(4);
    Option17 = CreateOption(5);
    Option27 = CreateOption(6);
    Option18->setValue(true); // before the handlers are wired: the design state
    m_widgets.takeNewWidgets();
    // Every option recolours the labels on its own click. The connections go through m_widgets'
    // receiver.
    for (rt::OptionButton *option : OptionsInPatternOrder())
        option->Click.connect(m_widgets.receiver(), [this] { MarkAnswers(); });
}

// The option of a pattern number, its caption drawn in the colour it marks with.
rt::OptionButton *AnswerMarkOptions::CreateOption(int number) const
{
    const OptionDesign &design = Designs[number];
    auto *option = new rt::OptionButton(Frame8, QString::fromUtf8(design.caption));
    // The first column is wider: it holds the longest captions.
    constexpr int Lefts[] = {120, 1380, 2400};
    constexpr int Widths[] = {1260, 1020, 1020};
    // For Option27 (pattern 6, column 0, row 2): left 120, top 240 + 480 = 720, width 1260, height
    // 240.
    option->Move(Lefts[design.column], 240 + 240 * design.row, Widths[design.column], 240);
    // Drawing the caption in its own mark colour makes the frame serve as the key to the label
    // colours.
    option->setForeColor(rt::FromVbColor(gen::MarkColour(OptionOfPatternNumber(number))));
    return option;
}

void AnswerMarkOptions::MarkAnswers()
{
    const rt::ListBox &problems = m_window.ProblemList();
    // The fraction flag is passed on so that negative answers in a fraction set are judged on the
    // whole line's text.
    const gen::AnswerMarkSettings settings{Selected(), m_window.FractionMode()};
    ShowRowLabelColours(
        gen::MarkAnswers(settings, RowsOf(problems), RowsOf(m_window.AnswerList()), problems.TopIndex()));
}

void AnswerMarkOptions::ShowRowLabelColours(const gen::RowLabelColours &colours)
{
    // The colours array has exactly RowLabelsInView entries, so labels 0 to 11 are each set once,
    // including back to black.
    for (int i = 0; i < gen::RowLabelsInView; ++i)
        m_window.RowLabel(i).setForeColor(rt::FromVbColor(colours[i]));
}

gen::AnswerMarkOption AnswerMarkOptions::Selected() const
{
    const std::optional<int> number = SelectedPatternNumber();
    return number ? OptionOfPatternNumber(*number) : gen::AnswerMarkOption::None;
}

void AnswerMarkOptions::SelectByPatternNumber(int number)
{
    // A number outside 0 to 6 is ignored, and the current selection stays.
    if (number >= 0 && number < OptionCount)
        OptionsInPatternOrder()[number]->setValue(true);
}

std::optional<int> AnswerMarkOptions::SelectedPatternNumber() const
{
    const auto options = OptionsInPatternOrder();
    // The first selected option in pattern order wins.
    for (int number = 0; number < OptionCount; ++number) {
        if (options[number]->Value())
            return number;
    }
    return std::nullopt;
}

std::array<rt::OptionButton *, AnswerMarkOptions::OptionCount> AnswerMarkOptions::OptionsInPatternOrder() const
{
    return {Option18, Option10, Option19, Option21, Option20, Option17, Option27};
}
