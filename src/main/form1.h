#pragma once
// The main window: the twelve pattern labels of the current operation beside the
// problem and answer lists, the middle band of answer, grid, count and print
// controls, the lower band (seen in edit mode) with the condition panel and the
// registration frame, the menu bar and the status bar.
//
// This file declares the window; its parts are written by concern:
//   form1_layout.cpp      the controls and frames at their places
//   form1_menus.cpp       the menu bar
//   form1_operations.cpp  the operation menus, ResetForOperation, RefreshNormalView
//   form1_lifecycle.cpp   loading, users, the first-run window's requests, closing
//   form1_panels.cpp      the condition panels in their frames and what they ask of the window

#include "common/controls.h"
#include "common/menu.h"
#include "common/window.h"
#include "generation/count_print_options.h"
#include "generation/fraction_panel.h"
#include "generation/panel_host.h"
#include "main/menu_captions.h"

#include <memory>

class AnswerMarkOptions;
class ConditionPanel;
class UnitControls;

class Form1 : public rt::Window, public PanelHost, public gen::CountPrintHost, public FractionPanelHost {
public:
    Form1();
    ~Form1() override;

    void Form_Load() override;

    // ---- What the condition panels ask of the window (form1_panels.cpp)
    bool EditMode() const override { return m_editMode; }
    bool FractionMode() const override { return m_fractionMode; }
    void SetFractionMode(bool on) override { m_fractionMode = on; }
    void SetStatusPanel(int panel, const QString &text) override;
    void ClearLists() override;
    rt::CommandButton *TestButton() override { return Command2; }
    void ClearAnswerUnit() override;
    void SetAnswerUnitForLengthUnit() override;
    void HideUnitOfB() override;
    void ShowUnitOfB() override;
    void SelectNoUnitConversion() override;
    void EnableEightByEightGrid() override;
    void SetFractionDigitComboBackColor(const QColor &color) override;
    rt::OptionButton *NegativeMarkOption() override;
    rt::OptionButton *DuplicateMarkOption() override;
    rt::Label *RowLabel(int index) override { return Label2[index]; }
    std::vector<QWidget *> IntegerConditionControls() override;
    void SetFractionControlsShown(bool shown) override;
    rt::Frame *RegistrationFrame() override { return Frame4; }
    std::vector<rt::ComboBox *> CarryCombos() override;
    std::vector<rt::CheckBox *> ExcludeOneChecks() override;
    rt::Label *DigitHintLabel() override;
    bool FixedDigitsSelected() const override;
    void SetPatternName(const QString &name) override { Combo12->setText(name); }

    // ---- Operations
    // The Click of an operation menu (0 pl .. 8 free2): prepares the operation
    // without generating problems.
    void ChooseOperation(int operation);
    void ResetForOperation();
    void RefreshNormalView();
    // The pattern names of the current operation onto the labels, then the selected
    // pattern into the condition panel.
    void ApplyPattern();

    int CurrentOperation() const { return m_currentOperation; }
    int SelectedPattern() const { return m_selectedPattern; }
    // Whether an operation menu has been chosen since the window loaded.
    bool OperationChosen() const { return m_operationChosen; }

    // ---- Users and pattern file
    // The start window chose another user while this window is loaded: the patterns
    // and menu names of that user replace the current ones. Returns false (and keeps
    // the current user) when the teacher's unsaved registrations could not be saved.
    bool SwitchUser(const QString &userName);
    // "ユーザー名：" followed by the user's name on the mauN menu, and the icon.
    void ShowUser(const QString &userName);
    // The operation menus' captions from the pattern file's first line.
    void PutMenuCaptions();
    // The first-run window's "無視": placeholder captions.
    void PutPlaceholderMenuCaptions();
    // Whether PatternLines holds registrations that are not yet in the file.
    bool HasUnsavedPatterns() const;
    // Remembers PatternLines as the file now holds them (after a read or a write).
    void PatternsMatchFile();

    // ---- Heights (outer heights; each mode shows its band whatever the frame)
    static constexpr double NormalHeight = 6700;
    static constexpr double EditHeight = 9600;
    static constexpr double NormalBandBottom = 5520; // Line2
    static constexpr double EditBandBottom = 8475;   // the bottom of the green band Label20
    static constexpr double FormWidth = 13700;
    // Sets the outer height, making the client tall enough to show down to bandBottom
    // above the status bar.
    void SetHeightShowing(double outerHeight, double bandBottom);

    // ---- Closing
    // The closing sequence of the close box and the menu item `close`. Returns false
    // when the window stays open (the save the teacher asked for failed).
    bool RunClosingSequence();
    // Closes the main window without the save question (the default patterns have
    // just replaced the file, which the old lines must not overwrite).
    void CloseWithoutSaveQuestion();

    // ---- Controls
    // top band
    rt::Label *Label10 = nullptr;     // "プリント\r\nタイトル"
    rt::ComboBox *Combo13 = nullptr;  // sheet title
    rt::Label *Label22 = nullptr;     // red "▼"
    rt::Image *Image3 = nullptr;      // blackboard icon
    rt::Label *Label15 = nullptr;     // "リスト１"
    rt::Label *Label14 = nullptr;     // hint line
    rt::Label *Label16 = nullptr;     // "リスト２"
    // pattern labels
    rt::Label *takibilabo = nullptr;
    rt::ControlArray<rt::Label> Label1;
    rt::ControlArray<rt::CheckBox> Check1;
    // lists
    rt::ListBox *List1 = nullptr;
    rt::ListBox *List2 = nullptr;
    rt::ControlArray<rt::Label> Label2;
    // middle band
    rt::Frame *Frame8 = nullptr;
    rt::Label *Label17 = nullptr;     // "TAKIBI工房"
    rt::Image *Image1 = nullptr;      // edit on
    rt::Image *Image2 = nullptr;      // edit off
    rt::Label *Label18 = nullptr;     // "編集モード"
    rt::Label *Label19 = nullptr;     // "通常モード"
    rt::Frame *Frame11 = nullptr;
    rt::Frame *Frame12 = nullptr;
    rt::Frame *Frame1 = nullptr;
    rt::CheckBox *Check2 = nullptr;   // "答えつき問題印刷"
    rt::Frame *Frame10 = nullptr;
    rt::ComboBox *Combo10 = nullptr;  // print style
    rt::CommandButton *Command1 = nullptr; // "印刷"
    rt::Line *Line2 = nullptr;
    // lower band
    rt::Label *Label20 = nullptr;     // green background of the edit area
    rt::Frame *Frame2 = nullptr;
    rt::Frame *Frame3 = nullptr;
    rt::Frame *Frame5 = nullptr;
    rt::Frame *Frame6 = nullptr;
    rt::Frame *Frame7 = nullptr;
    rt::Frame *Frame9 = nullptr;
    rt::Frame *Frame51 = nullptr;
    rt::Frame *Frame52 = nullptr;
    rt::Frame *Frame4 = nullptr;      // "データ登録・保存フレーム"
    rt::Label *Label6 = nullptr;      // "登録名"
    rt::ComboBox *Combo12 = nullptr;  // pattern name
    rt::Label *Label12 = nullptr;     // registration state
    rt::Label *Label13 = nullptr;     // save state
    rt::Label *Label8 = nullptr;      // selected index
    rt::CommandButton *Command7 = nullptr; // "編集終了"
    rt::CommandButton *Command3 = nullptr; // "登録"
    rt::CommandButton *Command6 = nullptr; // "保存"
    rt::CommandButton *Command9 = nullptr; // "項目削除"
    rt::CommandButton *Command2 = nullptr; // "テスト"
    rt::CommandButton *Command5 = nullptr; // "印刷" of the registration frame
    // hidden, below the visible area
    rt::TextBox *Text17 = nullptr;
    rt::TextBox *Text1 = nullptr;
    rt::Label *Label3 = nullptr;
    rt::Label *Label23 = nullptr;
    rt::Label *Label26 = nullptr;
    rt::Label *Label27 = nullptr;
    rt::StatusBar *StatusBar1 = nullptr;

    // The condition panels, each filling its frames.
    std::unique_ptr<ConditionPanel> Panel;
    std::unique_ptr<UnitControls> Units;
    std::unique_ptr<AnswerMarkOptions> AnswerMarks;
    std::unique_ptr<FractionPanel> Fractions;
    std::unique_ptr<gen::CountPrintOptions> CountPrint;

    // ---- Menus
    rt::MenuBar Menus;
    rt::MenuItem &Menu(const QString &name) const { return Menus.item(name); }
    rt::MenuItem &OperationMenuItem(int operation) const { return Menus.item(OperationMenus[operation].name); }

    static const QString UnsavedText;   // "変更は保存されていません"
    static const QString HelpShownText; // Label14 while help occupies the lists

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // form1_layout.cpp
    void CreateControls();
    void CreateTopBand();
    void CreatePatternLabels();
    void CreateLists();
    void CreateMiddleBand();
    void CreateLowerBand();
    void CreateRegistrationFrame();
    void CreateHiddenControls();
    void CreateConditionPanels();

    // form1_menus.cpp
    void CreateMenus();
    void CreateFileMenu();
    void CreateOperationMenus();
    void CreateToolMenu();
    void CreateRestrictionMenu();
    void CreateStatusMenus();

    // form1_lifecycle.cpp
    void SpaceRowLabels();
    void UnloadAllWindows();
    bool SaveUnsavedPatterns();
    void mau_Click();
    void mauN_Click();
    void sgt_Click();
    void stgg_Click();

    // form1_operations.cpp
    void SetCarryCombosVisible(bool visible);
    void SetPatternLabelColour(unsigned vbColor);

    bool m_editMode = false;
    bool m_fractionMode = false;
    int m_currentOperation = 0;
    int m_selectedPattern = 0;
    bool m_operationChosen = false;
    bool m_closing = false;
    bool m_skipSaveQuestion = false;
    std::array<QString, 110> m_linesInFile;
};
