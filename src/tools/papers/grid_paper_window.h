#pragma once
// The grid graph paper window "グラフ用紙印刷": the teacher chooses 6 to 35 columns of square
// cells (or 13, 15 or 17 from the presets), drags the grid label in a small preview to set a
// top and a left margin in whole cells, adds a title when the top margin is two cells or more,
// picks black, green or mixed lines, broken or solid, and prints the grid paper on A4.
//
//   rt::Windows::show<Form7>();

#include "common/controls.h"
#include "common/picturebox.h"
#include "common/tool_window.h"
#include "tools/papers/grid_paper.h"
#include "tools/papers/grid_paper_sheet.h"

class Form7 : public rt::ToolWindow {
public:
    Form7();

    void Form_Load() override;

    // The whole grid the window shows, on the printable area the print system last told:
    // columns (the horizontal shift included), the cell's side in twips, rows. A print works
    // its own out on the page of the printer that prints it.
    int GridColumns() const { return m_figures.columns; }
    int GridCellSize() const { return m_figures.cellSize; }
    int GridRows() const { return m_figures.rows; }
    bool Dragging() const { return m_dragging; }
    bool MixedColours() const { return m_mixedColours; }
    papers::LineKind LineKind() const { return m_lineKind; }

    // The margins in cells as `Label2` (top) and `Label3` (left) show them.
    papers::GridShifts Shifts() const;
    // What the print takes: the columns chosen, the shifts, the title, the colour and the line type.
    papers::GridPaperSheetInput SheetInput() const;

    rt::CommandButton *Command2 = nullptr; // "余白"
    rt::Label *Label2 = nullptr;           // vertical shift: the top margin in cells
    rt::Label *Label3 = nullptr;           // horizontal shift: the left margin in cells
    rt::Label *Label6 = nullptr;           // "列数"
    rt::Label *Label4 = nullptr;           // columns shown
    rt::Label *Label8 = nullptr;           // "×"
    rt::Label *Label7 = nullptr;           // "行数"
    rt::Label *Label5 = nullptr;           // rows shown
    rt::Slider *Slider1 = nullptr;         // columns, 6 .. 35
    rt::PictureBox *Picture1 = nullptr;    // the preview
    rt::Label *Label1 = nullptr;           // the grid label, dragged; its text colour is the grid colour
    rt::Label *Label9 = nullptr;           // the title area in the preview
    rt::Label *Label10 = nullptr;          // "タイトル"
    rt::TextBox *Text1 = nullptr;          // title text
    rt::Frame *Frame1 = nullptr;           // "色"
    rt::OptionButton *Option1 = nullptr;   // "黒"
    rt::OptionButton *Option2 = nullptr;   // "緑"
    rt::OptionButton *Option5 = nullptr;   // "混合"
    rt::Frame *Frame2 = nullptr;           // "線種"
    rt::OptionButton *Option4 = nullptr;   // "破線"
    rt::OptionButton *Option3 = nullptr;   // "実線"
    rt::Frame *Frame3 = nullptr;           // "規定値"
    rt::OptionButton *Option6 = nullptr;   // "13*18"
    rt::OptionButton *Option7 = nullptr;   // "15*21"
    rt::OptionButton *Option8 = nullptr;   // "17*24"
    rt::CommandButton *Command1 = nullptr; // "印刷"

private:
    void CreateControls();
    void CreateCounts();
    void CreatePreview();
    void CreateTitleControls();
    void CreateChoices();
    void WireHandlers();

    void Label4_Change();
    void Label2_Change();
    void Slider1_Change();
    void Slider1_Click();
    void Command2_Click();
    void Option6_Click();
    void Option7_Click();
    void Option8_Click();
    void Option1_Click();
    void Option2_Click();
    void Option5_Click();
    void Option3_Click();
    void Option4_Click();
    void Label1_MouseDown(double x, double y);
    void Label1_MouseMove(double x, double y);
    void Label1_MouseUp();
    void MoveGridLabel(double left, double top);
    void Command1_Click();

    // Sets the figures and the rows shown from `Label4`, the shifts and the printable page;
    // keeps them all when they cannot be computed.
    void ComputeFigures();
    // `Label4` takes the slider's value and the figures run, even when the text stays.
    void ShowChosenColumns();
    void ResetShifts();
    void ShowShift(rt::Label &label, int shift);
    void ChooseGridColour(const QColor &colour);

    papers::GridFigures m_figures;
    double m_grabX = 0;
    double m_grabY = 0;
    bool m_dragging = false;
    bool m_mixedColours = false;
    papers::LineKind m_lineKind = papers::LineKind::Solid;
};
