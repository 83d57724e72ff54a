#pragma once
// The ruler window "ものさし": the teacher types up to six lengths as start and end
// millimetres, previews each as a red bar over a small ruler, chooses 10 cm or 25 cm rulers
// and centimetre numerals, and prints the length sheet.

#include "common/controls.h"
#include "common/tool_window.h"
#include "tools/measuring/ruler.h"
#include "tools/measuring/ruler_sheet.h"

class Form5 : public rt::ToolWindow {
public:
    Form5();

    void Form_Load() override;

    // The left table: problems 1 to 3.
    rt::Label *Label1 = nullptr; // "始点(mm)"
    rt::Label *Label2 = nullptr; // "終点(mm)"
    rt::Label *Label3 = nullptr; // "1"
    rt::Label *Label4 = nullptr; // "2"
    rt::Label *Label5 = nullptr; // "3"
    rt::ControlArray<rt::TextBox> Text1; // start, end of problem 1, then 2, then 3
    rt::Line *Line1 = nullptr;
    rt::Line *Line2 = nullptr;
    rt::Line *Line3 = nullptr;
    rt::Line *Line4 = nullptr;
    rt::Line *Line5 = nullptr;
    rt::Line *Line6 = nullptr;
    rt::Line *Line7 = nullptr;
    rt::Line *Line8 = nullptr;
    rt::Line *Line9 = nullptr;

    // The right table: problems 4 to 6, hidden under the 25 cm ruler.
    rt::Label *Label7 = nullptr; // "始点(mm)"
    rt::Label *Label6 = nullptr; // "終点(mm)"
    rt::Label *Label10 = nullptr; // "4"
    rt::Label *Label9 = nullptr;  // "5"
    rt::Label *Label8 = nullptr;  // "6"
    rt::ControlArray<rt::TextBox> Text2;
    rt::ControlArray<rt::Line> Line10;

    rt::Label *Label11 = nullptr; // the hint to click a number

    // The small ruler: base line, centimetre ticks 0..25 and the preview bar.
    rt::Line *Line11 = nullptr;
    rt::ControlArray<rt::Line> Line12;
    rt::Line *Line13 = nullptr;

    rt::Frame *Frame2 = nullptr; // "ものさしの長さ"
    rt::OptionButton *Option3 = nullptr; // "１０㎝"
    rt::OptionButton *Option4 = nullptr; // "２５㎝"
    rt::Frame *Frame1 = nullptr; // "数字目盛"
    rt::OptionButton *Option1 = nullptr; // "あり"
    rt::OptionButton *Option2 = nullptr; // "なし"
    rt::CommandButton *Command1 = nullptr; // "印刷"

    measuring::RulerLength Length() const;
    // Problem p (0..5) as its two boxes hold it.
    measuring::LengthProblem Problem(int p) const;
    static QString ReadLength(const rt::TextBox &box);
    bool RefuseUnreadLength() const;
    measuring::RulerSheetInput SheetInput() const;

private:
    void CreateControls();
    void CreateTables();
    void CreateScreenRuler();
    void CreateChoices();
    void WireHandlers();

    void Text1_Click(int index);
    void Option3_Click();
    void Option4_Click();
    void Option1_Click();
    void Option2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label10_Click();
    void Label9_Click();
    void Label8_Click();
    void Command1_Click();

    void LoadTicks();
    void SwitchLength(measuring::RulerLength length);
    void DeclareRanges(measuring::RulerLength length);
    void ShowScreenRuler(measuring::RulerLength length);
    void ShowRightTable(bool shown);
    void Preview(int problem);
};
