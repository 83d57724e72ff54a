#pragma once
// The times-table window: a 9 × 9 table of products (or sums) of nine row headers and nine
// column headers, whose ranges and operation the menus choose. Clicking a cell, a row header
// or a column header lists its problems, normal or fill-in, up to 20 or 30; clicking a listed
// problem takes it off; "印刷" prints the list as a worksheet, with an answer page if asked.

#include "common/controls.h"
#include "common/controls_array.h"
#include "common/menu.h"
#include "common/tool_window.h"
#include "tools/drills/times_table.h"
#include "tools/drills/times_table_sheet.h"

class Form11 : public rt::ToolWindow {
public:
    Form11();

    void Form_Load() override;

    rt::MenuItem &Menu(const QString &name) const { return Menus.item(name); }

    rt::Label *Label1 = nullptr;            // the corner: the operation's sign
    rt::ControlArray<rt::Label> Label6;     // row headers 0..8: the first operand
    rt::ControlArray<rt::Label> Label5;     // column headers 0..8: the second operand
    rt::ControlArray<rt::Label> Label7;     // cells 10·r + j
    rt::Label *Label4 = nullptr;            // the workshop's name
    rt::TextBox *Text1 = nullptr;           // the sheet's title
    rt::CommandButton *Command6 = nullptr;  // "リスト消去"
    rt::ListBox *List1 = nullptr;           // the problems
    rt::CheckBox *Check2 = nullptr;         // new problems in the fill-in form
    rt::Label *Label2 = nullptr;            // the instructions
    rt::OptionButton *Option1 = nullptr;    // "20題"
    rt::OptionButton *Option2 = nullptr;    // "30題"
    rt::CommandButton *Command3 = nullptr;  // "印刷"
    rt::CheckBox *Check1 = nullptr;         // print the answer page too

    short RowHeaderOffset = drills::RangeFrom1;
    short ColumnHeaderOffset = drills::RangeFrom1;
    short ProblemCount = 0;

private:
    void CreateControls();
    void CreateTable();
    void CreateListControls();
    void CreateMenus();
    void WireHandlers();

    void Label7_Click(int index);
    void Label6_Click(int index);
    void Label5_Click(int index);
    void List1_Click();
    void Command6_Click();
    void Command3_Click();
    void Option1_Click();
    void k_Click();
    void t_Click();
    void rone_Click();
    void rte_Click();
    void rft_Click();
    void one_Click();
    void ten_Click();
    void ft_Click();

    void FillProducts();
    void FillSums();
    void RewriteRowHeaders();
    void RewriteColumnHeaders();
    void ClearProblemList();
    bool PrintTimesTableSheet();

    drills::TableLayout Layout() const;
    int ProblemLimit() const;
    void FillCells(drills::TableOperation operation);
    void RefillCells();
    void AddProblems(drills::ClickedPart part, int index);
    void ChooseOperation(drills::TableOperation operation);
    void ChooseRowRange(short offset, const QString &item);
    void ChooseColumnRange(short offset, const QString &item);
    drills::TimesTableSheetInput SheetInput() const;

    rt::MenuBar Menus;
};
