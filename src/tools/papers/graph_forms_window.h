#pragma once
// The graph-making window "グラフ作成": the teacher picks a band, circle or bar graph, picks
// one of its three sizes and prints a blank form of it on A4 for pupils to fill in. No preview.
//
//   rt::Windows::show<Form19>();

#include "common/controls.h"
#include "common/tool_window.h"
#include "tools/papers/graph_forms.h"

#include <QString>
#include <optional>

class Form19 : public rt::ToolWindow {
public:
    Form19();

    // The text of the item last picked in Combo1, whatever the kind.
    QString GraphSizeChoice() const { return m_graphSizeChoice; }
    // The sizes the last print took: the band's right end, the circle's radius or the bar
    // grid's columns, and the bar grid's rows; the circle's centre.
    short GraphSize() const { return m_graphSize; }
    short GraphRows() const { return m_graphRows; }
    short CircleCentreX() const { return m_circleCentreX; }
    short CircleCentreY() const { return m_circleCentreY; }

    rt::CommandButton *Command1 = nullptr; // "印刷"
    rt::Frame *Frame1 = nullptr;           // "グラフの選択"
    rt::OptionButton *Option1 = nullptr;   // "帯グラフ"
    rt::OptionButton *Option2 = nullptr;   // "円グラフ"
    rt::OptionButton *Option3 = nullptr;   // "棒グラフ"
    rt::ComboBox *Combo1 = nullptr;        // the sizes of the chosen kind

private:
    void CreateControls();
    void WireHandlers();

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Combo1_Click();
    static int LongestSizeText();
    void Command1_Click();

    void OfferSizes(papers::GraphKind kind);
    std::optional<papers::GraphKind> ChosenKind() const;
    void TakeSize(papers::GraphKind kind, papers::GraphSize size);
    void PrintGraphForm(papers::GraphKind kind);

    QString m_graphSizeChoice;
    short m_graphSize = 0;
    short m_graphRows = 0;
    short m_circleCentreX = 0;
    short m_circleCentreY = 0;
};
