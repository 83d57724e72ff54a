#pragma once
// The simple graph paper window "簡易グラフ用紙": the teacher types a title, chooses the number
// of items on the X axis, the graduations on the Y axis and solid or dotted grid lines, and
// prints an empty bar-graph form on A4. No preview.
//
//   rt::Windows::show<Form13>();

#include "common/controls.h"
#include "common/controls_array.h"
#include "common/tool_window.h"
#include "tools/papers/bar_graph_sheet.h"

class Form13 : public rt::ToolWindow {
public:
    Form13();

    void Form_Load() override;

    // Items on the X axis (10, 12, 15, 20) and graduations on the 20-centimetre axis (20 to 50).
    short ItemCount() const { return m_itemCount; }
    short TickCount() const { return m_tickCount; }
    // What the print takes from the window.
    papers::BarGraphSheetInput SheetInput() const;

    rt::TextBox *Text1 = nullptr;                // the title
    rt::Frame *Frame1 = nullptr;                 // "X軸項目数"
    rt::ControlArray<rt::OptionButton> Option1;  // "10項目" .. "20項目"
    rt::Frame *Frame2 = nullptr;                 // "Y軸目盛"
    rt::OptionButton *Option5 = nullptr;         // "10目盛": ten graduations on the short axis
    rt::ControlArray<rt::OptionButton> Option2;  // "20目盛" .. "50目盛"
    rt::Frame *Frame3 = nullptr;                 // "線種"
    rt::OptionButton *Option3 = nullptr;         // "実線"
    rt::OptionButton *Option4 = nullptr;         // "点線"
    rt::CommandButton *Command1 = nullptr;       // "印刷"

private:
    void CreateControls();
    void CreateItemOptions();
    void CreateGraduationOptions();
    void CreateLineOptions();
    void WireHandlers();

    void Option1_Click(int index);
    void Option2_Click(int index);
    void Command1_Click();

    short m_itemCount = 0;
    short m_tickCount = 0;
};
