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
//   form1_panels.cpp      the condition panels in their frames and what they ask of the
//                         window; the registration frame, problem lists and help over them
//   form1_patterns.cpp    applying a pattern, the pattern labels' click
//   form1_edit_mode.cpp   entering and leaving pattern edit mode
//   form1_generation.cpp  problem sets into the lists, replacing a problem, the busy guard
//   form1_printing.cpp    the two print buttons
//   form1_blackboard.cpp  blackboard mode: the display filled and placed, the strip, the return
//   form1_blackboard_files.cpp  export and import of blackboard files

#include "blackboard/blackboard_display_host.h"
#include "common/controls.h"
#include "common/menu.h"
#include "common/window.h"
#include "generation/answer_mark_options.h"
#include "generation/condition_panel.h"
#include "generation/count_print_options.h"
#include "generation/fraction_panel.h"
#include "generation/fraction_problems.h"
#include "generation/problem_set.h"
#include "main/access_restriction.h"
#include "main/builtin_help.h"
#include "main/main_menus.h"
#include "main/menu_captions.h"
#include "main/menu_editor.h"
#include "main/pattern_registration.h"
#include "main/problem_lists.h"
#include "patterns/pattern_record.h"
#include "worksheet/problem_set_io.h"
#include "worksheet/worksheet_print.h"

#include <memory>

class CommaOptions;
class UnitControls;

class Form1 : public rt::Window,
              public ConditionPanelHost,
              public AnswerMarksHost,
              public gen::CountPrintHost,
              public FractionPanelHost,
              public PatternRegistrationHost,
              public ProblemListsHost,
              public BuiltinHelpHost,
              public worksheet::ProblemSetHost,
              public MenuEditorHost,
              public AccessRestrictionHost,
              public BlackboardDisplayHost {
public:
    Form1();
    ~Form1() override;

    void Form_Load() override;

    // ---- What the condition panels ask of the window (form1_panels.cpp)
    bool EditMode() const override { return m_editMode; }
    bool FractionMode() const override { return m_fractionMode; }
    void SetFractionMode(bool on) override { m_fractionMode = on; }
    void SetStatusPanel(int panel, const QString &text) override;
    // Empties List1 and List2 and the fraction rows that belonged to them.
    void ClearLists() override;
    rt::CommandButton &TestButton() override { return *Command2; }
    void ClearAnswerUnit() override;
    void SetAnswerUnitForLengthUnit() override;
    void HideUnitOfB() override;
    void ShowUnitOfB() override;
    void SelectNoUnitConversion() override;
    void EnableEightByEightGrid() override;
    void SetFractionDigitComboBackColor(const QColor &color) override;
    rt::Label &RowLabel(int index) override { return *Label2[index]; }
    rt::Frame &RegistrationFrame() override { return *Frame4; }
    void SetPatternName(const QString &name) override { Combo12->setText(name); }

    // ---- Operations
    // The Click of an operation menu (0 pl .. 8 free2): prepares the operation
    // without generating problems.
    void ChooseOperation(int operation);
    void ResetForOperation() override;
    // Ends with the editing restriction keeping pmk locked.
    void RefreshNormalView() override;

    // ---- Patterns (form1_patterns.cpp)
    // The pattern names of the current operation onto the labels, then the selected
    // pattern into the condition panel, each column raising its control's notification.
    // A pattern with a column that cannot be read is not applied; the teacher is told.
    void ApplyPattern() override;
    // The Click of Label1(index): applies the pattern and, outside edit mode or in
    // fraction mode, draws its problem set. An unreadable pattern changes nothing.
    void Label1_Click(int index);

    int CurrentOperation() const override { return m_currentOperation; }
    int SelectedPattern() const override { return m_selectedPattern; }
    // The label last clicked (the one "項目削除" empties).
    int LastClickedPattern() const { return m_lastClickedPattern; }
    // The answer-mark option a pattern stores (0..6); read and written by registration.
    int AnswerMarkOption() const override { return m_answerMarkOption; }
    void SetAnswerMarkOption(int number) override { m_answerMarkOption = number; }
    // The panels whose controls the pattern columns mirror.
    PatternPanels PatternPanelsOfWindow() const;

    // ---- Edit mode (form1_edit_mode.cpp)
    void EnterEditMode();
    // Leaving by the menu item pme or the icon Image2.
    void LeaveEditMode();
    // Leaving for a page of the built-in help: the normal view at the help's height.
    void LeaveEditModeForHelp() override;
    // ---- What the built-in help sets: the mode, the height (the help's edit view,
    // 9100, shows the edit band; its normal view, 6200, the normal band), the panel.
    void SetEditMode(bool on) override { m_editMode = on; }
    void SetWindowHeight(double outerHeight) override;
    void ShowIntegerPanel() override;
    void pmk_Click();
    void pme_Click();
    void Image1_Click();
    void Image2_Click();
    // "編集終了".
    void Command7_Click();
    // What "編集終了" registers through: the registration frame's buttons unless replaced;
    // without one, its Yes stores nothing.
    void SetEditEndRegistration(EditEndRegistration *registration) { m_registration = registration; }

    // ---- Problem sets (form1_generation.cpp); each runs to its end before it returns
    bool ReductionOrRatioChosen() const override;
    void GenerateProblemSet() override;
    void GenerateFractionSet() override;
    void GenerateReduceSet() override;
    void ReplaceProblem(int index) override;
    void ReplaceFractionProblem(int index) override;
    void ReplaceReduceProblem(int index) override;
    // The row labels coloured by the answers of the rows in view.
    void MarkAnswers() override;
    // True while a set or a replacement is being drawn: pattern labels, List1, the
    // operation menus, edit mode and the print buttons do nothing then, and closing
    // waits until the drawing has stopped.
    bool Busy() const { return m_drawing; }
    // What the generators draw from: the panels as they show now.
    gen::PanelSettings CurrentPanelSettings() const;
    gen::FractionSettings CurrentFractionSettings() const;
    // The parts of the fraction problems in List1, row for row (empty for other sets).
    const gen::FractionRows &FractionProblemRows() const { return m_fractionRows; }

    // ---- Printing (form1_printing.cpp)
    // "印刷" beside the lists, and "印刷" of the registration frame (no checks).
    void Command1_Click();
    void Command5_Click();
    // What a print reads of the window now.
    worksheet::WorksheetContent PrintContent() const;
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
    void PatternsMatchFile() override;

    // ---- What the problem-set file and the menu-name editor use
    ConditionPanel &IntegerConditions() override { return *Panel; }
    FractionPanel &FractionConditions() override { return *Fractions; }
    UnitControls &UnitConditions() override { return *Units; }
    gen::CountPrintOptions &CountAndPrintOptions() override { return *CountPrint; }
    rt::ComboBox &PatternNameBox() override { return *Combo12; }
    rt::ComboBox &SheetTitleBox() override { return *Combo13; }
    rt::ListBox &ProblemList() override { return *List1; }
    rt::ListBox &AnswerList() override { return *List2; }
    QString OperationMenuCaption(int operation) const override { return OperationMenuItem(operation).Caption(); }
    // The editor wrote the pattern file: closing no longer asks to save what it wrote.
    void PatternFileWritten() override { PatternsMatchFile(); }

    // ---- What the access restriction uses
    rt::Label &PatternLabel(int index) override { return *Label1[index]; }
    rt::CheckBox &PatternCheckBox(int index) override { return *Check1[index]; }

    // ---- Heights (outer heights; each mode shows its band whatever the frame)
    static constexpr double NormalHeight = 6700;
    static constexpr double EditHeight = 9600;
    static constexpr double HelpHeight = 6200;
    static constexpr double NormalBandBottom = 5520; // Line2
    static constexpr double EditBandBottom = 8475;   // the bottom of the green band Label20
    static constexpr double FormWidth = 13700;
    // Sets the outer height, making the client tall enough to show down to bandBottom
    // above the status bar.
    void SetHeightShowing(double outerHeight, double bandBottom);

    // ---- Blackboard mode (form1_blackboard.cpp)
    // The blackboard icon: with problems in List1, the display and the strip.
    void Image3_Click();
    // An empty caption asks for blackboard mode.
    void Label27_Change();
    // ---- Panel restore (form1_panel_restore.cpp)
    // An empty caption enters edit mode and restores the panel from "sansuTMP.txt".
    void Label23_Change();
    // Sets the condition panel from "sansuTMP.txt"; nothing without the file, nothing and
    // a message when it cannot be read, is short or a line does not read.
    void LoadPanelSettings();
    // The display shown over the screen with the problems of the lists, answers hidden.
    void ShowOnBlackboard();
    // The window as a strip along the bottom of the screen: operation menus and the
    // twelve pattern labels in three rows of four.
    void ArrangeBlackboardStrip();
    void ReturnToNormalLayout() override;
    void RearmBlackboardRequest() override;
    void SetMainWindowTop(double top) override;
    // While the mode choice builds the blackboard start, the panel restore's message waits;
    // shown once the strip and the display stand in place and the choice is gone.
    void HoldPanelRestoreMessage() { m_holdingRestoreMessage = true; }
    void ShowHeldPanelRestoreMessage();
    // "表示中": the display showing its instructions only, then blackboard mode.
    void ebby_Click();
    // After a pattern's set: a visible display shows it with the timer beside it.
    void ShowSetOnVisibleBlackboard();
    // "エクスポート（変換）" and "インポート（取り込）" (form1_blackboard_files.cpp).
    void clkDout_Click();
    void clkDin_Click();

    // ---- Closing
    // The closing sequence of the close box and the menu item `close`. Returns false
    // when the window stays open (the save the teacher asked for failed).
    bool RunClosingSequence();
    // Closes the main window without the save question (the default patterns have
    // just replaced the file, which the old lines must not overwrite).
    void CloseWithoutSaveQuestion();

private:
    rt::MenuBar m_menuBar; // before Menus, which it builds

public:
    // ---- Menus, the items by name
    MainMenus Menus;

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
    rt::Label *Label17 = nullptr;     // "TAKIBI工房"
    rt::Image *Image1 = nullptr;      // edit on
    rt::Image *Image2 = nullptr;      // edit off
    rt::Label *Label18 = nullptr;     // "編集モード"
    rt::Label *Label19 = nullptr;     // "通常モード"
    rt::CheckBox *Check2 = nullptr;   // "答えつき問題印刷"
    rt::ComboBox *Combo10 = nullptr;  // print style
    rt::CommandButton *Command1 = nullptr; // "印刷"
    rt::Line *Line2 = nullptr;
    // lower band
    rt::Label *Label20 = nullptr;     // green background of the edit area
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
    std::unique_ptr<CommaOptions> Commas;
    // List1's Click and both lists' Scroll.
    std::unique_ptr<ProblemLists> Lists;
    // The buttons "テスト", "登録", "保存" and "項目削除" of the registration frame.
    std::unique_ptr<PatternRegistration> Registration;
    // The help menu and List2's Click.
    std::unique_ptr<BuiltinHelp> Help;
    // The menu "アクセス制限".
    std::unique_ptr<AccessRestriction> Restriction;

    // ---- Menus
    // The item of that name, for tests that name the items as the teacher sees them.
    rt::MenuItem &Menu(const QString &name) const { return m_menuBar.item(name); }
    rt::MenuItem &OperationMenuItem(int operation) const { return Menus.operation(operation); }

protected:
    void closeEvent(QCloseEvent *event) override;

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
    // The registration frame's buttons, the problem lists and the help, over the panels.
    void CreatePanelUsers();

    // form1_menus.cpp
    void WireMenus();

    void WireWindowHandlers();
    void WireBlackboardMode();
    void WireBlackboardFiles();
    void WirePanelRestore();

    // form1_lifecycle.cpp
    void SpaceRowLabels();
    void UnloadAllWindows();
    bool SaveUnsavedPatterns();
    // The save question; Yes writes PatternLines. False when the write failed (the
    // teacher has been told).
    bool AskToSavePatterns();
    void mau_Click();
    void mauN_Click();
    void sgt_Click();
    void stgg_Click();

    // form1_operations.cpp
    void SetCarryCombosVisible(bool visible);
    void HideEmptyPatternLabels();
    void SetPatternLabelColour(unsigned vbColor);

    // form1_blackboard.cpp
    // The panel restore's refusal, at once or held for the end of the blackboard start.
    void ReportPanelRestoreRefusal(const QString &text);

    // form1_patterns.cpp
    // The stored pattern of the current operation.
    PatternRecord StoredPattern(int pattern) const;
    // Whether every column of the pattern that the panel takes reads; when one does
    // not, the teacher is told which pattern and which column.
    bool PatternReadsOrIsReported(int pattern) const;
    void ApplyPrintStyle(const PatternRecord &record);
    void ShowGridOfPattern(const PatternRecord &record);
    void ShowCountAndPrintStyle();
    // The formula preview from the digit boxes, which raise no check of their own when
    // a pattern or the panel restore sets them (fraction mode has no such preview).
    void ShowFormulaOfDigits();
    void RemoveSelectionBorders();
    void PrintLayoutFromPrintStyle();

    // form1_edit_mode.cpp
    void BackToNormalView(double outerHeight);
    void ShowEditModeStatus();
    void ShowNormalModeStatus();
    void SetRemainderFrameTextBlack();
    // The caption of the grid option that is on; empty when none is.
    QString SelectedGridCaption() const;

    // form1_generation.cpp
    class DrawingScope;
    using FractionSetCall = gen::FractionOutcome (gen::FractionGenerator::*)(const gen::FractionSettings &,
                                                                             gen::ProblemLists &, gen::FractionRows &);
    using FractionReplaceCall = gen::FractionOutcome (gen::FractionGenerator::*)(
        const gen::FractionSettings &, gen::ProblemLists &, gen::FractionRows &, int, int);
    gen::GenerationHooks GenerationHooksOfWindow();
    void RunFractionSet(FractionSetCall generate);
    void RunFractionReplacement(FractionReplaceCall replace, int index);
    gen::ProblemLists ListsShown() const;
    // Puts the lists into List1 and List2, keeping the row in view at the top.
    void ShowLists(const gen::ProblemLists &lists);
    // Both lists from row `top` on, the row labels numbering the rows in view, marked by
    // the colours given (or afresh when the labels had to be renumbered).
    void ShowRowsFrom(int top, const std::optional<gen::RowLabelColours> &colours);
    void CloseIfAskedWhileDrawing();

    // form1_printing.cpp
    worksheet::FractionSheet FractionSheetPrinter() const;
    // True, after the nothing-to-print message, while the lists show the help.
    bool NothingToPrintWhileHelpIsShown() const;

    bool m_editMode = false;
    bool m_fractionMode = false;
    bool m_holdingRestoreMessage = false;
    QString m_heldRestoreMessage;
    int m_currentOperation = 0;
    int m_selectedPattern = 0;
    bool m_operationChosen = false;
    bool m_closing = false;
    bool m_skipSaveQuestion = false;
    std::array<QString, 110> m_linesInFile;

    int m_lastClickedPattern = 0;
    int m_answerMarkOption = 0;
    std::unique_ptr<EditEndRegistration> m_editEndOfFrame;
    EditEndRegistration *m_registration = nullptr;

    bool m_drawing = false;
    bool m_closeAfterDrawing = false;
    gen::PanelSettings m_drawingSettings;
    gen::ProblemGenerator m_problemGenerator;
    gen::FractionGenerator m_fractionGenerator;
    gen::FractionRows m_fractionRows;
};
