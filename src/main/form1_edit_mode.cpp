// Pattern edit mode: the lower band with the condition panel and the registration
// frame opens, printing is off, and a label click loads a pattern without drawing
// whole-number problems. Entered by pmk and Image1; left by pme, Image2, "編集終了"
// and the help.
#include "main/form1.h"

#include "common/colors.h"
#include "common/messagebox.h"
#include "generation/condition_panel.h"
#include "generation/condition_panel_rules.h"
#include "generation/unit_controls.h"

namespace {

// Converted by rt::FromVbColor and given to List1 as its background when edit mode is left for the
// built-in help.
constexpr quint32 VbHelpGreen = 0xC0FFC0;

} // namespace

void Form1::EnterEditMode()
{
    Line2->setVisible(true);
    CountPrint->PrintLayout = gen::LayoutWrittenSheet;
    // Checked before m_editMode is set below, so Frame3 is shown here only when the window was
    // already in edit mode and the sign is the division sign.
    if (Panel->Combo7->Text() == gen::DivideSign && m_editMode)
        Panel->Frame3->setVisible(true);
    // The taller window shows down to the green band Label20, where the condition panel and the
    // registration frame sit.
    SetHeightShowing(EditHeight, EditBandBottom);
    m_editMode = true;
    Command1->setBackColor(rt::FromVbColor(rt::VbGrey));
    // Printing stays off while editing; BackToNormalView enables Command1 again on every way out.
    Command1->setEnabled(false);
    for (int i = 0; i < 12; ++i)
        Label1[i]->setVisible(true);
    if (m_fractionMode)
        CountPrint->ShowFractionPanel();
    else
        CountPrint->ShowIntegerPanel();
    Label18->setVisible(true);
    Label19->setVisible(false);
    // An empty sign becomes the plus sign, so the status line below can name an operation.
    if (Panel->Combo7->Text().isEmpty())
        Panel->Combo7->setText(gen::PlusSign);
    Panel->Frame7->setForeColor(rt::FromVbColor(rt::VbCyan));
    Panel->Label7->setCaption(QStringLiteral("Aの値"));
    Panel->Frame9->setCaption(QStringLiteral("Aの桁数"));
    Panel->Frame7->setCaption(QStringLiteral("Bの桁数"));
    Combo12->setText(QString());
    Image2->setVisible(true);
    Image1->setVisible(false);
    Menus.ebb.setEnabled(true);
    ShowEditModeStatus();
    Image3->setVisible(false);
}

// Panel 1 changes only when the sign names an operation, and panel 2 only when a grid is chosen;
// otherwise both keep their earlier text.
void Form1::ShowEditModeStatus()
{
    if (const std::optional<QString> name = panel::OperationName(Panel->Combo7->Text()))
        SetStatusPanel(1, *name);
    if (CountPrint->SelectedGrid() != gen::GridChoice::None)
        SetStatusPanel(2, SelectedGridCaption());
    SetStatusPanel(4, Combo10->Text());
    SetStatusPanel(5, Combo13->Text());
}

void Form1::LeaveEditMode()
{
    // The save question comes only while Label13 shows the unsaved text; edit mode is left whether
    // or not the write succeeds.
    if (Label13->Caption() == UnsavedPatternsText)
        AskToSavePatterns();
    BackToNormalView(NormalHeight);
    Label18->setVisible(false);
    Label19->setVisible(true);
    SetRemainderFrameTextBlack();
    Image1->setVisible(true);
    Image2->setVisible(false);
    Units->ClearAnswerUnit();
    Menus.ebb.setEnabled(false);
    ShowNormalModeStatus();
    // Only the way back into edit mode is offered from here on.
    Menus.pme.setEnabled(false);
    Menus.pmk.setEnabled(true);
}

void Form1::ShowNormalModeStatus()
{
    // The written style also fixes panel 3 at twelve problems; other styles clear panels 2 and 4
    // but leave panel 3 as it was.
    if (Combo10->Text() == gen::WrittenPrintStyle) {
        SetStatusPanel(2, SelectedGridCaption());
        SetStatusPanel(4, gen::WrittenPrintStyle);
        SetStatusPanel(3, QStringLiteral("１２問"));
    } else {
        SetStatusPanel(2, QString());
        SetStatusPanel(4, QString());
    }
}

void Form1::LeaveEditModeForHelp()
{
    if (Label13->Caption() == UnsavedPatternsText)
        AskToSavePatterns();
    // HelpHeight (6200) is below NormalHeight, and only NormalBandBottom is shown.
    BackToNormalView(HelpHeight);
    Image3->setVisible(true);
    List1->setBackColor(rt::FromVbColor(VbHelpGreen));
}

void Form1::SetWindowHeight(double outerHeight)
{
    // The help's edit view, 9100, is above 6700 and shows EditBandBottom; its normal view, 6200,
    // shows NormalBandBottom.
    SetHeightShowing(outerHeight, outerHeight > NormalHeight ? EditBandBottom : NormalBandBottom);
}

// What every way out of edit mode does first.
void Form1::BackToNormalView(double outerHeight)
{
    SetHeightShowing(outerHeight, NormalBandBottom);
    // Cleared before RefreshNormalView, which then works in normal mode.
    m_editMode = false;
    Command1->setEnabled(true);
    RefreshNormalView();
}

void Form1::SetRemainderFrameTextBlack()
{
    Panel->Frame3->setForeColor(Qt::black);
    for (rt::OptionButton *option : {Panel->Option6, Panel->Option7, Panel->Option26})
        option->setForeColor(Qt::black);
}

QString Form1::SelectedGridCaption() const
{
    const rt::OptionButton *option = CountPrint->GridOption(CountPrint->SelectedGrid());
    // With no grid option on, the caption is empty.
    return option ? option->Caption() : QString();
}

// ---- Menu items and icons

void Form1::pmk_Click()
{
    if (Busy())
        return;
    EnterEditMode();
    Menus.pme.setEnabled(true);
    Menus.pmk.setEnabled(false);
}

void Form1::Image1_Click()
{
    pmk_Click();
}

void Form1::pme_Click()
{
    if (Busy())
        return;
    LeaveEditMode();
    Image3->setVisible(true);
}

void Form1::Image2_Click()
{
    pme_Click();
}

// "編集終了". Yes to its question registers the panel only after the checks the
// register button makes; when one fails the teacher has seen why and edit mode stays.
void Form1::Command7_Click()
{
    if (Busy())
        return;
    // A pattern deleted since the last question stops the not-registered state from asking;
    // unsaved lines still ask.
    const bool patternDeleted = m_registration && m_registration->PatternDeleted();
    const bool asks =
        (Label12->Caption() == NotRegisteredText && !patternDeleted) || Label13->Caption() == UnsavedPatternsText;
    if (asks) {
        if (rt::MsgBox(SavePatternsQuestion, rt::MsgButtons::YesNo) == rt::MsgResult::Yes && m_registration) {
            // When a check fails, the method returns and edit mode stays as it is.
            if (!m_registration->ReadyToStore())
                return;
            m_registration->RegisterPattern();
            m_registration->SaveAndReloadPatterns();
        }
        // The deletion flag is cleared whichever answer was given.
        if (m_registration)
            m_registration->SetPatternDeleted(false);
    }
    Image3->setVisible(true);
    BackToNormalView(NormalHeight);
    Label18->setVisible(false);
    Label19->setVisible(true);
    SetRemainderFrameTextBlack();
    Label12->setCaption(QString());
    Label13->setCaption(QString());
    RemoveSelectionBorders();
    // The pattern labels take the colour that OperationMenus gives the current operation.
    SetPatternLabelColour(OperationMenus.at(m_currentOperation).labelColor);
    Units->ClearAnswerUnit();
    Units->Option34->setValue(true);
    Image1->setVisible(true);
    Image2->setVisible(false);
    Menus.ebb.setEnabled(false);
}
