#pragma once
// The circles-and-polygons window "円と多角形": the teacher builds a regular polygon layer by
// layer (vertex dots, circle, spokes, sides), each switched on and off by its button, or draws
// a chord pattern in a colour mixed on three sliders; sees how many figures of the print radius
// fit on a sheet, chooses whether the sheet stacks them, and prints one A4 sheet.
//
//   rt::Windows::show<Form6>();

#include "common/controls.h"
#include "common/picturebox.h"
#include "common/tool_window.h"
#include "tools/figures/circles_polygons.h"
#include "tools/figures/circles_polygons_sheet.h"

class Form6 : public rt::ToolWindow {
public:
    Form6();

    bool DotsShown() const { return m_layers.dots; }
    bool CircleShown() const { return m_layers.circle; }
    bool SpokesShown() const { return m_layers.spokes; }
    bool SidesShown() const { return m_layers.sides; }
    // Whether the sheet stacks as many figures as Label5 shows.
    bool StackedPrint() const { return m_stackedPrint; }
    // Chord mode while Image2 is shown, polygon mode while Image1 is.
    bool ChordMode() const { return Image2->Visible(); }

    // The client area, in millimetres from its top-left corner, behind the controls.
    rt::PictureBox *Canvas = nullptr;

    rt::TextBox *Text2 = nullptr;   // the instruction printed on the sheet
    rt::Label *Label2 = nullptr;    // "半径"
    rt::ComboBox *Combo1 = nullptr; // print radius in millimetres
    rt::Label *Label3 = nullptr;    // "mm"
    rt::Label *Label4 = nullptr;    // "正"
    rt::TextBox *Text1 = nullptr;   // number of vertices n
    rt::Label *Label1 = nullptr;    // "角形"

    rt::CommandButton *Command1 = nullptr; // dots
    rt::ComboBox *Combo2 = nullptr;        // point size of the printed dots
    rt::CommandButton *Command2 = nullptr; // circle
    rt::CommandButton *Command3 = nullptr; // spokes
    rt::CommandButton *Command5 = nullptr; // sides

    rt::Image *Image1 = nullptr;           // shown in polygon mode: switches to chord mode
    rt::Image *Image2 = nullptr;           // shown in chord mode: switches back
    rt::CommandButton *Command6 = nullptr; // "印刷"
    rt::Slider *Slider1 = nullptr;         // red of the chords
    rt::Slider *Slider2 = nullptr;         // green
    rt::Slider *Slider3 = nullptr;         // blue

    rt::Label *Label6 = nullptr; // "描画可能数" / "描画数"
    rt::Label *Label5 = nullptr; // the count of figures; a click switches StackedPrint
    rt::Label *Label7 = nullptr; // "コ"

private:
    using PolygonLayer = figures::PolygonLayer;

    void CreateControls();
    void CreateNumberControls();
    void CreateLayerButtons();
    void CreateChordControls();
    void CreateCountLabels();
    void WireEvents();

    void Command1_Click() { ToggleLayer(PolygonLayer::Dots); }
    void Command2_Click() { ToggleLayer(PolygonLayer::Circle); }
    void Command3_Click() { ToggleLayer(PolygonLayer::Spokes); }
    void Command5_Click() { ToggleLayer(PolygonLayer::Sides); }
    void Image1_Click();
    void Image2_Click();
    void Slider1_Click() { DrawChordPattern(); }
    void Slider2_Click() { DrawChordPattern(); }
    void Slider3_Click() { DrawChordPattern(); }
    void Combo1_Click();
    void Combo1_Change();
    void ShowFittingCount();
    void DeclareDotSizes();
    void Text1_Change();
    void Label5_Click();
    void Command6_Click();

    struct LayerButton {
        rt::CommandButton *button;
        QString caption;
        bool *shown;
    };
    LayerButton ButtonOf(PolygonLayer layer);
    // Draws the layer in black when its button shows its own caption, else erases it.
    void ToggleLayer(PolygonLayer layer);
    void DrawChordPattern();
    // Clears the drawing and switches every layer off.
    void ResetLayers();
    // n as typed; nothing (the teacher told) when it is above the bound.
    std::optional<double> DrawableVertexCount();
    QColor ChordColour() const;
    figures::CirclesPolygonsSheetInput SheetInput() const;

    figures::PolygonLayers m_layers;
    bool m_stackedPrint = false;
};
