#pragma once
// The clock window: in its clock-face mode the teacher sets up to six times, sees each on
// the left dial and prints a sheet of six clock faces; in its world-clock mode the left
// dial shows Japan's time and the right dial a chosen city's, live.

#include "common/controls.h"
#include "common/tool_window.h"
#include "tools/clocks/clock_face.h"
#include "tools/clocks/world_clock.h"

#include <vector>

class Form8 : public rt::ToolWindow {
public:
    Form8();

    void Form_Load() override;
    void Form_Unload(rt::UnloadMode mode) override;

    // Switches between the clock-face and the world-clock mode, as the caption of Command3 says.
    void SwitchClockMode();
    // Sets all six hands and the four read-outs from the clock's present reading.
    void DrawWorldClocks();

    // Both modes
    rt::CommandButton *Command3 = nullptr; // switches the mode
    // Clock-face mode
    rt::ComboBox *Combo2 = nullptr; // hour
    rt::Label *Label6 = nullptr;
    rt::ComboBox *Combo3 = nullptr; // tens of minutes
    rt::ComboBox *Combo4 = nullptr; // units of minutes
    rt::Label *Label7 = nullptr;
    rt::CommandButton *Command5 = nullptr; // "登録"
    rt::CommandButton *Command6 = nullptr; // "消去"
    rt::Frame *Frame1 = nullptr;
    rt::OptionButton *Option1 = nullptr; // hands only
    rt::OptionButton *Option2 = nullptr; // time text only
    rt::OptionButton *Option3 = nullptr; // both
    rt::ListBox *List1 = nullptr;
    rt::Label *Label9 = nullptr;
    rt::TextBox *Text1 = nullptr; // comment
    rt::Label *Label8 = nullptr;  // instructions
    rt::CommandButton *Command4 = nullptr; // "印刷"
    // World-clock mode
    rt::CommandButton *Command1 = nullptr; // "NOW"
    rt::CommandButton *Command2 = nullptr; // "SummerTime" / "RegularTime"
    rt::ComboBox *Combo1 = nullptr;        // city
    rt::Label *Label1 = nullptr;           // city time
    rt::Label *Label2 = nullptr;           // Japan time
    rt::Label *Label3 = nullptr;           // city and difference
    rt::Label *Label4 = nullptr;           // Japan date
    rt::Label *Label5 = nullptr;           // city date
    rt::Timer *Timer1 = nullptr;

    // The dials: the left one's numerals Suuji and dots dot2, the right one's Suuji2 and dot;
    // member 0 of each array is its hidden template.
    rt::ControlArray<rt::Shape> Shape1;
    rt::ControlArray<rt::Shape> Shape2;
    rt::ControlArray<rt::Label> Suuji;
    rt::ControlArray<rt::Label> Suuji2;
    rt::ControlArray<rt::Label> dot2;
    rt::ControlArray<rt::Label> dot;
    rt::Image *Image1 = nullptr; // dog badge, left dial
    rt::Image *Image2 = nullptr; // frog, right dial, standard time
    rt::Image *Image5 = nullptr; // half watermelon, right dial, summer time
    rt::Line *Ji = nullptr;      // left dial: hour, minute and second hands
    rt::Line *Hun = nullptr;
    rt::Line *Byou = nullptr;
    rt::Line *Ji2 = nullptr;     // right dial
    rt::Line *Hun2 = nullptr;
    rt::Line *Byou2 = nullptr;

    clocks::ClockFaceRegistrations Registrations;
    clocks::WorldClockSettings World;

private:
    void CreateControls();
    void CreateFaceControls(QWidget *area);
    void CreateWorldControls(QWidget *area);
    void CreateDialTemplates(QWidget *area);
    void WireHandlers();

    // Load's work: the dials and the read-out labels, placed in dial units.
    QPointF ToTwips(QPointF dialPoint) const;
    void PlaceReadOuts();
    void MoveReadOutsOffTheMarks();
    void BuildDial(double cx, rt::ControlArray<rt::Label> &numerals, rt::ControlArray<rt::Label> &dots,
                   rt::ControlArray<rt::Shape> &rims);
    void StartHand(rt::Line &hand, double cx, double length);
    void ArrangeDialMarks(double cx, const rt::ControlArray<rt::Label> &numerals, const rt::ControlArray<rt::Label> &dots,
                          const rt::Shape &rim);
    void PointHand(rt::Line &hand, double cx, double length, float degrees);

    void EnterClockFaceMode();
    void EnterWorldClockMode();
    void ShowFaceControls(bool on);
    void ShowWorldControls(bool on);
    bool WorldClockShowing() const;

    void Command3_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void PreviewMinutes();
    void Command5_Click();
    void Command6_Click();
    void List1_Click();
    void Command4_Click();
    void Combo1_Click();
    void Combo1_Change();
    void Command1_Click();
    void Command2_Click();
    void Form_MouseDown(int button, int shift, double x, double y);
    void Timer1_Tick();

    short ChosenDisplayKind() const;
    void SetSummerTime(bool on);
};
