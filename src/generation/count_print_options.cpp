#include "generation/count_print_options.h"

#include "common/colors.h"
#include "common/controls.h"
#include "common/numbers.h"
#include "generation/condition_panel.h"

#include <array>

namespace gen {

namespace {

constexpr int GridPanel = 2;
constexpr int CountPanel = 3;
constexpr int PrintStylePanel = 4;
constexpr int LabelsBesideLists = 12; // Label2(0..11)

const QString ToFractionCaption = QStringLiteral("分数へ→");
const QString ToIntegerCaption = QStringLiteral("←整数へ");
const QString BothCarryChoice = QStringLiteral("どちらも");
const QString TwelveProblems = QStringLiteral("12問");

constexpr double IntegerButtonLeft = 120;
constexpr double FractionButtonLeft = 6600;
constexpr quint32 SwitchButtonColour = 0x00FFC0FF;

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

template <class Widget>
void SetShown(const std::vector<Widget *> &widgets, bool shown)
{
    for (Widget *widget : widgets) {
        if (widget)
            widget->setVisible(shown);
    }
}

void SetShown(QWidget *widget, bool shown)
{
    if (widget)
        widget->setVisible(shown);
}

rt::OptionButton *NewOption(QWidget *container, const QString &caption, double left, double top, double width)
{
    return rt::PlaceControl<rt::OptionButton>(container, caption, left, top, width, 255);
}

} // namespace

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
    return rt::Str(index + 1) + QStringLiteral("★");
}

// ---- building

CountPrintOptions::CountPrintOptions(CountPrintHost &host, const PanelFrames &frames, rt::ComboBox &printStyle,
                                     QObject *parent)
    : QObject(parent)
    , Combo10(&printStyle)
    , m_host(host)
    , m_client(frames.client)
    , m_frame1(frames.Frame1)
    , m_frame10(frames.Frame10)
    , m_frame2(frames.Frame2)
    , m_frame3(frames.Frame3)
    , m_integerFrames{frames.Frame5, frames.Frame6, frames.Frame7, frames.Frame9}
    , m_fractionFrames{frames.Frame51}
    , m_frame52(frames.Frame52)
{
    Q_ASSERT(m_client && m_frame1 && m_frame10);
    CreateCountOptions();
    CreateGridOptions();
    CreateSwitchButton();
    WireHandlers();
}

void CountPrintOptions::CreateCountOptions()
{
    Option22 = NewOption(m_frame10, QStringLiteral("12問"), 120, 240, 735);
    Option23 = NewOption(m_frame10, QStringLiteral("24問"), 120, 600, 735);
    Option24 = NewOption(m_frame10, QStringLiteral("36問"), 900, 240, 735);
    Option25 = NewOption(m_frame10, QStringLiteral("筆算"), 900, 600, 735);
    Option25->setValue(true);
}

void CountPrintOptions::CreateGridOptions()
{
    Option3 = NewOption(m_frame1, QStringLiteral("４×３マス"), 120, 240, 1095);
    Option4 = NewOption(m_frame1, QStringLiteral("６×６マス"), 120, 540, 1095);
    Option5 = NewOption(m_frame1, QStringLiteral("８×８マス"), 120, 840, 1095);
    Option8 = NewOption(m_frame1, QStringLiteral("タテ線のみ"), 1260, 240, 1095);
    Option9 = NewOption(m_frame1, QStringLiteral("な　し"), 1260, 540, 1095);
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
    Option22->Click.connect(this, [this] { CountOption_Click(CountChoice::Twelve); });
    Option23->Click.connect(this, [this] { CountOption_Click(CountChoice::TwentyFour); });
    Option24->Click.connect(this, [this] { CountOption_Click(CountChoice::ThirtySix); });
    Option25->Click.connect(this, [this] { CountOption_Click(CountChoice::Written); });
    for (rt::OptionButton *option : {Option3, Option5, Option8, Option9})
        option->Click.connect(this, [this, option] { GridOption_Click(*option); });
    Option4->Click.connect(this, [this] { Option4_Click(); });
    Combo10->Change.connect(this, [this] { Combo10_Change(); });
    Combo10->Click.connect(this, [this] { Combo10_Click(); });
    Command8->Click.connect(this, [this] { Command8_Click(); });
}

// ---- choices

CountChoice CountPrintOptions::SelectedCount() const
{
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
    const CountEffect &effect = *CountEffectOf(choice);
    // Silent, so that "暗算用印刷" does not select "24問" in place of the option clicked.
    Combo10->setTextSilently(effect.printStyle);
    if (effect.emptiesLists)
        m_host.ClearLists();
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
    if (effect.gridEnabled)
        ShowSelectedGridCaption();
    else
        m_host.SetStatusPanel(GridPanel, QString());
}

void CountPrintOptions::SetDuplicateMarkAllowed(bool allowed)
{
    rt::OptionButton *duplicate = m_host.DuplicateMarkOption();
    if (!duplicate)
        return;
    duplicate->setEnabled(allowed);
    if (!allowed)
        duplicate->setValue(false);
}

void CountPrintOptions::SelectNegativeMark()
{
    if (rt::OptionButton *negative = m_host.NegativeMarkOption())
        negative->setValue(true);
}

void CountPrintOptions::ResetRowLabels()
{
    for (int index = 0; index < LabelsBesideLists; ++index) {
        rt::Label *label = m_host.RowLabel(index);
        if (!label)
            continue;
        label->setForeColor(Qt::black);
        label->setCaption(ResetRowLabelCaption(index));
    }
}

// ---- grid options

void CountPrintOptions::GridOption_Click(rt::OptionButton &option)
{
    m_host.SetStatusPanel(GridPanel, option.Caption());
    m_host.SetStatusPanel(PrintStylePanel, WrittenPrintStyle);
}

void CountPrintOptions::Option4_Click()
{
    m_host.SetFractionDigitComboBackColor(rt::FromVbColor(rt::VbWhite));
    GridOption_Click(*Option4);
}

void CountPrintOptions::SetGridOptionsEnabled(bool enabled)
{
    m_frame1->setEnabled(enabled);
    for (rt::OptionButton *option : GridOptions())
        option->setEnabled(enabled);
}

void CountPrintOptions::ShowSelectedGridCaption()
{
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
    m_host.SetStatusPanel(CountPanel, QString());
}

// ---- print style

void CountPrintOptions::Combo10_Change()
{
    if (Combo10->Text() == WrittenPrintStyle)
        Option25->setValue(true);
    if (Combo10->Text() == MentalPrintStyle)
        Option23->setValue(true);
}

void CountPrintOptions::Combo10_Click()
{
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
        m_host.SetStatusPanel(CountPanel, TwelveProblems);
        EnableGridOptions();
    }
    m_host.SetStatusPanel(PrintStylePanel, Combo10->Text());
}

// ---- switching between whole-number and fraction conditions

void CountPrintOptions::ShowIntegerPanel()
{
    SetShown(m_host.IntegerConditionControls(), true);
    SetShown(m_integerFrames, true);
    m_host.SetFractionControlsShown(false);
    SetShown(m_fractionFrames, false);
    if (rt::Frame *frame4 = m_host.RegistrationFrame())
        frame4->setLeft(7200);
    if (m_frame52)
        m_frame52->Move(4680, 6800);
}

void CountPrintOptions::ShowFractionPanel()
{
    SetShown(m_host.IntegerConditionControls(), false);
    SetShown(m_integerFrames, false);
    m_host.SetFractionControlsShown(true);
    SetShown(m_fractionFrames, true);
    if (rt::Frame *frame4 = m_host.RegistrationFrame())
        frame4->setLeft(360);
    if (m_frame52)
        m_frame52->Move(6960, 7100);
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
    SetShown(m_frame3, false);
    Command8->setLeft(FractionButtonLeft);
    Command8->setCaption(ToIntegerCaption);
    SetShown(m_frame2, true);
    SetShown(m_host.CarryCombos(), false);
    SetShown(m_host.ExcludeOneChecks(), false);
    if (rt::Label *hint = m_host.DigitHintLabel()) {
        hint->setAlignment(rt::TextAlign::Left);
        hint->Move(7000, 8200);
    }
}

void CountPrintOptions::SwitchToIntegerConditions()
{
    ShowIntegerPanel();
    SetShown(m_frame2, false);
    Command8->setCaption(ToFractionCaption);
    m_host.SetFractionMode(false);
    Command8->setLeft(IntegerButtonLeft);
    for (rt::ComboBox *carry : m_host.CarryCombos()) {
        if (!carry)
            continue;
        carry->setVisible(true);
        carry->setText(BothCarryChoice);
    }
    SetShown(m_host.ExcludeOneChecks(), true);
    if (rt::Label *hint = m_host.DigitHintLabel()) {
        hint->setAlignment(rt::TextAlign::Left);
        hint->Move(m_host.FixedDigitsSelected() ? 1200 : 120, 7800);
    }
}

} // namespace gen
