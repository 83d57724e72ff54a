#pragma once
// The seven answer-mark options of "答えの表示オプション" (Frame8) and the marking
// of the row labels Label2(0..11) beside the main window's problem lists.

#include "common/controls.h"
#include "common/panel_widgets.h"
#include "generation/answer_marks.h"

#include <array>
#include <optional>

// What the answer marks need of the main window: the lists they judge and the row
// labels they colour.
class AnswerMarksHost {
public:
    virtual ~AnswerMarksHost() = default;
    // A fraction set is shown.
    virtual bool FractionMode() const = 0;
    virtual rt::ListBox &ProblemList() = 0; // List1
    virtual rt::ListBox &AnswerList() = 0;  // List2
    // Label2(index), index 0..11.
    virtual rt::Label &RowLabel(int index) = 0;
};

class AnswerMarkOptions {
public:
    // Builds Frame8 and its options on the main window's client area as designed
    // (Option18 selected); runs no handler. The widgets go with the options.
    AnswerMarkOptions(AnswerMarksHost &window, QWidget *client);
    AnswerMarkOptions(const AnswerMarkOptions &) = delete;
    AnswerMarkOptions &operator=(const AnswerMarkOptions &) = delete;

    // Recolours the row labels for the rows in view: the answers from List1's
    // actual top row on, the duplicates among the first twelve problems.
    void MarkAnswers();
    void ShowRowLabelColours(const gen::RowLabelColours &colours);

    // The option selected now (None when none is).
    gen::AnswerMarkOption Selected() const;

    // A pattern stores the option as 0 "★マイナス", 1 "★重複", 2 "★２桁", 3 "★３桁",
    // 4 "★４桁", 5 "★５桁", 6 "★６桁以上". Selecting by another number selects nothing.
    void SelectByPatternNumber(int number);
    // Empty when no option is selected.
    std::optional<int> SelectedPatternNumber() const;

    rt::Frame *Frame8 = nullptr;          // "答えの表示オプション"
    rt::OptionButton *Option18 = nullptr; // "★マイナス"
    rt::OptionButton *Option10 = nullptr; // "★重複"
    rt::OptionButton *Option19 = nullptr; // "★２桁"
    rt::OptionButton *Option21 = nullptr; // "★３桁"
    rt::OptionButton *Option20 = nullptr; // "★４桁"
    rt::OptionButton *Option17 = nullptr; // "★５桁"
    rt::OptionButton *Option27 = nullptr; // "★６桁以上"

private:
    static constexpr int OptionCount = 7;

    // The options in pattern-number order.
    std::array<rt::OptionButton *, OptionCount> OptionsInPatternOrder() const;
    rt::OptionButton *CreateOption(int number) const;

    AnswerMarksHost &m_window;
    rt::PanelWidgets m_widgets; // last: the widgets go before the members above
};
