// The blackboard-mode start's panel restore: Label23's change enters edit mode and sets
// the condition panel from "sansuTMP.txt" through the pattern columns.
#include "main/form1.h"

#include "blackboard/panel_restore_file.h"
#include "generation/condition_panel.h"

void Form1::WirePanelRestore()
{
    Label23->Change.connect(this, [this] { Label23_Change(); });
}

void Form1::Label23_Change()
{
    if (!Label23->Caption().isEmpty())
        return;
    EnterEditMode();
    LoadPanelSettings();
}

void Form1::LoadPanelSettings()
{
    const std::optional<blackboard::PanelRestoreRead> read = blackboard::ReadPanelRestoreFile(blackboard::PanelRestoreFileName);
    if (!read)
        return;
    if (const std::optional<blackboard::PanelRestoreRefusal> refusal = blackboard::CheckPanelRestoreRead(*read)) {
        ReportPanelRestoreRefusal(blackboard::PanelRestoreRefusalMessage(*refusal));
        return;
    }
    const PatternIdentity identity{m_currentOperation, m_selectedPattern, QString(), Combo13->Text(),
                                   m_answerMarkOption};
    const blackboard::PanelRestore restore =
        blackboard::PanelRestoreFromLines(read->lines, RecordOfPanels(PatternPanelsOfWindow(), identity));
    if (!ApplyRecordToPanels(PatternPanelsOfWindow(), *Combo13, restore.record, m_answerMarkOption))
        return;
    // The carry texts as the file holds them; the carry code stays as it was.
    for (int i = 0; i < 3; ++i)
        Panel->Combo11[i]->setText(restore.carryTexts[i]);
    ShowFormulaOfDigits();
}
