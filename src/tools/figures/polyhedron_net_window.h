#pragma once
// The polyhedron nets window "多面体展開図": the teacher picks a tetrahedron, octahedron,
// icosahedron, cuboid or dodecahedron, sets its size and the printed line width, looks at a
// preview drawn behind the controls, and prints the net full size on A4 to be cut out and
// folded. The window grows from the bare choice of solids into one of three layouts.
//
//   rt::Windows::show<Form17>();

#include "common/controls.h"
#include "common/picturebox.h"
#include "common/tool_window.h"
#include "tools/figures/polyhedron_net.h"

#include <QSizeF>
#include <optional>

class Form17 : public rt::ToolWindow {
public:
    // Outer sizes the layouts set.
    static constexpr double TriangleLayoutWidth = 8600;
    static constexpr double NarrowWidth = 6400;
    static constexpr double LayoutHeight = 6300;

    Form17();

    void Form_Load() override;
    void Form_Resize() override;

    // The line width of the last cuboid or dodecahedron print (1 until then), the edges last
    // read by the size check or the cuboid print, and the dodecahedron's size divisor.
    int PrintLineWidth() const { return m_printLineWidth; }
    const figures::CuboidEdges &Edges() const { return m_edges; }
    float SizeDivisor() const { return m_sizeDivisor; }

    // The previews' drawing, in millimetres, behind every other control of the window.
    rt::PictureBox *Preview = nullptr;

    rt::Frame *Frame1 = nullptr;
    rt::OptionButton *Option1 = nullptr; // "4面体"
    rt::OptionButton *Option4 = nullptr; // "直方体"
    rt::OptionButton *Option2 = nullptr; // "8面体"
    rt::OptionButton *Option5 = nullptr; // "12面体"
    rt::OptionButton *Option3 = nullptr; // "20面体"
    rt::Label *Label5 = nullptr;         // the prompt until a solid is chosen

    rt::ComboBox *Combo1 = nullptr; // side of the triangles
    rt::ComboBox *Combo2 = nullptr; // line width of the triangle nets and the dodecahedron
    rt::ComboBox *Combo4 = nullptr; // size of the dodecahedron
    rt::ControlArray<rt::Label> Label4; // "mm": 3 beside Combo1, 0 to 2 beside the edge boxes

    rt::Label *Label1 = nullptr;    // "a"
    rt::Label *Label2 = nullptr;    // "b"
    rt::Label *Label3 = nullptr;    // "c"
    rt::TextBox *Text1 = nullptr;   // edge a
    rt::TextBox *Text2 = nullptr;   // edge b
    rt::TextBox *Text3 = nullptr;   // edge c
    rt::ComboBox *Combo3 = nullptr; // line width of the cuboid net
    rt::CommandButton *Command3 = nullptr; // "初期値"
    rt::CommandButton *Command1 = nullptr; // "印刷"

private:
    void CreateControls();
    void CreateSolidOptions();
    void CreateTriangleControls();
    void CreateCuboidControls();
    void WireHandlers();

    void Option1_Click() { ShowSmallTriangleNet(); }
    void Option2_Click() { ShowSmallTriangleNet(); }
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Combo1_Click() { DrawTriangleNetPreview(); }
    void Combo4_Click();
    void TakeSizeChoice();
    void Text1_Change() { EdgeChanged(); }
    void Text2_Change() { EdgeChanged(); }
    void Text3_Change() { EdgeChanged(); }
    void Command3_Click() { ResetEdges(); }
    void Command1_Click();

    void ShowTriangleNetLayout();
    void DeclareSideRange();
    bool EdgeRefused() const;
    void ShowCuboidLayout();
    void ShowSmallTriangleNet();
    // The narrow window of the tetrahedron, octahedron and dodecahedron, the print button
    // beside the combos.
    void NarrowTriangleNetLayout();
    void DrawTriangleNetPreview();
    void DrawCuboidPreview();
    void DrawDodecahedronPreview();
    void EdgeChanged();
    // Refuses edges whose net would not fit the page: the message, then the three boxes back
    // to "50", one after the other, each setting running its box's whole change handling.
    void ResetEdges();

    std::optional<figures::TriangleNet> ChosenTriangleNet() const;
    void PrintTriangleNetSheet();
    static QSizeF PrintableLandscapeMillimetres();
    void PrintCuboidSheet();
    void PrintDodecahedronSheet();
    // The width a combo gives, or nothing (the teacher told) when it is outside 1 to 20.
    static std::optional<int> CheckedLineWidth(const rt::ComboBox &combo);

    int m_printLineWidth = 1;
    figures::CuboidEdges m_edges;
    float m_sizeDivisor = 1;
};
