#pragma once
// The number line window "数直線": the teacher types a start value, chooses how finely the
// lines are ticked and which number step stands every 100 mm, sees both on a small schematic
// line, and prints five number lines whose numbers run on from line to line.

#include "common/controls.h"
#include "common/tool_window.h"
#include "tools/papers/number_line.h"
#include "tools/papers/number_line_sheet.h"

#include <optional>

class Form3 : public rt::ToolWindow {
public:
    Form3();

    // The schematic line with its numbers.
    rt::Label *Label3 = nullptr; // the start value, over the left long mark
    rt::Label *Label2 = nullptr; // start + unit, over the middle long mark
    rt::Line *Line1 = nullptr;   // the line
    rt::Line *Line2 = nullptr;   // the long marks: left, middle, right
    rt::Line *Line4 = nullptr;
    rt::Line *Line3 = nullptr;
    rt::ControlArray<rt::Line> Line5; // half marks 0..1
    rt::ControlArray<rt::Line> Line6; // tenth marks 0..21

    rt::Label *Label1 = nullptr; // "初期値"
    rt::TextBox *Text1 = nullptr; // the start value

    rt::Frame *Frame1 = nullptr;         // "目盛表示"
    rt::OptionButton *Option1 = nullptr; // "１／１刻み"
    rt::OptionButton *Option2 = nullptr; // "１／２刻み"
    rt::OptionButton *Option3 = nullptr; // "１／１０刻み"

    rt::Frame *Frame2 = nullptr;         // "目盛単位"
    rt::OptionButton *Option8 = nullptr; // "なし"
    rt::OptionButton *Option7 = nullptr; // "１"
    rt::OptionButton *Option4 = nullptr; // "１０"
    rt::OptionButton *Option5 = nullptr; // "１００"
    rt::OptionButton *Option6 = nullptr; // "１０００"

    rt::CommandButton *Command1 = nullptr; // "印刷"

    papers::TickFineness Fineness() const;
    // The number step chosen; none under "なし".
    std::optional<double> Unit() const;
    papers::NumberLineSheetInput SheetInput(double start) const;

private:
    void CreateControls();
    void CreateSchematicLine();
    void CreateFinenessChoices();
    void CreateUnitChoices();
    void WireHandlers();

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option7_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option8_Click();
    void Text1_Change();
    void Command1_Click();

    void ShowMarks(papers::TickFineness fineness);
    void ShowNumbers(double unit);
};
