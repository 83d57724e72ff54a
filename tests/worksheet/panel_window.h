/*
 * Gives the saving and loading code a host whose panels and lists are real widgets, all parented
 * to one client widget. Host answers that come from the main window's own state are either fixed
 * or kept in plain fields a test can read and set. The constructor builds the standalone controls
 * first and the panels afterwards, because each panel takes references to what came before it.
 * Each override then forwards a host request to the panel or control that owns it.
 */
#pragma once
// A small window holding the main window's condition panel, fraction panel, unit
// controls, answer marks, count options and lists, wired to each other as the main
// window wires them: what saving and loading problem sets work on.

#include "worksheet/problem_set_io.h"

#include "common/controls.h"
#include "generation/answer_mark_options.h"
#include "generation/condition_panel.h"
#include "generation/count_print_options.h"
#include "generation/fraction_panel.h"
#include "generation/unit_controls.h"

#include <QStringList>
#include <QWidget>
#include <map>
#include <memory>

namespace worksheet_test {

class PanelWindow : public ConditionPanelHost,
                    public FractionPanelHost,
                    public AnswerMarksHost,
                    public gen::CountPrintHost,
                    public worksheet::ProblemSetHost {
public:
    PanelWindow()
    {
        client.resize(914, 640);
        Frame4 = new rt::Frame(&client, QStringLiteral("データ登録・保存フレーム"));
        Combo12 = new rt::ComboBox(&client);
        Combo13 = new rt::ComboBox(&client, QStringLiteral("さんすうプリント"));
        // Every change of the title box copies its text into status panel 5, so a test can read
        // the title edits back from statusPanels.
        Combo13->Change.connect(&client, [this] { SetStatusPanel(5, Combo13->Text()); });
        // The written-layout combo starts out with gen::WrittenPrintStyle, and the count options
        // later take it by reference.
        Combo10 = new rt::ComboBox(&client, gen::WrittenPrintStyle);
        List1 = new rt::ListBox(&client);
        List2 = new rt::ListBox(&client);
        // Twelve labels keyed 0 to 11 stand for the answer rows that RowLabel hands out by index.
        for (int i = 0; i < 12; ++i)
            Label2.add(i, new rt::Label(&client, QStringLiteral("%1★").arg(i + 1)));

        // The order matters: UnitControls needs the condition panel and List2, and
        // CountPrintOptions needs Combo10 and every earlier panel, so neither can be built before
        // what it refers to.
        marks = std::make_unique<AnswerMarkOptions>(*this, &client);
        fraction = std::make_unique<FractionPanel>(*this, &client);
        panel = std::make_unique<ConditionPanel>(*this, &client);
        units = std::make_unique<UnitControls>(&client, *panel, *List2);
        counts = std::make_unique<gen::CountPrintOptions>(*this, &client, *Combo10, *panel, *units, *fraction, *marks);
    }

    // ---- ConditionPanelHost, FractionPanelHost, AnswerMarksHost, CountPrintHost
    bool EditMode() const override { return false; }
    // Fraction mode is a plain flag here, so whatever a panel sets through SetFractionMode is what
    // it later reads back.
    bool FractionMode() const override { return fractionMode; }
    void SetFractionMode(bool on) override { fractionMode = on; }
    // A later text for the same panel number replaces the earlier one, so the map holds only the
    // latest text for each panel.
    void SetStatusPanel(int number, const QString &text) override { statusPanels[number] = text; }
    void ClearLists() override
    {
        List1->Clear();
        List2->Clear();
    }
    void ClearAnswerUnit() override { units->ClearAnswerUnit(); }
    void SetAnswerUnitForLengthUnit() override { units->SetAnswerUnitForLengthUnit(); }
    void HideUnitOfB() override { units->HideUnitOfB(); }
    void ShowUnitOfB() override { units->ShowUnitOfB(); }
    void SelectNoUnitConversion() override { units->SelectNoUnitConversion(); }
    // This reaches straight into the count options and enables their Option5 control.
    void EnableEightByEightGrid() override { counts->Option5->setEnabled(true); }
    void SetFractionDigitComboBackColor(const QColor &color) override { fraction->SetFractionDigitComboBackColor(color); }
    void SetPatternName(const QString &name) override { Combo12->setText(name); }
    // Command2 is built by its member initializer, so it already exists when the constructor body
    // runs.
    rt::CommandButton &TestButton() override { return *Command2; }
    rt::Label &RowLabel(int index) override { return *Label2[index]; }
    rt::Frame &RegistrationFrame() override { return *Frame4; }

    // ---- ProblemSetHost
    ConditionPanel &IntegerConditions() override { return *panel; }
    FractionPanel &FractionConditions() override { return *fraction; }
    UnitControls &UnitConditions() override { return *units; }
    gen::CountPrintOptions &CountAndPrintOptions() override { return *counts; }
    rt::ComboBox &PatternNameBox() override { return *Combo12; }
    rt::ComboBox &SheetTitleBox() override { return *Combo13; }
    rt::ListBox &ProblemList() override { return *List1; }
    rt::ListBox &AnswerList() override { return *List2; }
    // The operation and the pattern are fixed at 1 and 4, whatever the combos show.
    int CurrentOperation() const override { return 1; }
    int SelectedPattern() const override { return 4; }
    int AnswerMarkOption() const override { return answerMarkOption; }
    void SetAnswerMarkOption(int option) override { answerMarkOption = option; }

    // Declared first, so it is constructed before Command2's initializer takes its address and
    // destroyed after every panel member below.
    QWidget client;
    rt::Frame *Frame4 = nullptr;
    rt::CommandButton *Command2 = new rt::CommandButton(&client, QStringLiteral("テスト"));
    rt::ComboBox *Combo10 = nullptr;
    rt::ComboBox *Combo12 = nullptr;
    rt::ComboBox *Combo13 = nullptr;
    rt::ListBox *List1 = nullptr;
    rt::ListBox *List2 = nullptr;
    rt::ControlArray<rt::Label> Label2;
    std::unique_ptr<ConditionPanel> panel;
    std::unique_ptr<FractionPanel> fraction;
    std::unique_ptr<UnitControls> units;
    std::unique_ptr<AnswerMarkOptions> marks;
    std::unique_ptr<gen::CountPrintOptions> counts;
    bool fractionMode = false;
    int answerMarkOption = 0;
    // Maps a status panel number to the last text written to it; panels never written have no
    // entry.
    std::map<int, QString> statusPanels;
};

// Copies the list's rows in order into a QStringList; an empty list gives an empty result.
inline QStringList Rows(const rt::ListBox &list)
{
    QStringList rows;
    for (int row = 0; row < list.ListCount(); ++row)
        rows << list.List(row);
    return rows;
}

} // namespace worksheet_test
