#pragma once
// The shape drawing window "図形描画": the teacher draws a triangle or a quadrilateral from two
// lengths and two sliders, a circle or sector from radius and central angle, or a free polygon
// from clicked (snapped) or typed points on a gridded picture; registers up to six figures in
// the slot column and prints them on one A4 sheet at 100, 50 or 30 per cent.
//
//   rt::Windows::show<Form10>();

#include "common/controls.h"
#include "common/picturebox.h"
#include "common/tool_window.h"
#include "tools/figures/shape_drawing.h"

#include <optional>
#include <vector>

class Form10 : public rt::ToolWindow {
public:
    Form10();

    void Form_Load() override;

    // The figure drawn last, the six slots and the print scale's divisor (1, 2 or 3).
    const figures::CurrentDrawing &Drawing() const { return m_drawing; }
    const figures::ShapeSlots &Slots() const { return m_slots; }
    int PrintDivisor() const { return m_printDivisor; }

    // Kind options: Option1 in Frame1, the others on the window, made to act as one group.
    rt::Frame *Frame1 = nullptr;
    rt::OptionButton *Option1 = nullptr; // "三角形"
    rt::OptionButton *Option2 = nullptr; // "四角形"
    rt::OptionButton *Option3 = nullptr; // "円・扇形"
    rt::OptionButton *Option4 = nullptr; // "なし": free polygon, no kind option selected

    // Side group: height, base, the two sliders and the special shapes.
    rt::Label *Label1 = nullptr;
    rt::TextBox *Text1 = nullptr; // height h
    rt::Slider *Slider2 = nullptr;
    rt::Label *Label2 = nullptr;
    rt::TextBox *Text2 = nullptr; // base b
    rt::Slider *Slider1 = nullptr;
    rt::CommandButton *Command6 = nullptr; // "二等辺三角形" / "ひし形"
    rt::CommandButton *Command7 = nullptr; // "正三角形" / "台形"

    // Circle group.
    rt::Label *Label3 = nullptr;
    rt::TextBox *Text3 = nullptr; // radius R
    rt::Label *Label4 = nullptr;
    rt::TextBox *Text4 = nullptr; // central angle θ

    // Polygon group.
    rt::Label *Label10 = nullptr;
    rt::Label *Label7 = nullptr;
    rt::TextBox *Text5 = nullptr; // x
    rt::Label *Label8 = nullptr;
    rt::TextBox *Text6 = nullptr; // y
    rt::CommandButton *Command3 = nullptr; // "P設定"
    rt::CommandButton *Command8 = nullptr; // "取り消し"

    rt::CommandButton *Command1 = nullptr; // "描画"
    rt::CommandButton *Command2 = nullptr; // "消す"
    rt::TextBox *Text7 = nullptr;          // sheet title
    rt::Label *Label5 = nullptr;           // x read-out above the picture
    rt::Label *Label6 = nullptr;           // y read-out left of the picture
    rt::PictureBox *Picture1 = nullptr;    // 265 × 265 pixels
    rt::Line *Line1 = nullptr;
    rt::Line *Line2 = nullptr;

    // Slot column.
    rt::ControlArray<rt::Label> Label9;    // 0 .. 5, top to bottom
    rt::CommandButton *Command4 = nullptr; // "登録"
    rt::Frame *Frame2 = nullptr;           // "印刷倍率"
    rt::OptionButton *Option5 = nullptr;   // "100％"
    rt::OptionButton *Option6 = nullptr;   // "５０％"
    rt::OptionButton *Option7 = nullptr;   // "３０％"
    rt::CommandButton *Command5 = nullptr; // "印刷"

private:
    void CreateControls();
    void CreateKindOptions();
    void CreateSideGroup();
    void CreateCircleGroup();
    void CreatePolygonGroup();
    void CreatePictureArea();
    void CreateSlotColumn();
    void WireEvents();

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void Text1_Change();
    void Text2_Change();
    void Slider1_Click() { Picture1_Paint(); }
    void Slider2_Click() { Picture1_Paint(); }
    void Picture1_Paint();
    void Picture1_MouseDown(double x, double y);
    void Picture1_MouseMove(double x, double y);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();

    void ShowSideControls() { SetGroupVisible(m_sideGroup, true); }
    void HideSideControls() { SetGroupVisible(m_sideGroup, false); }
    void ShowCircleControls();
    void HideCircleControls();
    void ShowPolygonControls() { SetGroupVisible(m_polygonGroup, true); }
    void HidePolygonControls() { SetGroupVisible(m_polygonGroup, false); }
    static void SetGroupVisible(const std::vector<QWidget *> &group, bool visible);
    void ClearDrawing();
    void DrawGrid();
    void ResetSlots();
    void ShowSlotLabels();

    void EnterSideMode(const QString &firstShape, const QString &secondShape);
    void ResetSideSettings();
    bool FreePolygonMode() const;
    // A box's leading number rounded to a whole number; nothing when it is too large.
    static std::optional<int> TypedWholeNumber(const rt::TextBox *box);
    // Two boxes read by their leading numbers, or nothing (the teacher told) when either is
    // too large.
    std::optional<QPointF> ReadTypedPair(const rt::TextBox *first, const rt::TextBox *second) const;
    QString CaptionOf(const rt::TextBox *box) const;
    // The lengths and sliders, or nothing (the teacher told) when a length is too large.
    std::optional<figures::SideSettings> ReadSides() const;
    void DrawSideFigure(const figures::SideSettings &sides);
    void DrawSector();
    void DrawPolygonOutline();
    // Adds a point to the outline and plots it 2 pixels wide; false (the teacher told) when
    // the outline is full.
    bool AddPoint(QPointF plotted, QPoint stored);
    void SetSliderRange(rt::Slider *slider, int end1, int end2);

    figures::CurrentDrawing m_drawing;
    figures::ShapeSlots m_slots;
    int m_printDivisor = 3;

    std::vector<QWidget *> m_sideGroup;
    std::vector<QWidget *> m_circleGroup;
    std::vector<QWidget *> m_polygonGroup;
};
