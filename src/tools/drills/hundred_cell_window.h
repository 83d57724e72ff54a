#pragma once
// The hundred-cell drill window "マス吉": the teacher chooses the problem rows, the order of
// the header numbers, the operation, the cell width and an answer table, edits the title and
// prints the drill on A4.
//
//   rt::Windows::show<Form16>();

#include "common/controls.h"
#include "common/tool_window.h"
#include "tools/drills/hundred_cell.h"

class Form16 : public rt::ToolWindow {
public:
    Form16();

    void Form_Load() override;

    // The drill's numbers: the row option, and what the last print set.
    const drills::HundredCellDrill &Drill() const { return m_drill; }

    // Title strip.
    rt::Label *Label4 = nullptr;           // light orange background
    rt::Label *Label1 = nullptr;           // "コメント入力"
    rt::TextBox *Text1 = nullptr;          // the sheet title
    rt::CommandButton *Command1 = nullptr; // "印刷"
    rt::CheckBox *Check1 = nullptr;        // "答え付き"
    rt::ComboBox *Combo1 = nullptr;        // cell width
    rt::ControlArray<rt::Line> Line1;      // 0 under the title strip, 1 along the bottom
    rt::ControlArray<rt::Label> Label2;    // 0: light cyan background

    // Option strip.
    rt::Frame *Frame1 = nullptr;          // "オプション　A": problem rows
    rt::Label *Label3 = nullptr;          // "たてマスの数"
    rt::OptionButton *Option1 = nullptr;  // "１マス"
    rt::OptionButton *Option2 = nullptr;  // "２マス"
    rt::OptionButton *Option3 = nullptr;  // "５マス"
    rt::OptionButton *Option4 = nullptr;  // "９マス", "１０マス" with subtraction
    rt::Frame *Frame2 = nullptr;          // "オプション　B": header numbers
    rt::OptionButton *Option5 = nullptr;  // "順不同"
    rt::OptionButton *Option6 = nullptr;  // "整　序"
    rt::OptionButton *Option10 = nullptr; // "数値なし"
    rt::Frame *Frame3 = nullptr;          // "オプション　C": operation
    rt::OptionButton *Option7 = nullptr;  // "たしざん"
    rt::OptionButton *Option8 = nullptr;  // "ひきざん"
    rt::OptionButton *Option9 = nullptr;  // "かけざん"

private:
    void CreateControls();
    void CreateBackground();
    void CreateTitleStrip();
    void CreateRowOptions();
    void CreateHeaderOptions();
    void CreateOperationOptions();
    void WireEvents();

    void Option1_Click() { m_drill.RowsLeftOut = 9; }
    void Option2_Click() { m_drill.RowsLeftOut = 8; }
    void Option3_Click() { m_drill.RowsLeftOut = 5; }
    void Option4_Click() { m_drill.RowsLeftOut = 0; }
    void Option7_Click();
    void Option8_Click();
    void Option9_Click();
    void Option10_Click();
    void Command1_Click();

    // The title of the operation word and the caption of the last row option.
    void ShowOperation(const QString &word, const QString &lastRowCaption);
    drills::HundredCellSettings ReadSettings() const;

    drills::HundredCellDrill m_drill;
};
