#pragma once
// The make-ten card window "１０の合成分解": an example card and nine cards, each a whole
// number from 4 to 10 over the two parts that make it up, every number in a box that a blank
// cover can hide, with as many counters above each card as the whole number. The teacher picks
// the number, the window deals its pairs to the cards; a click on a number covers that kind
// of number on every card, a click on a cover shows it again; the window prints itself as the
// worksheet.
//
//   rt::Windows::show<Form15>();

#include "common/controls.h"
#include "common/tool_window.h"
#include "tools/drills/make_ten.h"

#include <array>

class Form15 : public rt::ToolWindow {
public:
    Form15();

    void Form_Load() override;

    // Deals the pair pool to the cards 1 to 9 and shows card 1's pair on the example card.
    void DealPairs();
    // Brings the number boxes of cards 0 to 9 in front of their covers.
    void UncoverNumbers();
    // Brings the covers of cards 0 to 9 in front of their number boxes.
    void CoverNumbers();
    // Shows counters 0 to ChosenNumberIndex + 2 of every card.
    void ShowCounters();
    // Hides every counter.
    void HideCounters();

    // The list index of the chosen number: 1 to 7 for 4 to 10, 7 after "なし", 0 before any.
    int ChosenNumberIndex() const { return m_chosenNumberIndex; }
    const QString &PairPool() const { return m_pairPool; }
    const drills::DealtPairs &CardPairs() const { return m_cardPairs; }
    // The counters of card 1 to 9: Image6 to Image14.
    rt::ControlArray<rt::Image> &Counters(int card);

    rt::TextBox *Text1 = nullptr;          // the sheet title
    rt::Label *Label4 = nullptr;           // "なまえ", the box for the pupil's name
    rt::ComboBox *Combo1 = nullptr;        // the whole number
    rt::CommandButton *Command1 = nullptr; // "印　　刷"

    // Cards 0 to 9: the number boxes and, in front of them at first, their covers.
    rt::ControlArray<rt::Label> Label1; // whole number
    rt::ControlArray<rt::Label> Label2; // left part
    rt::ControlArray<rt::Label> Label3; // right part
    rt::ControlArray<rt::Label> Label5; // cover of the whole number
    rt::ControlArray<rt::Label> Label6; // cover of the left part
    rt::ControlArray<rt::Label> Label7; // cover of the right part
    rt::ControlArray<rt::Label> Label8; // "（ k）" beside card 1 to 9

    rt::ControlArray<rt::Image> Image6, Image7, Image8, Image9, Image10, Image11, Image12, Image13, Image14;

private:
    void CreateControls();
    void CreateHeader();
    void CreateCard(int card);
    void CreateCardLabel(int card);
    void CreateCounters(int card);
    void WireEvents();

    void Combo1_Click();
    void Label1_Click(int index) { BringToFront(Label5); }
    void Label2_Click(int index) { BringToFront(Label6); }
    void Label3_Click(int index) { BringToFront(Label7); }
    void Label5_Click(int index) { BringToFront(Label1); }
    void Label6_Click(int index) { BringToFront(Label2); }
    void Label7_Click(int index) { BringToFront(Label3); }
    void Command1_Click();

    bool TakeTypedRow();
    void ChooseNone();
    void ChooseNumber(int listIndex);
    static void BringToFront(rt::ControlArray<rt::Label> &labels);
    void DressAsSheet();
    void DressAsWindow();

    int m_chosenNumberIndex = 0;
    // The row of the number box the cards show (-1 before any).
    int m_rowTaken = -1;
    QString m_pairPool;
    drills::DealtPairs m_cardPairs;
};
