#pragma once
// The slanted grid paper window "立体方眼紙": the teacher sets a cell size in millimetres and a
// crossing angle in degrees, chooses which straight lines join the slanted ones, looks at a
// sample of the grid painted behind the controls and prints the grid on A4 for drawing solids.
//
//   rt::Windows::show<Form25>();

#include "common/controls.h"
#include "common/tool_window.h"
#include "tools/figures/slanted_grid.h"

class Form25 : public rt::ToolWindow {
public:
    // The window's outer height once it shows a sample.
    static constexpr double SampleOuterHeight = 6500;

    Form25();

    // The values of the last sample or print, and the counts of the last sample (0 until set).
    float CellSize() const { return m_values.cellSize; }
    float CrossingAngle() const { return m_values.crossingAngle; }
    float SampleRows() const { return m_sampleRows; }
    float SampleColumns() const { return m_sampleColumns; }

    // The lines the options choose.
    figures::SlantedLines ChosenLines() const;

    rt::Label *Label1 = nullptr;           // "桝目サイズ"
    rt::TextBox *Text1 = nullptr;          // cell size in mm
    rt::Label *Label4 = nullptr;           // "㎜"
    rt::Label *Label2 = nullptr;           // "交差角度"
    rt::TextBox *Text2 = nullptr;          // crossing angle in degrees
    rt::Label *Label3 = nullptr;           // "度"
    rt::Frame *Frame1 = nullptr;           // "印刷オプション"
    rt::OptionButton *Option1 = nullptr;   // "縦線あり"
    rt::OptionButton *Option3 = nullptr;   // "縦横線あり"
    rt::OptionButton *Option2 = nullptr;   // "縦横線なし"
    rt::CommandButton *Command3 = nullptr; // "印字見本"
    rt::CommandButton *Command1 = nullptr; // "初期値"
    rt::CommandButton *Command2 = nullptr; // "印刷"

private:
    void CreateControls();
    void CreateEntries();
    void CreateOptions();
    void WireHandlers();

    void Command3_Click();
    void Command1_Click();
    void Command2_Click();

    // Clears the window's drawing and paints the sample of the boxes' values over its whole
    // height, as many columns as rows.
    void ShowPrintSample();
    void DrawSampleCell(int row, int column, const figures::SlantedPitch &pitch, const std::vector<int> &lines);

    figures::SlantedGridEntry ReadEntry() const;
    // The height in millimetres the window's drawing has at the sample's outer height.
    double SampleHeightMm() const;
    // Tells the teacher why the values cannot be drawn, when they cannot.
    bool Refused(const figures::SlantedGridEntry &entry, const figures::CellCounts &counts);
    static void RefuseOffThePage(const figures::SlantedGridEntry &entry, const rt::Printer &printer);

    figures::SlantedGridValues m_values;
    float m_sampleRows = 0;
    float m_sampleColumns = 0;
};
