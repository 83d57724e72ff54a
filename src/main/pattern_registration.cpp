#include "main/pattern_registration.h"

#include "common/colors.h"
#include "common/input_refusal.h"
#include "common/messagebox.h"
#include "generation/answer_mark_options.h"
#include "generation/condition_panel.h"
#include "generation/count_print_options.h"
#include "generation/panel_settings.h"
#include "patterns/pattern_store.h"

#include <QPointer>

namespace {

using Column = PatternRecord::Column;

constexpr quint32 VbDoneColour = 0xC0C000;

const QString NoNameMessage = QStringLiteral("ラベルを入力してください");
const QString NoNameTitle = QStringLiteral("ラベルエラーメッセージ");
const QString NothingSelectedMessage = QStringLiteral("何も選択されていません");
const QString NothingSelectedTitle = QStringLiteral("選択エラーメッセージ");
const QString DeleteQuestion = QStringLiteral("選択されているパターンを削除しますか？");

} // namespace

PatternRegistration::PatternRegistration(PatternRegistrationHost &host, PatternPanels panels,
                                         const AnswerMarkOptions &answerMarks, rt::ComboBox &Combo12,
                                         rt::ComboBox &Combo13, const rt::Label &Label8, rt::Label &Label12,
                                         rt::Label &Label13, rt::ControlArray<rt::Label> &Label1,
                                         rt::CommandButton &Command2, rt::CommandButton &Command3,
                                         rt::CommandButton &Command6, rt::CommandButton &Command9, QObject *parent)
    : QObject(parent), m_host(host), m_panels(panels), m_answerMarks(answerMarks), m_combo12(Combo12),
      m_combo13(Combo13), m_label8(Label8), m_label12(Label12), m_label13(Label13), m_label1(Label1),
      m_command2(Command2)
{
    Command2.Click.connect(this, [this] { TestPattern(); });
    Command3.Click.connect(this, [this] { Command3_Click(); });
    Command6.Click.connect(this, [this] { Command6_Click(); });
    Command9.Click.connect(this, [this] { DeleteSelectedPattern(); });
}

// ---- the carry check and the test set

CarryCheckInput PatternRegistration::CarryCheckInputFromPanel() const
{
    const ConditionPanel &panel = *m_panels.conditions;
    return {panel.Combo7->Text(),
            panel.CarryCode,
            {panel.Combo1->Text(), panel.Combo2->Text(), panel.Combo3->Text()},
            {panel.Combo4->Text(), panel.Combo5->Text(), panel.Combo6->Text()},
            panel.Combo11[2]->Text()};
}

bool PatternRegistration::CheckCarryAgainstDigits(bool withTitles)
{
    const std::optional<CarryCheckMessage> fired = ::CheckCarryAgainstDigits(CarryCheckInputFromPanel(), withTitles);
    if (!fired)
        return true;
    rt::MsgBox(fired->text, rt::MsgButtons::Ok, rt::MsgIcon::None, fired->title);
    return false;
}

// Hidden, the button cannot start a second set while pending events run during drawing.
// It comes back whatever the drawing ended with, so a set that stopped does not lose it.
template <class Draw>
void PatternRegistration::DrawWithTestButtonHidden(Draw draw)
{
    const QPointer<rt::CommandButton> button = &m_command2;
    const bool wasVisible = button->Visible();
    button->setVisible(false);
    draw();
    if (button)
        button->setVisible(wasVisible);
}

void PatternRegistration::TestPattern()
{
    if (RefuseUnlistedChoice())
        return;
    const QString op = m_panels.conditions->Combo7->Text();
    if (op == gen::DivideSign || op == gen::TimesSign)
        DrawWithTestButtonHidden([this] { m_host.GenerateProblemSet(); });
    if (op == gen::PlusSign || op == gen::MinusSign) {
        if (!CheckCarryAgainstDigits(true))
            return;
        DrawWithTestButtonHidden([this] { m_host.GenerateProblemSet(); });
    }
    if (m_host.FractionMode()) {
        m_host.ClearLists();
        DrawWithTestButtonHidden([this] { GenerateFractionModeSet(m_host); });
    }
}

// ---- registering and saving

// The combos the teacher sees on the main window: each that takes a row of its list holds one.
bool PatternRegistration::RefuseUnlistedChoice() const
{
    return rt::RefuseUnlistedText(*m_combo12.window());
}

bool PatternRegistration::ReadyToStore()
{
    if (RefuseUnlistedChoice())
        return false;
    if (!CheckCarryAgainstDigits(false))
        return false;
    if (m_combo12.Text().isEmpty()) {
        rt::MsgBox(NoNameMessage, rt::MsgButtons::Ok, rt::MsgIcon::None, NoNameTitle);
        return false;
    }
    return true;
}

void PatternRegistration::Command3_Click()
{
    if (ReadyToStore())
        RegisterPattern();
}

void PatternRegistration::Command6_Click()
{
    if (ReadyToStore())
        SaveAndReloadPatterns();
}

bool PatternRegistration::EnsurePatternSelected() const
{
    if (!m_label8.Caption().isEmpty())
        return true;
    rt::MsgBox(NothingSelectedMessage, rt::MsgButtons::Ok, rt::MsgIcon::None, NothingSelectedTitle);
    return false;
}

void PatternRegistration::RegisterPattern()
{
    if (!EnsurePatternSelected() || RefuseUnstorableNames())
        return;
    if (const std::optional<int> mark = m_answerMarks.SelectedPatternNumber())
        m_host.SetAnswerMarkOption(*mark);
    const PatternIdentity identity{m_host.CurrentOperation(), m_host.SelectedPattern(), m_combo12.Text(),
                                   m_combo13.Text(), m_host.AnswerMarkOption()};
    const PatternRecord record = RecordOfPanels(m_panels, identity);
    const QString line = LineOfRegistration(record);
    if (RefuseLineBeyondTheFile(line))
        return;
    // The label shows the name as the file will hold it.
    m_label1[identity.pattern]->setCaption(record[Column::PatternName]);
    ReplaceSelectedLine(line);
    m_combo13.AddItem(m_combo13.Text());
    m_label12.setCaption(RegisteredText);
    m_label12.setForeColor(rt::FromVbColor(VbDoneColour));
    ShowSaveState(UnsavedPatternsText, rt::VbRed);
}

bool PatternRegistration::SaveAndReloadPatterns()
{
    const PatternStore::WriteOutcome outcome = PatternStore::WritePatternFile();
    if (outcome.status == PatternStore::WriteOutcome::Status::Failed)
        rt::MsgBox(outcome.error, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
    if (!outcome.written())
        return false;
    ShowSaveState(SavedPatternsText, VbDoneColour);
    PatternStore::ReadPatternFile();
    m_host.PatternsMatchFile();
    m_host.ApplyPattern();
    return true;
}

void PatternRegistration::DeleteSelectedPattern()
{
    if (!EnsurePatternSelected())
        return;
    if (rt::MsgBox(DeleteQuestion, rt::MsgButtons::YesNo, rt::MsgIcon::Question) != rt::MsgResult::Yes)
        return;
    m_combo12.setText(QString());
    m_label1[m_host.SelectedPattern()]->setCaption(QString());
    ReplaceSelectedLine(
        DeletedPatternLine(m_host.CurrentOperation(), m_host.SelectedPattern(), m_panels.countPrint->Combo10->Text()));
    if (!SaveAndReloadPatterns()) {
        // The deletion stands in memory only, like a registration.
        ShowSaveState(UnsavedPatternsText, rt::VbRed);
        return;
    }
    m_label13.setCaption(DeletedPatternText);
    PatternDeleted = true;
}

// A name or title the file cannot hold would be written into the line as it stands (a line break
// splitting it) or refused only at the save: the registration is refused, naming the box.
bool PatternRegistration::RefuseUnstorableNames() const
{
    const QString refusal = UnstorableNamesMessage(m_combo12.Text(), m_combo13.Text(), QStringLiteral("登録"));
    if (refusal.isEmpty())
        return false;
    rt::MsgBox(refusal, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
    return true;
}

// A line longer than the pattern file's reader takes would make the whole file unreadable: the
// registration is refused, naming the longer of the two texts the teacher gives it.
bool PatternRegistration::RefuseLineBeyondTheFile(const QString &line) const
{
    const qsizetype most = PatternStore::PatternFileBounds.maxLineLength;
    if (line.size() <= most)
        return false;
    const QString caption = m_combo13.Text().size() >= m_combo12.Text().size() ? SheetTitleCaption : PatternNameCaption;
    rt::MsgBox(QStringLiteral("「%1」が長すぎるため登録できません。パターンは1行%2文字までです。").arg(caption).arg(most),
               rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
    return true;
}

int PatternRegistration::SelectedLine() const { return m_host.CurrentOperation() * 12 + m_host.SelectedPattern() + 1; }

// A pattern registered with the values the file holds keeps the file's own line, so that the
// file is rewritten only with what the teacher changed.
QString PatternRegistration::LineOfRegistration(const PatternRecord &record) const
{
    const int line = SelectedLine();
    const PatternTableRow &row = PatternStore::PatternTable.at(line);
    if (!record.SameValues(PatternRecord::FromTableRow(row)))
        return record.toLine();
    const auto before = m_fileLines.constFind(line);
    return before != m_fileLines.cend() && before->second == row ? before->first : PatternStore::PatternLines.at(line);
}

void PatternRegistration::ReplaceSelectedLine(const QString &line)
{
    const int index = SelectedLine();
    const auto before = m_fileLines.constFind(index);
    if (before == m_fileLines.cend() || before->second != PatternStore::PatternTable.at(index))
        m_fileLines.insert(index, {PatternStore::PatternLines.at(index), PatternStore::PatternTable.at(index)});
    PatternStore::PatternLines.at(index) = line;
}

void PatternRegistration::ShowSaveState(const QString &text, quint32 vbColor)
{
    m_label13.setForeColor(rt::FromVbColor(vbColor));
    m_label13.setCaption(text);
}
