/*
 * Builds the count, grid and print-style controls and keeps them in step with each other and with
 * the status bar. A count click applies one fixed CountEffect row, writing the print style into
 * Combo10 silently before touching lists, marks, LastProblemIndex, PrintLayout, grid enabling and
 * row labels. Clicking Combo10 sets PrintLayout and enables or disables the grid options. Changing
 * Combo10 selects a count option. Command8 toggles between the whole-number and the fraction
 * condition controls, taking its direction from the host's FractionMode. It also moves the
 * registration frame, Frame52 and Label28 to fit each layout.
 */
#include "generation/count_print_options.h"

#include "common/colors.h"
#include "common/controls.h"
#include "common/numbers.h"
#include "generation/answer_mark_options.h"
#include "generation/condition_panel.h"
#include "generation/fraction_panel.h"
#include "generation/unit_controls.h"

#include <array>

namespace gen {

namespace {

// Status-bar panel numbers passed to CountPrintHost::SetStatusPanel.
constexpr int GridPanel = 2;
constexpr int CountPanel = 3;
constexpr int PrintStylePanel = 4;
constexpr int LabelsBesideLists = 12; // Label2(0..11)

const QString ToFractionCaption = QStringLiteral("分数へ→");
const QString ToIntegerCaption = QStringLiteral("←整数へ");
const QString BothCarryChoice = QStringLiteral("どちらも");
const QString TwelveProblems = QStringLiteral("12問");

// Command8's left edge in the whole-number and the fraction layout; the two SwitchTo functions
// move it between these.
constexpr double IntegerButtonLeft = 120;
constexpr double FractionButtonLeft = 6600;
// An &H00BBGGRR value, turned into a colour by rt::FromVbColor for the switch button.
constexpr quint32 SwitchButtonColour = 0x00FFC0FF;

// Rows follow CountEffectOf's order: 12, 24, 36, written. Only the 24 and 36 rows disallow "★重複".
// Only the written row empties the lists, uses the grid-sheet layout, enables the grid and skips
// "★マイナス". Only the 12 and written rows reset the row labels.
const std::array<CountEffect, 4> &CountEffects()
{
    // panel 3, print style, empties lists, "★重複" allowed, last index, layout,
    // grid enabled, selects "★マイナス", resets row labels
    static const std::array<CountEffect, 4> effects{{
        {TwelveProblems, MentalPrintStyle, false, true, 11, LayoutProblemList, false, true, true},
        {QStringLiteral("24問"), MentalPrintStyle, false, false, 23, LayoutProblemList, false, true, false},
        {QStringLiteral("36問"), MentalPrintStyle, false, false, 35, LayoutProblemList, false, true, false},
        {TwelveProblems, WrittenPrintStyle, true, true, 11, LayoutWrittenSheet, true, false, true},
    }};
    return effects;
}

// The template takes a vector of any widget type, such as the carry combos. The overload below
// takes a braced list of QWidget pointers.
template <class Widget>
void SetShown(const std::vector<Widget *> &widgets, bool shown)
{
    for (Widget *widget : widgets)
        widget->setVisible(shown);
}

void SetShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *widget : widgets)
        widget->setVisible(shown);
}

rt::OptionButton *NewOption(QWidget *container, const QString &caption, double left, double top, double width)
{
    return rt::PlaceControl<rt::OptionButton>(container, caption, left, top, width, 255);
}

} // namespace

// Returns a pointer into the static table, valid for the whole run. CountOption_Click dereferences
// it unchecked, so it must be called with a real choice, not None.
const CountEffect *CountEffectOf(CountChoice choice)
{
    switch (choice) {
    case CountChoice::Twelve: return &CountEffects()[0];
    case CountChoice::TwentyFour: return &CountEffects()[1];
    case CountChoice::ThirtySix: return &CountEffects()[2];
    case CountChoice::Written: return &CountEffects()[3];
    case CountChoice::None: break;
    }
    return nullptr;
}

QString ResetRowLabelCaption(int index)
{
    // Captions are numbered from 1, so index 11 yields the twelfth label's caption.
    return rt::Str(index + 1) + QStringLiteral("★");
}

// ---- building

CountPrintOptions::CountPrintOptions(CountPrintHost &window, QWidget *client, rt::ComboBox &printStyle,
                                     ConditionPanel &conditions, UnitControls &units, FractionPanel &fractions,
                                     AnswerMarkOptions &marks)
    : Combo10(&printStyle)
    , m_host(window)
    , m_client(client)
    , m_conditions(conditions)
    , m_units(units)
    , m_fractions(fractions)
    , m_marks(marks)
    , m_widgets(client)
{
    // All three Create steps run before takeNewWidgets, and handlers are wired last. As a result,
    // the initial selections made while building fire no handler.
    CreateGridOptions();
    CreateCountOptions();
    CreateSwitchButton();
    m_widgets.takeNewWidgets();
    WireHandlers();
}

void CountPrintOptions::CreateCountOptions()
{
    Frame10 = rt::PlaceControl<rt::Frame>(m_client, QStringLiteral("暗算／筆算"), 10200, 4440, 1695, 975);
    Option22 = NewOption(Frame10, QStringLiteral("12問"), 120, 240, 735);
    Option23 = NewOption(Frame10, QStringLiteral("24問"), 120, 600, 735);
    Option24 = NewOption(Frame10, QStringLiteral("36問"), 900, 240, 735);
    Option25 = NewOption(Frame10, QStringLiteral("筆算"), 900, 600, 735);
    // Set before WireHandlers, so this starting selection does not run CountOption_Click.
    Option25->setValue(true);
}

void CountPrintOptions::CreateGridOptions()
{
    Frame1 = rt::PlaceControl<rt::Frame>(m_client, QStringLiteral("筆算用マス目"), 7560, 4080, 2415, 1305);
    Option3 = NewOption(Frame1, QStringLiteral("４×３マス"), 120, 240, 1095);
    Option4 = NewOption(Frame1, QStringLiteral("６×６マス"), 120, 540, 1095);
    Option5 = NewOption(Frame1, QStringLiteral("８×８マス"), 120, 840, 1095);
    Option8 = NewOption(Frame1, QStringLiteral("タテ線のみ"), 1260, 240, 1095);
    Option9 = NewOption(Frame1, QStringLiteral("な　し"), 1260, 540, 1095);
    Option3->setValue(true);
}

void CountPrintOptions::CreateSwitchButton()
{
    Command8 = new rt::CommandButton(m_client, ToFractionCaption);
    Command8->Move(IntegerButtonLeft, 5640, 975, 375);
    Command8->setBackColor(rt::FromVbColor(SwitchButtonColour));
}

void CountPrintOptions::WireHandlers()
{
    Option22->Click.connect(m_widgets.receiver(), [this] { CountOption_Click(CountChoice::Twelve); });
    Option23->Click.connect(m_widgets.receiver(), [this] { CountOption_Click(CountChoice::TwentyFour); });
    Option24->Click.connect(m_widgets.receiver(), [this] { CountOption_Click(CountChoice::ThirtySix); });
    Option25->Click.connect(m_widgets.receiver(), [this] { CountOption_Click(CountChoice::Written); });
    // Option4 is wired separately because its handler repaints the fraction digit combos before
    // the shared grid step.
    for (rt::OptionButton *option : {Option3, Option5, Option8, Option9})
        option->Click.connect(m_widgets.receiver(), [this, option] { GridOption_Click(*option); });
    Option4->Click.connect(m_widgets.receiver(), [this] { Option4_Click(); });
    Combo10->Change.connect(m_widgets.receiver(), [this] { Combo10_Change(); });
    Combo10->Click.connect(m_widgets.receiver(), [this] { Combo10_Click(); });
    Command8->Click.connect(m_widgets.receiver(), [this] { Command8_Click(); });
}

// ---- choices

CountChoice CountPrintOptions::SelectedCount() const
{
    // The first selected option in this order wins; with none selected the result is None.
    for (CountChoice choice : {CountChoice::Twelve, CountChoice::TwentyFour, CountChoice::ThirtySix, CountChoice::Written}) {
        if (CountOption(choice)->Value())
            return choice;
    }
    return CountChoice::None;
}

GridChoice CountPrintOptions::SelectedGrid() const
{
    for (GridChoice choice : {GridChoice::Grid4x3, GridChoice::Grid6x6, GridChoice::Grid8x8, GridChoice::VerticalOnly,
                              GridChoice::NoGrid}) {
        if (GridOption(choice)->Value())
            return choice;
    }
    return GridChoice::None;
}

rt::OptionButton *CountPrintOptions::CountOption(CountChoice choice) const
{
    switch (choice) {
    case CountChoice::Twelve: return Option22;
    case CountChoice::TwentyFour: return Option23;
    case CountChoice::ThirtySix: return Option24;
    case CountChoice::Written: return Option25;
    case CountChoice::None: break;
    }
    return nullptr;
}

rt::OptionButton *CountPrintOptions::GridOption(GridChoice choice) const
{
    switch (choice) {
    case GridChoice::Grid4x3: return Option3;
    case GridChoice::Grid6x6: return Option4;
    case GridChoice::Grid8x8: return Option5;
    case GridChoice::VerticalOnly: return Option8;
    case GridChoice::NoGrid: return Option9;
    case GridChoice::None: break;
    }
    return nullptr;
}

std::vector<rt::OptionButton *> CountPrintOptions::GridOptions() const
{
    return {Option3, Option4, Option5, Option8, Option9};
}

// ---- count options

void CountPrintOptions::CountOption_Click(CountChoice choice)
{
    // Dereferenced unchecked; the four wired clicks only ever pass non-None choices.
    const CountEffect &effect = *CountEffectOf(choice);
    // Silent, so that "暗算用印刷" does not select "24問" in place of the option clicked.
    Combo10->setTextSilently(effect.printStyle);
    if (effect.emptiesLists)
        m_host.ClearLists();
    // Disabling "★重複" also deselects it, so the 24 and 36 counts never keep it selected.
    SetDuplicateMarkAllowed(effect.allowsDuplicateMark);
    LastProblemIndex = effect.lastProblemIndex;
    PrintLayout = effect.printLayout;
    SetGridOptionsEnabled(effect.gridEnabled);
    if (effect.selectsNegativeMark)
        SelectNegativeMark();
    // After the marks, so the labels end black.
    if (effect.resetsRowLabels)
        ResetRowLabels();
    m_host.SetStatusPanel(CountPanel, effect.countPanelText);
    m_host.SetStatusPanel(PrintStylePanel, effect.printStyle);
    // With the grid enabled, panel 2 shows the selected grid option's caption; otherwise panel 2
    // is blanked.
    if (effect.gridEnabled)
        ShowSelectedGridCaption();
    else
        m_host.SetStatusPanel(GridPanel, QString());
}

void CountPrintOptions::SetDuplicateMarkAllowed(bool allowed)
{
    m_marks.Option10->setEnabled(allowed);
    if (!allowed)
        m_marks.Option10->setValue(false);
}

void CountPrintOptions::SelectNegativeMark()
{
    m_marks.Option18->setValue(true);
}

void CountPrintOptions::ResetRowLabels()
{
    for (int index = 0; index < LabelsBesideLists; ++index) {
        rt::Label &label = m_host.RowLabel(index);
        label.setForeColor(Qt::black);
        label.setCaption(ResetRowLabelCaption(index));
    }
}

// ---- grid options

void CountPrintOptions::GridOption_Click(rt::OptionButton &option)
{
    m_host.SetStatusPanel(GridPanel, option.Caption());
    // Any grid click also sets panel 4 to the written print style, while Combo10 itself is left
    // unchanged.
    m_host.SetStatusPanel(PrintStylePanel, WrittenPrintStyle);
}

void CountPrintOptions::Option4_Click()
{
    // The fraction digit combos get a white back colour before the common grid step.
    m_fractions.SetFractionDigitComboBackColor(rt::FromVbColor(rt::VbWhite));
    GridOption_Click(*Option4);
}

void CountPrintOptions::SetGridOptionsEnabled(bool enabled)
{
    // The frame and each option are enabled separately rather than through the frame alone.
    Frame1->setEnabled(enabled);
    for (rt::OptionButton *option : GridOptions())
        option->setEnabled(enabled);
}

void CountPrintOptions::ShowSelectedGridCaption()
{
    // Stops at the first selected option; if none is selected, panel 2 keeps its previous text.
    for (rt::OptionButton *option : GridOptions()) {
        if (option->Value()) {
            m_host.SetStatusPanel(GridPanel, option->Caption());
            return;
        }
    }
}

void CountPrintOptions::EnableGridOptions()
{
    SetGridOptionsEnabled(true);
    ShowSelectedGridCaption();
}

void CountPrintOptions::DisableGridOptions()
{
    SetGridOptionsEnabled(false);
    m_host.SetStatusPanel(GridPanel, QString());
    // Reached for both list styles. Panel 3 stays blank until a count click or the written style
    // sets it again.
    m_host.SetStatusPanel(CountPanel, QString());
}

// ---- print style

void CountPrintOptions::Combo10_Change()
{
    // Any other text, including both list styles, selects no count option here.
    if (Combo10->Text() == WrittenPrintStyle)
        Option25->setValue(true);
    if (Combo10->Text() == MentalPrintStyle)
        Option23->setValue(true);
}

void CountPrintOptions::Combo10_Click()
{
    // Only the two list styles and the written style change PrintLayout. The mental style and any
    // other text only update panel 4 below.
    const QString style = Combo10->Text();
    if (style == ListOnePrintStyle) {
        PrintLayout = LayoutProblemList;
        DisableGridOptions();
    } else if (style == ListTwoPrintStyle) {
        PrintLayout = LayoutAnswerList;
        DisableGridOptions();
    } else if (style == WrittenPrintStyle) {
        PrintLayout = LayoutWrittenSheet;
        Option25->setValue(true);
        // Matches the written row of CountEffects, which also prints twelve problems.
        m_host.SetStatusPanel(CountPanel, TwelveProblems);
        EnableGridOptions();
    }
    m_host.SetStatusPanel(PrintStylePanel, Combo10->Text());
}

// ---- switching between whole-number and fraction conditions

std::vector<QWidget *> CountPrintOptions::IntegerConditionControls() const
{
    const ConditionPanel &c = m_conditions;
    return {c.Label7, c.Label11, c.Combo1,         c.Combo2,         c.Combo3,           c.Combo4, c.Combo5,
            c.Combo6, c.Combo7,  m_units.Combo8, m_units.Combo9, m_units.Command4, c.Label24};
}

std::vector<rt::ComboBox *> CountPrintOptions::CarryCombos() const
{
    // The three carry combos of the condition panel, hidden in fraction mode and reset on return.
    return {m_conditions.Combo11[0], m_conditions.Combo11[1], m_conditions.Combo11[2]};
}

void CountPrintOptions::ShowIntegerPanel()
{
    ShowConditionsOf(false);
}

void CountPrintOptions::ShowFractionPanel()
{
    ShowConditionsOf(true);
}

// The whole-number or the fraction conditions, the registration frame and "数値設定"
// beside them.
void CountPrintOptions::ShowConditionsOf(bool fractions)
{
    SetShown(IntegerConditionControls(), !fractions);
    SetShown({m_conditions.Frame5, m_conditions.Frame6, m_conditions.Frame7, m_conditions.Frame9}, !fractions);
    m_fractions.SetFractionControlsShown(fractions);
    m_fractions.Frame51->setVisible(fractions);
    // The registration frame and Frame52 take fixed positions for each layout: the frame's left
    // edge is 360 with fractions and 7200 without.
    m_host.RegistrationFrame().setLeft(fractions ? 360 : 7200);
    if (fractions)
        m_conditions.Frame52->Move(6960, 7100);
    else
        m_conditions.Frame52->Move(4680, 6800);
}

void CountPrintOptions::Command8_Click()
{
    // The direction follows FractionMode, whatever the button reads.
    if (m_host.FractionMode())
        SwitchToIntegerConditions();
    else
        SwitchToFractionConditions();
}

void CountPrintOptions::SwitchToFractionConditions()
{
    m_host.SetFractionMode(true);
    ShowFractionPanel();
    m_conditions.Frame3->setVisible(false);
    Command8->setLeft(FractionButtonLeft);
    Command8->setCaption(ToIntegerCaption);
    m_fractions.Frame2->setVisible(true);
    // SwitchToIntegerConditions shows these carry combos, Check6 and Check7 again.
    SetShown(CarryCombos(), false);
    SetShown({m_conditions.Check6, m_conditions.Check7}, false);
    rt::Label &hint = *m_conditions.Label28;
    hint.setAlignment(rt::TextAlign::Left);
    hint.Move(7000, 8200);
}

void CountPrintOptions::SwitchToIntegerConditions()
{
    ShowIntegerPanel();
    m_fractions.Frame2->setVisible(false);
    Command8->setCaption(ToFractionCaption);
    m_host.SetFractionMode(false);
    Command8->setLeft(IntegerButtonLeft);
    for (rt::ComboBox *carry : CarryCombos()) {
        carry->setVisible(true);
        // Returning to whole numbers discards any earlier carry choice, since every carry combo
        // reads "どちらも".
        carry->setText(BothCarryChoice);
    }
    SetShown({m_conditions.Check6, m_conditions.Check7}, true);
    rt::Label &hint = *m_conditions.Label28;
    hint.setAlignment(rt::TextAlign::Left);
    // Label28's left edge depends on Option53: 1200 when it is selected, 120 otherwise.
    hint.Move(m_conditions.Option53->Value() ? 1200 : 120, 7800);
}

} // namespace gen
