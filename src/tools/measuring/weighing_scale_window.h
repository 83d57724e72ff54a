#pragma once
// The weighing-scale window "はかり": the teacher picks the minimum graduation (5, 10 or
// 100 g), types a weight, sees its needle on the dial drawn in the window, registers up to
// six weights each with what its dial is to show, and prints the sheet of six scale dials.

#include "common/controls.h"
#include "common/tool_window.h"
#include "tools/measuring/weighing_scale.h"
#include "tools/measuring/weighing_scale_sheet.h"

#include <optional>
#include <vector>

class Form9 : public rt::ToolWindow {
public:
    Form9();

    void Form_Load() override;

    rt::Label *Label2 = nullptr;   // the full scale of the chosen graduation
    rt::TextBox *Text1 = nullptr;  // the weight in grams
    rt::Label *Label1 = nullptr;   // "g"
    rt::ListBox *List1 = nullptr;  // the registered weights
    rt::CommandButton *Command2 = nullptr; // "登録"
    rt::CommandButton *Command3 = nullptr; // "登録削除"
    rt::Frame *Frame2 = nullptr;   // "最小目盛"
    rt::OptionButton *Option4 = nullptr; // "５g"
    rt::OptionButton *Option5 = nullptr; // "１０g"
    rt::OptionButton *Option6 = nullptr; // "１００g"
    rt::Frame *Frame1 = nullptr;   // "表示オプション"
    rt::OptionButton *Option1 = nullptr; // "針のみ"
    rt::OptionButton *Option2 = nullptr; // "数字のみ"
    rt::OptionButton *Option3 = nullptr; // "両方"
    rt::CommandButton *Command1 = nullptr; // "印刷"
    rt::Label *Label4 = nullptr;   // the graduation, on the dial
    rt::Label *Label5 = nullptr;   // the reading, on the dial
    rt::Label *Label3 = nullptr;   // "表題入力（３０字以内）"
    rt::TextBox *Text2 = nullptr;  // the sheet's title

    // The graduation chosen, in grams.
    short MinimumGraduation = 5;
    // The registered weights, slot k standing for entry k of List1.
    measuring::WeightRegistrations Items;

    // Checks the weight in Text1 and draws the dial again, with its needle and reading.
    void DrawScalePreview();
    // Checks the weight in Text1 and registers it, when fewer than six are registered.
    void RegisterWeight();

private:
    void PlaceCaptionsOffNeedle(std::optional<QPointF> tip);
    void MoveOffNeedle(rt::Label &caption, QPointF tip, const std::vector<QRectF> &keptClear);
    void CreateControls();
    void CreateChoices();
    void WireHandlers();

    void Command2_Click();
    void Text1_KeyPress(int &keyAscii);
    void Command3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Command1_Click();

    // The graduation of the option chosen in Frame2.
    const measuring::ScaleGraduation &ChosenGraduation() const;
    int ChosenDisplayKind() const;
    void ChooseGraduation(const measuring::ScaleGraduation &graduation);
    void CheckWeight();
    void DrawDial(std::optional<double> weight);
    void EmptyList();
};
