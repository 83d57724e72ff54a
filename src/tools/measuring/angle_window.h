#pragma once
// The size-of-angles window "角の大きさ": the teacher sets an angle's start line, size and
// side length, sees it drawn, registers up to six angles each shown as a figure or as a text,
// and prints them on one sheet, or instead prints a sheet of six 360° or six 180° protractors.

#include "common/controls.h"
#include "common/picturebox.h"
#include "common/tool_window.h"
#include "tools/measuring/angle.h"
#include "tools/measuring/angle_sheet.h"

class Form14 : public rt::ToolWindow {
public:
    Form14();

    void Form_Load() override;

    rt::PictureBox *Picture1 = nullptr;    // the angle drawn
    rt::Label *Label4 = nullptr;           // on Picture1: the size, in text mode
    rt::CommandButton *Command1 = nullptr; // "登録"
    rt::ListBox *List1 = nullptr;          // the registered angles
    rt::CommandButton *Command3 = nullptr; // "印刷"
    rt::Frame *Frame1 = nullptr;           // "分度器表示"
    rt::OptionButton *Option1 = nullptr;   // "３６０度"
    rt::OptionButton *Option2 = nullptr;   // "１８０度"
    rt::OptionButton *Option3 = nullptr;   // "なし"
    rt::Frame *Frame2 = nullptr;           // "角度と表示"
    rt::TextBox *Text1 = nullptr;          // the size in degrees
    rt::Label *Label3 = nullptr;           // "度"
    rt::OptionButton *Option4 = nullptr;   // "文字表示"
    rt::OptionButton *Option5 = nullptr;   // "図形表示"
    rt::Label *Label1 = nullptr;           // "始線(度)"
    rt::ComboBox *Combo1 = nullptr;        // the start line's direction
    rt::Label *Label2 = nullptr;           // "辺の長さ"
    rt::ComboBox *Combo2 = nullptr;        // the second side's length

    // The angle being set: its second side's length in twips, its start line's direction
    // held negated, and its size in degrees.
    float SideLength = 1500;
    float StartAngle = 0;
    float AngleDegrees = 30;
    // Which sheet "印刷" prints: exactly one is true.
    bool Protractor360 = false;
    bool Protractor180 = false;
    bool ProtractorNone = true;
    // measuring::FigureDisplay or measuring::TextDisplay for the next registration.
    float AngleDisplayMode = measuring::FigureDisplay;
    // The registered angles, index k standing for entry k of List1.
    measuring::AngleRegistrations Items;

    // Draws the angle being set on Picture1, or shows its size in Label4 in text mode.
    void DrawAnglePreview();

private:
    void CreateControls();
    void CreatePicture();
    void CreateSheetChoice();
    void CreateAngleInputs();
    void WireHandlers();

    void Combo1_Click();
    void Combo2_Click();
    bool ReadSideChoices();
    void Text1_Change();
    void Option5_Click();
    void Option4_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Command1_Click();
    void List1_Click();
    void Command3_Click();

    void SetDisplayMode(float mode);
    // The protractor sheets leave the angle's inputs and the list disabled, and the picture empty.
    void ChooseSheet(measuring::AngleSheetBody body);
    void EnableAngleInputs(bool on);
    measuring::AngleSheetBody ChosenSheet() const;
};
