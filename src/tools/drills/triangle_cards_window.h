#pragma once
// The triangle-number card window "トライアングルナンバーズ": 36 multiplication cards, each a
// product inside a V of two arms with its factors outside, beside a sample card. The teacher
// hides one position on every card, shuffles, sorts, enlarges or shrinks the cards, types a
// title and prints the window itself as the worksheet.
//
//   rt::Windows::show<Form20>();

#include "common/controls.h"
#include "common/tool_window.h"
#include "tools/drills/triangle_cards.h"

#include <vector>

class Form20 : public rt::ToolWindow {
public:
    Form20();

    void Form_Load() override;

    // The places the window shows, as last applied to its controls.
    const drills::TriangleLayout &Layout() const { return m_layout; }

    // Cards 1 to 36 and the sample card 37, each with its arms and its three numbers.
    rt::ControlArray<rt::Frame> Frame1;
    rt::ControlArray<rt::Line> Line1;   // left arm
    rt::ControlArray<rt::Line> Line2;   // right arm
    rt::ControlArray<rt::Label> Label1; // the product
    rt::ControlArray<rt::Label> Label2; // the left factor
    rt::ControlArray<rt::Label> Label3; // the right factor

    rt::Label *Label5 = nullptr;           // the instructions
    rt::CommandButton *Command1 = nullptr; // "戻す"
    rt::CommandButton *Command5 = nullptr; // "拡大" / "縮小"
    rt::CommandButton *Command2 = nullptr; // "並べ替え"
    rt::CommandButton *Command4 = nullptr; // "整列"
    rt::CommandButton *Command3 = nullptr; // "印刷"
    rt::TextBox *Text1 = nullptr;          // the sheet title
    rt::Label *Label4 = nullptr;           // "なまえ"
    rt::Line *Line3 = nullptr;             // the line for the pupil's name

private:
    void CreateControls();
    void CreateCard(int card, const drills::CardLayout &layout);
    void CreateSampleCard();
    void CreateSideColumn();
    void CreateNameStrip();
    void WireEvents();

    void Label1_Click(int index) { ShowAllBut(Label1); }
    void Label2_Click(int index) { ShowAllBut(Label2); }
    void Label3_Click(int index) { ShowAllBut(Label3); }
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    // Hides one position on every card and the sample card, and shows the other two; nothing
    // while that position is hidden already.
    void ShowAllBut(rt::ControlArray<rt::Label> &hidden);
    void ApplyLayout();
    // The window as its sheet, and back.
    void DressAsSheet();
    void DressAsWindow();
    void PaintCards(const QColor &color);
    std::vector<QWidget *> WorkingControls() const;

    drills::TriangleLayout m_layout;
};
