#pragma once
// The problem count, the print style, the grid of the written-calculation sheet and the
// switch between the whole-number and the fraction conditions, beside the main window's
// problem lists. Generation reads the count, printing reads the layout and the grid.
//
// The class builds its frames and controls on the main window's client area and wires
// their handlers; it works on the condition panel, the unit controls, the fraction panel
// and the answer marks directly, and on the main window through CountPrintHost.

#include "generation/count_print_choices.h"

#include "common/panel_widgets.h"

#include <QString>
#include <vector>

class QWidget;
class AnswerMarkOptions;
class ConditionPanel;
class FractionPanel;
class UnitControls;

namespace rt {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class Label;
class OptionButton;
} // namespace rt

namespace gen {

// ---- What the options need of the main window

class CountPrintHost {
public:
    virtual ~CountPrintHost() = default;

    virtual bool FractionMode() const = 0;
    virtual void SetFractionMode(bool on) = 0;
    // Status-bar panel 1..5.
    virtual void SetStatusPanel(int panel, const QString &text) = 0;
    // Empties the problem list List1 and the answer list List2.
    virtual void ClearLists() = 0;
    // Label2(index), index 0..11.
    virtual rt::Label &RowLabel(int index) = 0;
    // Frame4, the registration frame.
    virtual rt::Frame &RegistrationFrame() = 0;
};

// ---- The controls and their handlers

class CountPrintOptions {
public:
    // Builds the count options in Frame10, the grid options in Frame1 and Command8 on
    // the client area, as at start: "筆算" and "４×３マス" selected, "分数へ→".
    // Combo10 is the main window's print-style combo ("筆算用印刷" and its list), whose
    // handlers are wired here. Building runs no handler. The widgets go with the options.
    CountPrintOptions(CountPrintHost &window, QWidget *client, rt::ComboBox &printStyle, ConditionPanel &conditions,
                      UnitControls &units, FractionPanel &fractions, AnswerMarkOptions &marks);
    CountPrintOptions(const CountPrintOptions &) = delete;
    CountPrintOptions &operator=(const CountPrintOptions &) = delete;

    void ShowIntegerPanel();
    void ShowFractionPanel();
    void EnableGridOptions();
    void DisableGridOptions();

    CountChoice SelectedCount() const;
    GridChoice SelectedGrid() const;
    // The count option or grid option for a choice (nullptr for None).
    rt::OptionButton *CountOption(CountChoice choice) const;
    rt::OptionButton *GridOption(GridChoice choice) const;

    // ---- Frames and controls
    rt::Frame *Frame1 = nullptr;          // "筆算用マス目"
    rt::Frame *Frame10 = nullptr;         // "暗算／筆算"
    rt::OptionButton *Option22 = nullptr; // "12問"
    rt::OptionButton *Option23 = nullptr; // "24問"
    rt::OptionButton *Option24 = nullptr; // "36問"
    rt::OptionButton *Option25 = nullptr; // "筆算"
    rt::OptionButton *Option3 = nullptr;  // "４×３マス"
    rt::OptionButton *Option4 = nullptr;  // "６×６マス"
    rt::OptionButton *Option5 = nullptr;  // "８×８マス"
    rt::OptionButton *Option8 = nullptr;  // "タテ線のみ"
    rt::OptionButton *Option9 = nullptr;  // "な　し"
    rt::ComboBox *Combo10 = nullptr;      // print style (the main window's)
    rt::CommandButton *Command8 = nullptr; // "分数へ→" / "←整数へ"

    // ---- Members of the main window kept here
    short LastProblemIndex = 11; // 11, 23 or 35
    short PrintLayout = LayoutNone;

private:
    void CreateCountOptions();
    void CreateGridOptions();
    void CreateSwitchButton();
    void WireHandlers();

    // Handlers
    void CountOption_Click(CountChoice choice);
    void GridOption_Click(rt::OptionButton &option);
    void Option4_Click();
    void Combo10_Change();
    void Combo10_Click();
    void Command8_Click();

    // Pieces of the handlers
    void SetDuplicateMarkAllowed(bool allowed);
    void SelectNegativeMark();
    void ResetRowLabels();
    void SetGridOptionsEnabled(bool enabled);
    void ShowSelectedGridCaption();
    void ShowConditionsOf(bool fractions);
    void SwitchToFractionConditions();
    void SwitchToIntegerConditions();
    std::vector<rt::OptionButton *> GridOptions() const;
    // Shown with the whole-number conditions, hidden with the fraction ones.
    std::vector<QWidget *> IntegerConditionControls() const;
    std::vector<rt::ComboBox *> CarryCombos() const;

    CountPrintHost &m_host;
    QWidget *m_client;
    ConditionPanel &m_conditions;
    UnitControls &m_units;
    FractionPanel &m_fractions;
    AnswerMarkOptions &m_marks;
    rt::PanelWidgets m_widgets; // last: the widgets go before the members above
};

} // namespace gen
