#pragma once
// The problem count, the print style, the grid of the written-calculation sheet and the
// switch between the whole-number and the fraction conditions, beside the main window's
// problem lists. Generation reads the count, printing reads the layout and the grid.
//
// The class builds its controls into the frames the main window made and wires their
// handlers; what it touches of the condition panel and of the main window goes through
// CountPrintHost.

#include "generation/count_print_choices.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <vector>

class QWidget;
struct PanelFrames;

namespace rt {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class Label;
class OptionButton;
} // namespace rt

namespace gen {

// ---- What the options need of the main window and the other panels

class CountPrintHost {
public:
    virtual ~CountPrintHost() = default;

    virtual bool FractionMode() const { return false; }
    virtual void SetFractionMode(bool on) { (void)on; }
    // Status-bar panel 1..5.
    virtual void SetStatusPanel(int panel, const QString &text) { (void)panel; (void)text; }
    // Empties the problem list List1 and the answer list List2.
    virtual void ClearLists() {}

    // Option18 "★マイナス" and Option10 "★重複" of the answer marks.
    virtual rt::OptionButton *NegativeMarkOption() { return nullptr; }
    virtual rt::OptionButton *DuplicateMarkOption() { return nullptr; }
    // Label2(index), index 0..11.
    virtual rt::Label *RowLabel(int index) { (void)index; return nullptr; }

    // Shown with the whole-number conditions, hidden with the fraction ones: Label7,
    // Label11, Combo1 .. Combo9, Command4, Label24 (the frames come from PanelFrames).
    virtual std::vector<QWidget *> IntegerConditionControls() { return {}; }
    // The reverse: shows or hides Combo51(0..4), Combo53(0..4), Combo52, Line51, Line52.
    virtual void SetFractionControlsShown(bool shown) { (void)shown; }
    // Combo51(0..4) and Combo53(0..4), the fraction digit combos, take this back colour.
    virtual void SetFractionDigitComboBackColor(const QColor &color) { (void)color; }
    // Frame4, the registration frame.
    virtual rt::Frame *RegistrationFrame() { return nullptr; }
    // Combo11(0..2), the carry choices.
    virtual std::vector<rt::ComboBox *> CarryCombos() { return {}; }
    // Check6 and Check7 ("１を除く").
    virtual std::vector<rt::CheckBox *> ExcludeOneChecks() { return {}; }
    // Label28, the hint on the digit settings.
    virtual rt::Label *DigitHintLabel() { return nullptr; }
    // Option53 "固定" is selected.
    virtual bool FixedDigitsSelected() const { return false; }
};

// ---- The controls and their handlers

class CountPrintOptions : public QObject {
    Q_OBJECT
public:
    // Builds the count options into Frame10, the grid options into Frame1 and Command8
    // on the client area, as at start: "筆算" and "４×３マス" selected, "分数へ→".
    // Combo10 is the main window's print-style combo ("筆算用印刷" and its list), whose
    // handlers are wired here. Building runs no handler.
    CountPrintOptions(CountPrintHost &host, const PanelFrames &frames, rt::ComboBox &printStyle,
                      QObject *parent = nullptr);

    void ShowIntegerPanel();
    void ShowFractionPanel();
    void EnableGridOptions();
    void DisableGridOptions();

    CountChoice SelectedCount() const;
    GridChoice SelectedGrid() const;
    // The count option or grid option for a choice (nullptr for None).
    rt::OptionButton *CountOption(CountChoice choice) const;
    rt::OptionButton *GridOption(GridChoice choice) const;

    // ---- Controls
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
    void SwitchToFractionConditions();
    void SwitchToIntegerConditions();
    std::vector<rt::OptionButton *> GridOptions() const;

    CountPrintHost &m_host;
    QWidget *m_client = nullptr;
    rt::Frame *m_frame1 = nullptr;
    rt::Frame *m_frame10 = nullptr;
    rt::Frame *m_frame2 = nullptr;
    rt::Frame *m_frame3 = nullptr;
    std::vector<rt::Frame *> m_integerFrames;  // Frame5, Frame6, Frame7, Frame9
    std::vector<rt::Frame *> m_fractionFrames; // Frame51
    rt::Frame *m_frame52 = nullptr;
};

} // namespace gen
