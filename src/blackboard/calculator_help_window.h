#pragma once
// The blackboard calculator's help window "ケタ丸　ヘルプ": how to type a calculation, and a
// picture of the toolbar whose lettered buttons the text below explains.
//
//   rt::Windows::show<Form203>();

#include "common/controls.h"
#include "common/tool_window.h"

class Form203 : public rt::ToolWindow {
public:
    Form203();

    rt::Image *Image1 = nullptr;          // the caption bar and toolbar, lettered A to K
    rt::Label *Label1 = nullptr;          // how to type, in red
    rt::Label *Label2 = nullptr;          // "ボタンの説明"
    rt::Line *Line1 = nullptr;            // under the heading
    rt::Label *Label3 = nullptr;          // what each lettered button does
    rt::CommandButton *Command1 = nullptr; // "閉じる"

private:
    void CreateControls();
    void WireEvents();

    void Command1_Click();
};
