#pragma once
// The start window: choose a registered user, start as the default user
// ("スキップ"), or register a new user name ("新規登録").

#include "common/controls.h"
#include "common/window.h"

class frmSplash : public rt::Window {
public:
    frmSplash();

    // Reads the user list into Combo1.
    void Form_Load() override;
    // Whether the user list file existed when the window loaded.
    bool UserListFound() const { return m_userListFound; }

    static constexpr double StartHeight = 2850;
    static constexpr double ExplanationHeight = 5000;

    rt::Label *Label4 = nullptr;  // the border
    rt::Image *Image1 = nullptr;  // the program's icon
    rt::Label *Label1 = nullptr;  // the title
    rt::ComboBox *Combo1 = nullptr;  // the registered names
    rt::CommandButton *Command2 = nullptr; // "スキップ"
    rt::Label *Label2 = nullptr;
    rt::TextBox *Text1 = nullptr;  // a new name
    rt::CommandButton *Command1 = nullptr; // "新規登録"
    rt::Label *Label3 = nullptr;
    rt::CommandButton *Command4 = nullptr; // "説明"
    rt::Label *Label5 = nullptr;  // the explanation
    rt::CommandButton *Command3 = nullptr; // "閉じる"
    rt::Image *Image2 = nullptr;  // the multi-user icon, never visible

    // Outer sizes: the window has a thin border and no title bar.
    void setOuterSize(double width, double height);

protected:
    // The window has no close box; the window system's close request is refused.
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    void Combo1_Click();
    void Command1_Click();
    void Command4_Click();
    void ShowMainWindowAndClose();

    bool m_userListFound = false;
    // Why an existing user list could not be read; registering then would write over it.
    QString m_userListRefusal;
};
