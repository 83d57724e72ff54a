// Blackboard mode: the display filled from the lists and placed over the screen, the
// window turned into a strip of pattern labels below it, and the normal layout again
// when the display closes.
#include "main/form1.h"

#include "blackboard/blackboard_display.h"
#include "blackboard/blackboard_display_texts.h"
#include "common/label_fit.h"
#include "common/list_rows.h"
#include "common/messagebox.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double StripAllowance = 2800; // from the strip's top to the bottom of the screen
constexpr double StripHeight = 2500;
constexpr double PatternLabelWidth = 3015;
constexpr double PatternLabelHeight = 495;
constexpr double PatternLabelPoints = 12;
constexpr double StripRowTops[] = {120, 740, 1360};
constexpr double StripLeft = 120;
constexpr double StripColumnStep = 3120;
constexpr double StripColumnGap = StripColumnStep - PatternLabelWidth;
constexpr double NormalColumnLefts[] = {480, 3960};
constexpr double NormalTop = 840;
constexpr double NormalRowStep = 600;
constexpr int FractionMenuOperation = 6; // bun, whose menu the strip hides

const QString BlackboardRequestArmed = QStringLiteral("on");

bool DisplayVisible()
{
    return rt::Windows::isLoaded<Form18>() && rt::Windows::get<Form18>().Visible();
}

// The display, created hidden and loaded on first use, with this window as its host.
Form18 &Display(Form1 &host)
{
    Form18 &display = rt::Windows::get<Form18>();
    display.SetHost(&host);
    return display;
}

// The menus, lists and labels the strip hides and the return shows again.
std::vector<rt::MenuItem *> MenusOffTheStrip(const MainMenus &menus)
{
    return {&menus.Fil, &menus.operation(FractionMenuOperation), &menus.tool, &menus.cnt,
            &menus.sgt, &menus.hlp, &menus.ebb, &menus.mauN};
}

std::vector<QWidget *> ControlsOffTheStrip(const Form1 &window)
{
    std::vector<QWidget *> controls = {window.List1,   window.List2,   window.Combo13, window.Label10,
                                       window.Label14, window.Label15, window.Label16, window.Label22,
                                       window.Image3,  window.StatusBar1};
    for (int i = 0; i < 12; ++i) {
        controls.push_back(window.Label2[i]);
        controls.push_back(window.Check1[i]);
    }
    return controls;
}

} // namespace

void Form1::WireBlackboardMode()
{
    Image3->Click.connect(this, [this] { Image3_Click(); });
    Label27->Change.connect(this, [this] { Label27_Change(); });
    Menus.ebb.Click.connect(this, [this] { SetStatusPanel(1, QString()); });
    Menus.ebby.Click.connect(this, [this] { ebby_Click(); });
    // "非表示" does nothing: closing a hidden display would return the window to its
    // normal layout in the middle of edit mode.
}

void Form1::Image3_Click()
{
    // The lists hold help lines while the help is shown.
    if (Busy() || IsHelpShown(*Label14) || List1->ListCount() == 0)
        return;
    ShowOnBlackboard();
    // The set is on the display now: the instructions for calling one up would stand
    // over its problems.
    Display(*this).Label7->setVisible(false);
    ArrangeBlackboardStrip();
}

void Form1::Label27_Change()
{
    if (!Label27->Caption().isEmpty())
        return;
    m_editMode = false;
    ShowOnBlackboard();
    ArrangeBlackboardStrip();
}

void Form1::ebby_Click()
{
    if (Busy())
        return;
    Form18 &display = Display(*this);
    display.Label1->setVisible(false);
    display.Label2->setVisible(false);
    display.Frame1->setVisible(false);
    Label27->setCaption(QString());
}

void Form1::ShowOnBlackboard()
{
    Form18 &display = Display(*this);
    display.Label2->setCaption(QString());
    display.Label1->setCaption(QString());
    display.Show();
    display.PlaceOverScreen();
    display.Label2->setVisible(false);
    const blackboard::DisplayTexts texts = blackboard::BuildDisplayTexts(rt::RowsOf(*List1), rt::RowsOf(*List2));
    display.Label1->setCaption(texts.problems);
    display.Label2->setCaption(texts.answers);
    display.Label2->setVisible(false);
    display.ClearProgress();
}

void Form1::ShowSetOnVisibleBlackboard()
{
    if (!DisplayVisible())
        return;
    ShowOnBlackboard();
    Form18 &display = Display(*this);
    display.Label1->setVisible(true);
    display.Frame1->setVisible(true);
    display.Frame1->setLeft(display.Label2->Left());
    display.Label7->setVisible(false);
}

void Form1::ArrangeBlackboardStrip()
{
    for (rt::MenuItem *menu : MenusOffTheStrip(Menus))
        menu->setVisible(false);
    // The status bar goes too: it would cover the third row of labels.
    for (QWidget *control : ControlsOffTheStrip(*this))
        control->setVisible(false);
    setOuterPosition(0, rt::ScreenHeight() - StripAllowance);
    setOuterWidth(rt::ScreenWidth());
    const double rowsBottom = StripRowTops[2] + PatternLabelHeight;
    setClientSize(ClientWidth(), std::max(StripHeight - rt::NominalFrame::Height(hasMenuBar()), rowsBottom));
    // Four columns across the strip: the layout's step where the screen is wide enough, else
    // narrower labels, so that the fourth column stays on the screen.
    const double step = std::min(StripColumnStep, (ClientWidth() - 2 * StripLeft + StripColumnGap) / 4);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            rt::Label &label = *Label1[4 * row + column];
            label.Move(StripLeft + step * column, StripRowTops[row], step - StripColumnGap, PatternLabelHeight);
            rt::ShrinkFontToFit(label);
        }
    }
}

void Form1::ReturnToNormalLayout()
{
    for (rt::MenuItem *menu : MenusOffTheStrip(Menus))
        menu->setVisible(true);
    for (int operation = 0; operation < OperationCount; ++operation)
        Menus.operation(operation).setVisible(true);
    SetHeightShowing(NormalHeight, NormalBandBottom);
    for (QWidget *control : ControlsOffTheStrip(*this))
        control->setVisible(true);
    for (int i = 0; i < 12; ++i) {
        Label1[i]->Move(NormalColumnLefts[i / 6], NormalTop + NormalRowStep * (i % 6), PatternLabelWidth,
                        PatternLabelHeight);
        Label1[i]->setFontSize(PatternLabelPoints);
    }
    HideEmptyPatternLabels();
    setOuterWidth(FormWidth);
    centreOnScreen();
}

void Form1::ReportPanelRestoreRefusal(const QString &text)
{
    if (m_holdingRestoreMessage)
        m_heldRestoreMessage = text;
    else
        rt::MsgBox(text, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
}

void Form1::ShowHeldPanelRestoreMessage()
{
    m_holdingRestoreMessage = false;
    const QString text = std::exchange(m_heldRestoreMessage, QString());
    if (!text.isEmpty())
        ReportPanelRestoreRefusal(text);
}

void Form1::RearmBlackboardRequest()
{
    Label27->setCaption(BlackboardRequestArmed);
}

void Form1::SetMainWindowTop(double top)
{
    setOuterPosition(OuterLeft(), top);
}
