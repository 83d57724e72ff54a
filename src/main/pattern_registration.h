#pragma once
// The buttons of the registration frame "データ登録・保存フレーム": "テスト" draws a test
// set from the condition panel, "登録" stores the panel as the selected pattern in
// memory, "保存" writes the pattern file and reads it back, "項目削除" empties the
// selected pattern and saves at once.
//
// The class wires the four buttons' Click; what it needs of the main window goes
// through PatternRegistrationHost.

#include "common/controls.h"
#include "generation/panel_columns.h"
#include "main/pattern_registration_rules.h"
#include "main/problem_set_calls.h"
#include "patterns/pattern_record.h"

#include <QHash>
#include <QObject>
#include <QString>

class AnswerMarkOptions;

inline const QString NotRegisteredText = QStringLiteral("変更は登録されていません");
inline const QString RegisteredText = QStringLiteral("変更は登録されました");
inline const QString UnsavedPatternsText = QStringLiteral("変更は保存されていません");
inline const QString SavedPatternsText = QStringLiteral("変更は保存されました。");
inline const QString DeletedPatternText = QStringLiteral("データは削除されました");
// Asked before unsaved registrations would be lost (closing, leaving edit mode).
inline const QString SavePatternsQuestion = QStringLiteral("変更を保存しますか？");

// What the registration frame needs of the main window.
class PatternRegistrationHost : public virtual ProblemSetCalls {
public:
    virtual int CurrentOperation() const = 0;
    virtual int SelectedPattern() const = 0;
    // The member AnswerMarkOption (0..6, the pattern number of an answer-mark option).
    virtual int AnswerMarkOption() const = 0;
    virtual void SetAnswerMarkOption(int number) = 0;
    // The pattern names of the current operation onto the labels, the selected pattern
    // into the condition panel (from PatternTable).
    virtual void ApplyPattern() = 0;
    // PatternLines now holds what the pattern file holds (after a write and read).
    virtual void PatternsMatchFile() = 0;
};

class PatternRegistration : public QObject {
public:
    // Wires the Click of Command2 "テスト", Command3 "登録", Command6 "保存" and Command9
    // "項目削除". `panels` are the panels a pattern is stored from; Combo12 is the pattern
    // name, Combo13 the sheet title, Label8 the selected index (empty before a label was
    // clicked), Label12 the registration state, Label13 the save state and Label1 the
    // twelve pattern labels.
    PatternRegistration(PatternRegistrationHost &host, PatternPanels panels, const AnswerMarkOptions &answerMarks,
                        rt::ComboBox &Combo12, rt::ComboBox &Combo13, const rt::Label &Label8, rt::Label &Label12,
                        rt::Label &Label13, rt::ControlArray<rt::Label> &Label1, rt::CommandButton &Command2,
                        rt::CommandButton &Command3, rt::CommandButton &Command6, rt::CommandButton &Command9,
                        QObject *parent = nullptr);

    // The carry check on the panel; a failure is shown in an OK box. True when it passed.
    bool CheckCarryAgainstDigits(bool withTitles);
    // "テスト": a set drawn from the panel; the test button stays hidden while it is drawn.
    void TestPattern();
    // The panel stored as the selected pattern in PatternLines (not yet in the file).
    void RegisterPattern();
    // Writes the pattern file; when that succeeded, reads it again and applies the
    // selected pattern. A failed write is reported and changes nothing. True when written.
    bool SaveAndReloadPatterns();
    // "項目削除": after the teacher's Yes, empties the selected pattern and saves.
    void DeleteSelectedPattern();

    // The checks "登録", "保存" and the edit-end button's Yes make before storing: the
    // carry check, then a name in Combo12. A failed check has been shown to the teacher.
    bool ReadyToStore();
    bool RefuseUnlistedChoice() const;

    // Set by a saved deletion; the edit-end button reads and clears it.
    bool PatternDeleted = false;

private:
    void Command3_Click();
    void Command6_Click();
    // Tells the teacher when no pattern label is selected (Label8 empty).
    bool EnsurePatternSelected() const;
    CarryCheckInput CarryCheckInputFromPanel() const;
    // Runs one drawing with the test button hidden, then shows it as it was.
    template <class Draw>
    void DrawWithTestButtonHidden(Draw draw);
    void ReplaceSelectedLine(const QString &line);
    int SelectedLine() const;
    bool RefuseUnstorableNames() const;
    bool RefuseLineBeyondTheFile(const QString &line) const;
    QString LineOfRegistration(const PatternRecord &record) const;
    void ShowSaveState(const QString &text, quint32 vbColor);

    PatternRegistrationHost &m_host;
    PatternPanels m_panels;
    const AnswerMarkOptions &m_answerMarks;
    rt::ComboBox &m_combo12;
    rt::ComboBox &m_combo13;
    const rt::Label &m_label8;
    rt::Label &m_label12;
    rt::Label &m_label13;
    rt::ControlArray<rt::Label> &m_label1;
    rt::CommandButton &m_command2;
    // A line's text as the file held it before this session's first registration of it, with
    // the items read from the file then: a registration back to those values restores it.
    QHash<int, std::pair<QString, PatternTableRow>> m_fileLines;
};

// What the edit-end button "編集終了" needs of the registration frame's buttons when the
// teacher answers Yes to its save question.
class EditEndRegistration {
public:
    virtual ~EditEndRegistration() = default;
    // The checks "登録" makes before it stores (carry against digits, a name in Combo12);
    // a failed check has been shown to the teacher.
    virtual bool ReadyToStore() = 0;
    // The panel stored as the selected pattern in PatternLines.
    virtual void RegisterPattern() = 0;
    // Writes the pattern file, reads it again and applies the selected pattern.
    virtual bool SaveAndReloadPatterns() = 0;
    // Set by a saved deletion ("項目削除"); the edit-end button clears it when it asks.
    virtual bool PatternDeleted() const = 0;
    virtual void SetPatternDeleted(bool deleted) = 0;
};

// The registration frame's buttons as the edit-end button uses them.
class EditEndOfRegistrationFrame : public EditEndRegistration {
public:
    explicit EditEndOfRegistrationFrame(PatternRegistration &frame) : m_frame(frame) {}
    bool ReadyToStore() override { return m_frame.ReadyToStore(); }
    void RegisterPattern() override { m_frame.RegisterPattern(); }
    bool SaveAndReloadPatterns() override { return m_frame.SaveAndReloadPatterns(); }
    bool PatternDeleted() const override { return m_frame.PatternDeleted; }
    void SetPatternDeleted(bool deleted) override { m_frame.PatternDeleted = deleted; }

private:
    PatternRegistration &m_frame;
};
