#include "main/pattern_registration.h"

#include "common/colors.h"
#include "common/messagebox.h"
#include "generation/answer_mark_options.h"
#include "generation/condition_panel.h"
#include "generation/count_print_options.h"
#include "generation/fraction_panel.h"
#include "generation/panel_settings.h"
#include "generation/unit_controls.h"
#include "patterns/pattern_store.h"

#include <QPointer>
#include <initializer_list>

namespace {

using Column = PatternRecord::Column;

constexpr quint32 VbRed = 0x0000FF;
constexpr quint32 VbDoneColour = 0xC0C000;

const QString NoNameMessage = QStringLiteral("ラベルを入力してください");
const QString NoNameTitle = QStringLiteral("ラベルエラーメッセージ");
const QString NothingSelectedMessage = QStringLiteral("何も選択されていません");
const QString NothingSelectedTitle = QStringLiteral("選択エラーメッセージ");
const QString DeleteQuestion = QStringLiteral("選択されているパターンを削除しますか？");

Column ColumnAfter(Column first, int offset) { return static_cast<Column>(static_cast<int>(first) + offset); }

// The texts of consecutive columns from `first` on.
void PutTexts(PatternRecord &record, Column first, std::initializer_list<const rt::ComboBox *> combos)
{
    int offset = 0;
    for (const rt::ComboBox *combo : combos)
        record[ColumnAfter(first, offset++)] = combo->Text();
}

void PutTexts(PatternRecord &record, Column first, const rt::ControlArray<rt::ComboBox> &combos, int count)
{
    for (int i = 0; i < count; ++i)
        record[ColumnAfter(first, i)] = combos[i]->Text();
}

void PutOptions(PatternRecord &record, Column first, std::initializer_list<const rt::OptionButton *> options)
{
    int offset = 0;
    for (const rt::OptionButton *option : options)
        record.setBooleanColumn(ColumnAfter(first, offset++), option->Value());
}

void PutOptions(PatternRecord &record, Column first, const rt::ControlArray<rt::OptionButton> &options, int count)
{
    for (int i = 0; i < count; ++i)
        record.setBooleanColumn(ColumnAfter(first, i), options[i]->Value());
}

void PutConditionColumns(PatternRecord &record, const ConditionPanel &panel)
{
    PutTexts(record, Column::AHundredsSetting,
             {panel.Combo1, panel.Combo2, panel.Combo3, panel.Combo4, panel.Combo5, panel.Combo6, panel.Combo7});
    PutOptions(record, Column::ADecimals3, panel.Option1, 4);
    PutOptions(record, Column::BDecimals3, panel.Option2, 4);
    PutOptions(record, Column::RemainderYes, {panel.Option6, panel.Option7, panel.Option26});
    PutOptions(record, Column::DigitsFixed, {panel.Option53, panel.Option54});
    record[Column::CarryCode] = panel.CarryCode;
    record.setCheckColumn(Column::AExcludeOne, panel.Check7->Value());
    record.setCheckColumn(Column::BExcludeOne, panel.Check6->Value());
}

void PutFractionColumns(PatternRecord &record, const FractionPanel &panel)
{
    PutTexts(record, Column::FracAWholeSetting, panel.Combo51, 5);
    PutTexts(record, Column::FracBWholeSetting, panel.Combo53, 5);
    record[Column::FracOperator] = panel.Combo52->Text();
    record.setCheckColumn(Column::CommonDenominator, panel.Check51->Value());
    record.setCheckColumn(Column::RatioProblems, panel.Check55->Value());
    record.setCheckColumn(Column::FractionAInteger, panel.Check3->Value());
    record.setCheckColumn(Column::FractionBInteger, panel.Check4->Value());
}

} // namespace

PatternRecord RegisteredRecord(const PatternPanels &panels, const PatternIdentity &identity)
{
    PatternRecord record;
    record.setNumberColumn(Column::Operation, identity.operation);
    record.setNumberColumn(Column::PatternIndex, identity.pattern);
    record[Column::PatternName] = identity.name;
    PutConditionColumns(record, *panels.conditions);
    PutFractionColumns(record, *panels.fractions);
    const gen::CountPrintOptions &countPrint = *panels.countPrint;
    PutOptions(record, Column::Grid4x3,
               {countPrint.Option3, countPrint.Option4, countPrint.Option5, countPrint.Option8, countPrint.Option9});
    record[Column::ValueUnit] = panels.units->Combo8->Text();
    record[Column::AnswerUnit] = panels.units->Combo9->Text();
    record[Column::SheetTitle] = identity.sheetTitle;
    record.setNumberColumn(Column::AnswerMarkOption, identity.answerMark);
    record[Column::PrintStyle] = countPrint.Combo10->Text();
    MakeTextColumnsStorable(record);
    return record;
}

PatternRegistration::PatternRegistration(PatternRegistrationHost &host, RegistrationLinks links, QObject *parent)
    : QObject(parent), m_host(host), m_links(links)
{
    m_links.Command2->Click = [this] { TestPattern(); };
    m_links.Command3->Click = [this] { Command3_Click(); };
    m_links.Command6->Click = [this] { Command6_Click(); };
    m_links.Command9->Click = [this] { DeleteSelectedPattern(); };
}

// ---- the carry check and the test set

CarryCheckInput PatternRegistration::CarryCheckInputFromPanel() const
{
    const ConditionPanel &panel = *m_links.panels.conditions;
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
    const QPointer<rt::CommandButton> button = m_links.Command2;
    const bool wasVisible = button->Visible();
    button->setVisible(false);
    draw();
    if (button)
        button->setVisible(wasVisible);
}

void PatternRegistration::TestPattern()
{
    const QString op = m_links.panels.conditions->Combo7->Text();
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

bool PatternRegistration::ReadyToStore()
{
    if (!CheckCarryAgainstDigits(false))
        return false;
    if (m_links.Combo12->Text().isEmpty()) {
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
    if (!m_links.Label8->Caption().isEmpty())
        return true;
    rt::MsgBox(NothingSelectedMessage, rt::MsgButtons::Ok, rt::MsgIcon::None, NothingSelectedTitle);
    return false;
}

void PatternRegistration::RegisterPattern()
{
    if (!EnsurePatternSelected())
        return;
    if (const std::optional<int> mark = m_links.answerMarks->SelectedPatternNumber())
        m_host.SetAnswerMarkOption(*mark);
    const PatternIdentity identity{m_host.CurrentOperation(), m_host.SelectedPattern(), m_links.Combo12->Text(),
                                   m_links.Combo13->Text(), m_host.AnswerMarkOption()};
    const PatternRecord record = RegisteredRecord(m_links.panels, identity);
    // The label shows the name as the file will hold it.
    (*m_links.Label1)[identity.pattern]->setCaption(record[Column::PatternName]);
    ReplaceSelectedLine(record.toLine());
    m_links.Combo13->AddItem(m_links.Combo13->Text());
    m_links.Label12->setCaption(RegisteredText);
    m_links.Label12->setForeColor(rt::FromVbColor(VbDoneColour));
    ShowSaveState(UnsavedPatternsText, VbRed);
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
    m_links.Combo12->setText(QString());
    (*m_links.Label1)[m_host.SelectedPattern()]->setCaption(QString());
    ReplaceSelectedLine(
        DeletedPatternLine(m_host.CurrentOperation(), m_host.SelectedPattern(), m_links.panels.countPrint->Combo10->Text()));
    if (!SaveAndReloadPatterns()) {
        // The deletion stands in memory only, like a registration.
        ShowSaveState(UnsavedPatternsText, VbRed);
        return;
    }
    m_links.Label13->setCaption(DeletedPatternText);
    PatternDeleted = true;
}

void PatternRegistration::ReplaceSelectedLine(const QString &line)
{
    PatternStore::PatternLines.at(m_host.CurrentOperation() * 12 + m_host.SelectedPattern() + 1) = line;
}

void PatternRegistration::ShowSaveState(const QString &text, quint32 vbColor)
{
    m_links.Label13->setForeColor(rt::FromVbColor(vbColor));
    m_links.Label13->setCaption(text);
}
