#pragma once
// The fraction strip window "分数直線": the teacher picks or types a denominator, sees the
// upright strip on the window cut into that many parts, gives each of six strips its unit
// fraction, sets how thick the strips are, and prints the six strips.

#include "common/controls.h"
#include "common/tool_window.h"
#include "tools/papers/fraction_strip.h"
#include "tools/papers/fraction_strip_sheet.h"

#include <array>

class Form12 : public rt::ToolWindow {
public:
    Form12();

    void Form_Load() override;

    rt::Label *Label1 = nullptr;        // the upright strip
    rt::ControlArray<rt::Line> Line2;   // its ticks 0..10
    rt::ControlArray<rt::Label> Label4; // 0: the instruction; 1..6: the strips' numbers
    rt::Label *Label2 = nullptr;        // "1" over the fraction bar
    rt::Line *Line1 = nullptr;          // the fraction bar
    rt::ComboBox *Combo1 = nullptr;     // the denominator
    rt::Label *Label3 = nullptr;        // "目盛設定"
    rt::ControlArray<rt::Label> Label5; // the six strips' fractions
    rt::Slider *Slider1 = nullptr;      // the strips' thickness
    rt::Label *Label6 = nullptr;        // "帯幅設定"
    rt::CommandButton *Command2 = nullptr; // "全てに登録"
    rt::CommandButton *Command1 = nullptr; // "印刷"

    short ScaleDenominator = papers::LoadDenominator;
    short BandWidth = papers::LoadBandWidth;
    std::array<short, 7> StripDenominators{};

    papers::FractionStripSheetInput SheetInput() const;

private:
    void CreateControls();
    void CreateFraction();
    void CreateStripColumn();
    void CreateThickness();
    void WireHandlers();

    void Combo1_Click();
    void Label5_Click(int index);
    void Command2_Click();
    void RefuseDenominator();
    void Slider1_MouseUp();
    void Command1_Click();

    void LoadTicks();
    void ShowTicks(int denominator);
    void AssignToStrip(int k, short denominator);
};
