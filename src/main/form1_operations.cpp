// The nine operation menus and the two procedures they share.
#include "main/form1.h"

#include "common/colors.h"
#include "generation/answer_mark_options.h"
#include "generation/condition_panel.h"
#include "generation/fraction_panel.h"
#include "generation/condition_panel_rules.h"
#include "generation/unit_controls.h"

namespace {

constexpr int DivisionOperation = 3;
constexpr int MentalArithmeticOperation = 4;

} // namespace

// Returns at once while a set is being drawn. OperationMenus.at throws std::out_of_range for an
// index outside the table. Operation 0 shows the carry combos, fraction operations hide them, and
// any other operation leaves them as they were.
void Form1::ChooseOperation(int operation)
{
    if (Busy())
        return;
    const OperationMenu &menu = OperationMenus.at(operation);
    if (operation == 0)
        SetCarryCombosVisible(true);
    else if (menu.fractionMode)
        SetCarryCombosVisible(false);
    // The reset comes before the new operation, mode and label colour are stored, and before
    // ApplyPattern fills the labels it has just emptied of borders.
    ResetForOperation();
    m_currentOperation = operation;
    m_fractionMode = menu.fractionMode;
    m_operationChosen = true;
    SetPatternLabelColour(menu.labelColor);
    ApplyPattern();
    RefreshNormalView();
    if (!menu.fractionMode) {
        if (m_editMode)
            CountPrint->ShowIntegerPanel();
    } else {
        Panel->Label9->setCaption(QString());
        CountPrint->ShowFractionPanel();
    }
    // Only division and mental arithmetic keep the remainder frame as the operator set it.
    if (operation != DivisionOperation && operation != MentalArithmeticOperation)
        Panel->Frame3->setVisible(false);
    // ResetForOperation hid Frame2 and put Command8 at 120 as "分数へ". Fraction operations undo
    // that: the frame is shown again and the button moves to 6600 as "整数へ".
    if (menu.fractionMode) {
        Fractions->Frame2->setVisible(true);
        CountPrint->Command8->setLeft(6600);
        CountPrint->Command8->setCaption(QStringLiteral("整数へ"));
    }
    // Status panel 1 shows the operation menu item's caption, which PutMenuCaptions set from the
    // pattern file.
    SetStatusPanel(1, OperationMenuItem(operation).Caption());
}

void Form1::ResetForOperation()
{
    Fractions->Frame2->setVisible(false);
    CountPrint->Command8->setCaption(QStringLiteral("分数へ"));
    CountPrint->Command8->setLeft(120);
    // The check boxes come back only while the Fil menu is visible. The labels always come back.
    const bool outsideBlackboardStrip = Menus.Fil.Visible();
    for (int i = 0; i < 12; ++i) {
        Label1[i]->setBorderStyle(rt::Border::None);
        Label1[i]->setVisible(true);
        if (outsideBlackboardStrip)
            Check1[i]->setVisible(true);
        Label2[i]->setForeColor(Qt::black);
    }
    Panel->Label9->setCaption(QString());
    Combo12->setText(QString());
    // While IsHelpShown holds for Label14, the lists keep their rows.
    if (!IsHelpShown(*Label14))
        ClearLists();
    takibilabo->setVisible(false);
    Menus.ebb.setEnabled(true);
}

void Form1::RefreshNormalView()
{
    if (!m_editMode)
        HideEmptyPatternLabels();
    // ChooseOperation may hide this frame again afterwards for operations other than 3 and 4, even
    // when Combo7 reads panel::Divide.
    Panel->Frame3->setVisible(Panel->Combo7->Text() == panel::Divide);
    List1->setBackColor(rt::FromVbColor(rt::VbWindowBackground));
    List2->setBackColor(rt::FromVbColor(rt::VbWindowBackground));
    Command1->setBackColor(rt::FromVbColor(rt::VbCyan));
    Menus.pme.setEnabled(false);
    Menus.pmk.setEnabled(true);
    Restriction->KeepEditingLocked();
}

// A pattern label without a pattern, and its check box, are not shown in the normal view (before
// an operation is chosen the program's name stands there).
void Form1::HideEmptyPatternLabels()
{
    for (int i = 0; i < 12; ++i) {
        if (Label1[i]->Caption().isEmpty()) {
            Label1[i]->setVisible(false);
            Check1[i]->setVisible(false);
        }
    }
}

void Form1::SetCarryCombosVisible(bool visible)
{
    // There are three carry combos, indices 0 to 2.
    for (int i = 0; i < 3; ++i)
        Panel->Combo11[i]->setVisible(visible);
}

void Form1::SetPatternLabelColour(unsigned vbColor)
{
    for (int i = 0; i < 12; ++i)
        Label1[i]->setBackColor(rt::FromVbColor(vbColor));
}
