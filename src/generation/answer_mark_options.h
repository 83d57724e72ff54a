#pragma once
// The seven answer-mark options of "答えの表示オプション" (Frame8) and the marking
// of the row labels Label2(0..11) beside the problem lists. The main window
// creates Frame8, the lists and the row labels; this class fills the frame.

#include "common/controls.h"
#include "generation/answer_marks.h"

#include <QObject>
#include <array>
#include <functional>
#include <optional>

// What the answer marks need of the window they sit in.
struct AnswerMarkLinks {
    rt::Frame *Frame8 = nullptr;                 // "答えの表示オプション"
    rt::ListBox *List1 = nullptr;                // problems
    rt::ListBox *List2 = nullptr;                // answers
    rt::ControlArray<rt::Label> *Label2 = nullptr; // the row labels 0..11
    std::function<bool()> FractionMode;          // a fraction set is shown
};

class AnswerMarkOptions : public QObject {
public:
    // Builds the options as designed (Option18 selected); runs no handler.
    explicit AnswerMarkOptions(AnswerMarkLinks links, QObject *parent = nullptr);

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

    AnswerMarkLinks m_links;
};
