#pragma once
// The dot paper window "ドット印字": the teacher chooses the dot spacing and the dot size,
// types a short message and prints a sheet of dots for drawing figures on A4.
//
//   rt::Windows::show<Form4>();

#include "common/controls.h"
#include "common/tool_window.h"
#include "tools/papers/dot_paper.h"
#include "tools/papers/dot_paper_sheet.h"

#include <QString>

class Form4 : public rt::ToolWindow {
public:
    Form4();

    void Form_Load() override;

    // The spacing of the chosen spacing option in mm, and the sheet's title once one is chosen.
    float DotSpacing() const { return m_dotSpacing; }
    QString DotSheetTitle() const { return m_dotSheetTitle; }
    // What the print takes from the window.
    papers::DotPaperSheetInput SheetInput() const;

    rt::Frame *Frame1 = nullptr;           // "ドット間隔"
    rt::OptionButton *Option1 = nullptr;   // "１０ミリメートル"
    rt::OptionButton *Option2 = nullptr;   // "１５ミリメートル"
    rt::OptionButton *Option3 = nullptr;   // "２０ミリメート"
    rt::Frame *Frame3 = nullptr;           // "ドット大小"
    rt::OptionButton *Option7 = nullptr;   // "大"
    rt::OptionButton *Option8 = nullptr;   // "標準"
    rt::OptionButton *Option9 = nullptr;   // "小"
    rt::Label *Label1 = nullptr;           // "メッセージの入力"
    rt::TextBox *Text1 = nullptr;          // the message
    rt::CommandButton *Command1 = nullptr; // "印刷"

private:
    void CreateControls();
    void CreateSpacingOptions();
    void CreateSizeOptions();
    void WireHandlers();

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Command1_Click();

    void ChooseSpacing(float spacing);
    papers::DotSize ChosenSize() const;

    float m_dotSpacing = 0;
    QString m_dotSheetTitle;
};
