// The condition panels in the main window's frames, and what their handlers ask of
// the window and of one another.
#include "main/form1.h"

#include "generation/answer_mark_options.h"
#include "generation/comma_options.h"
#include "generation/condition_panel.h"
#include "generation/unit_controls.h"

// Each panel builds its frames and controls on the client area; a panel gets the
// neighbours built before it, and reaches the ones built after it through the window.
void Form1::CreateConditionPanels()
{
    QWidget *area = client();
    AnswerMarks = std::make_unique<AnswerMarkOptions>(*this, area);
    Commas = std::make_unique<CommaOptions>(area);
    Fractions = std::make_unique<FractionPanel>(*this, area);
    Panel = std::make_unique<ConditionPanel>(*this, area);
    Units = std::make_unique<UnitControls>(area, *Panel, *List2);
    CountPrint = std::make_unique<gen::CountPrintOptions>(*this, area, *Combo10, *Panel, *Units, *Fractions, *AnswerMarks);
    // The registration frame stands above the panels' loose controls.
    Frame4->raise();
    CreatePanelUsers();
}

void Form1::CreatePanelUsers()
{
    Lists = std::make_unique<ProblemLists>(*this, *List1, *List2, Label2, *Label14);

    Registration = std::make_unique<PatternRegistration>(*this, PatternPanelsOfWindow(), *AnswerMarks, *Combo12, *Combo13,
                                                         *Label8, *Label12, *Label13, Label1, *Command2, *Command3,
                                                         *Command6, *Command9);

    Help = std::make_unique<BuiltinHelp>(*this, *List1, *List2, *Label14, *Label18, *Label19, *CountPrint->Frame1,
                                         *Panel->Frame3, *Command1, *Panel->Combo7, Menus.hlp, Menus.hpo, Menus.onl);
}

// The window's own controls and menu items that start its procedures.
void Form1::WireWindowHandlers()
{
    Label1.Click.connect(this, [this](int index) { Label1_Click(index); });
    Image1->Click.connect(this, [this] { Image1_Click(); });
    Image2->Click.connect(this, [this] { Image2_Click(); });
    Command7->Click.connect(this, [this] { Command7_Click(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
    Command5->Click.connect(this, [this] { Command5_Click(); });
    Combo13->Change.connect(this, [this] { SetStatusPanel(5, Combo13->Text()); });
}

void Form1::ClearAnswerUnit() { Units->ClearAnswerUnit(); }
void Form1::SetAnswerUnitForLengthUnit() { Units->SetAnswerUnitForLengthUnit(); }
void Form1::HideUnitOfB() { Units->HideUnitOfB(); }
void Form1::ShowUnitOfB() { Units->ShowUnitOfB(); }
void Form1::SelectNoUnitConversion() { Units->SelectNoUnitConversion(); }
void Form1::EnableEightByEightGrid() { CountPrint->Option5->setEnabled(true); }

void Form1::SetFractionDigitComboBackColor(const QColor &color)
{
    Fractions->SetFractionDigitComboBackColor(color);
}

void Form1::ShowIntegerPanel() { CountPrint->ShowIntegerPanel(); }
