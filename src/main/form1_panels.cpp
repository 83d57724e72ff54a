// The condition panels in the main window's frames, and what their handlers ask of
// the window and of one another.
#include "main/form1.h"

#include "generation/answer_mark_options.h"
#include "generation/comma_options.h"
#include "generation/condition_panel.h"
#include "generation/unit_controls.h"

void Form1::CreateConditionPanels()
{
    PanelFrames frames;
    frames.client = client();
    frames.Frame1 = Frame1;
    frames.Frame2 = Frame2;
    frames.Frame3 = Frame3;
    frames.Frame5 = Frame5;
    frames.Frame6 = Frame6;
    frames.Frame7 = Frame7;
    frames.Frame8 = Frame8;
    frames.Frame9 = Frame9;
    frames.Frame10 = Frame10;
    frames.Frame11 = Frame11;
    frames.Frame12 = Frame12;
    frames.Frame51 = Frame51;
    frames.Frame52 = Frame52;
    Panel = std::make_unique<ConditionPanel>(*this, frames);

    UnitControlsLinks units;
    units.client = client();
    units.Frame12 = Frame12;
    units.List2 = List2;
    units.OperatorText = [this] { return Panel->Combo7->Text(); };
    Units = std::make_unique<UnitControls>(units);

    AnswerMarkLinks marks;
    marks.Frame8 = Frame8;
    marks.List1 = List1;
    marks.List2 = List2;
    marks.Label2 = &Label2;
    marks.FractionMode = [this] { return m_fractionMode; };
    AnswerMarks = std::make_unique<AnswerMarkOptions>(marks);

    Fractions = std::make_unique<FractionPanel>(*this, frames);
    CountPrint = std::make_unique<gen::CountPrintOptions>(*this, frames, *Combo10);
    Commas = std::make_unique<CommaOptions>(Frame11);
    // The registration frame stands above the panels' loose controls.
    Frame4->raise();
    CreatePanelUsers();
}

void Form1::CreatePanelUsers()
{
    Lists = std::make_unique<ProblemLists>(*this, ProblemListLinks{List1, List2, &Label2, Label14});

    const RegistrationLinks registration{.panels = PatternPanelsOfWindow(),
                                         .answerMarks = AnswerMarks.get(),
                                         .Combo12 = Combo12,
                                         .Combo13 = Combo13,
                                         .Label8 = Label8,
                                         .Label12 = Label12,
                                         .Label13 = Label13,
                                         .Label1 = &Label1,
                                         .Command2 = Command2,
                                         .Command3 = Command3,
                                         .Command6 = Command6,
                                         .Command9 = Command9};
    Registration = std::make_unique<PatternRegistration>(*this, registration);

    const HelpLinks help{.List1 = List1,
                         .List2 = List2,
                         .Label14 = Label14,
                         .Label18 = Label18,
                         .Label19 = Label19,
                         .Frame1 = Frame1,
                         .Frame3 = Frame3,
                         .Command1 = Command1,
                         .Combo7 = Panel->Combo7,
                         .hlp = &Menus.hlp,
                         .hpo = &Menus.hpo,
                         .onl = &Menus.onl};
    Help = std::make_unique<BuiltinHelp>(*this, help);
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

void Form1::SetFractionControlsShown(bool shown) { Fractions->SetFractionControlsShown(shown); }
rt::OptionButton *Form1::NegativeMarkOption() { return AnswerMarks->Option18; }
rt::OptionButton *Form1::DuplicateMarkOption() { return AnswerMarks->Option10; }

std::vector<QWidget *> Form1::IntegerConditionControls()
{
    return {Panel->Label7, Panel->Label11, Panel->Combo1, Panel->Combo2, Panel->Combo3,
            Panel->Combo4, Panel->Combo5, Panel->Combo6, Panel->Combo7, Units->Combo8,
            Units->Combo9, Units->Command4, Panel->Label24};
}

std::vector<rt::ComboBox *> Form1::CarryCombos()
{
    return {Panel->Combo11[0], Panel->Combo11[1], Panel->Combo11[2]};
}

std::vector<rt::CheckBox *> Form1::ExcludeOneChecks() { return {Panel->Check6, Panel->Check7}; }
rt::Label *Form1::DigitHintLabel() { return Panel->Label28; }
bool Form1::FixedDigitsSelected() const { return Panel->Option53->Value(); }
void Form1::ShowIntegerPanel() { CountPrint->ShowIntegerPanel(); }
