/*
 * Test doubles for the runtime's services: message boxes, clock, random numbers, file dialogs,
 * sound and address opening. Each records its calls in lists the test reads back, and the scripted
 * ones answer from queues filled beforehand, front first. A script error, such as a wrong kind of
 * answer, a number out of range, a draw past the end or a dialog with nothing queued, goes through
 * FailScript, which logs it and throws std::logic_error at the call that went wrong.
 */
#include "support/scripted_services.h"

#include <QtGlobal>
#include <stdexcept>

namespace rt {

namespace {

[[noreturn]] void FailScript(const QString &message)
{
    qCritical("%s", qPrintable(message));
    throw std::logic_error(message.toStdString());
}

} // namespace

ScriptedMessageBoxes::ScriptedMessageBoxes(MsgResult defaultYesNoAnswer)
    : m_default(defaultYesNoAnswer)
{
    // Ok is refused because show answers Ok boxes itself; the default serves only Yes/No boxes.
    if (defaultYesNoAnswer == MsgResult::Ok)
        FailScript(QStringLiteral("ScriptedMessageBoxes: the default answer to a Yes/No box must be Yes or No"));
}

void ScriptedMessageBoxes::queueAnswer(MsgResult answer)
{
    if (answer == MsgResult::Ok)
        FailScript(QStringLiteral("ScriptedMessageBoxes: queue Yes or No; OK boxes answer Ok by themselves"));
    m_answers.push_back(answer);
}

MsgResult ScriptedMessageBoxes::showAs(const ShownBoxId &id, const QString &text, MsgButtons buttons, MsgIcon icon,
                                       const QString &title)
{
    // The record show appends sits at the index taken before the call, so the id lands on that
    // box; it is written only if a record was added.
    const std::size_t before = m_shown.size();
    const MsgResult answer = show(text, buttons, icon, title);
    if (m_shown.size() > before)
        m_shown[before].id = id;
    return answer;
}

void ScriptedMessageBoxes::close(int number)
{
    // Every shown box with that number is noted in showing order, so a number shown twice adds
    // both texts; number 0 matches nothing.
    for (const ShownMessageBox &box : m_shown)
        if (number != 0 && box.id.number == number)
            m_closed.push_back(box.text);
}

MsgResult ScriptedMessageBoxes::show(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    m_shown.push_back({text, buttons, icon, title});
    // An Ok box leaves the queue untouched, so queued answers stay for the Yes/No boxes.
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    // With nothing queued the default answers, so an unscripted Yes/No box does not fail.
    if (m_answers.empty())
        return m_default;
    const MsgResult answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

QStringList ScriptedMessageBoxes::texts() const
{
    QStringList result;
    for (const ShownMessageBox &box : m_shown)
        result.append(box.text);
    return result;
}

FixedClock::FixedClock(const QDateTime &now)
    : m_now(now)
{
}

ScriptedRandom::ScriptedRandom(std::vector<double> sequence)
{
    append(sequence);
}

void ScriptedRandom::append(const std::vector<double> &more)
{
    for (double value : more) {
        // The negated range test also rejects NaN, which compares false both ways; 1.0 fails,
        // 0.999 passes.
        if (!(value >= 0.0 && value < 1.0))
            FailScript(QStringLiteral("ScriptedRandom: %1 lies outside [0, 1)").arg(value));
        m_sequence.push_back(value);
    }
}

double ScriptedRandom::next()
{
    // m_drawn counts the draws made: a third draw from a two-value script fails with draw 3 asked
    // for but only 2 scripted.
    if (m_drawn >= m_sequence.size())
        FailScript(QStringLiteral("ScriptedRandom: sequence exhausted; draw %1 asked for but only %2 scripted")
                       .arg(m_drawn + 1)
                       .arg(m_sequence.size()));
    return m_sequence[m_drawn++];
}

void ScriptedFileDialogs::queuePath(const QString &path, std::optional<int> filterIndex)
{
    if (path.isEmpty())
        FailScript(QStringLiteral("ScriptedFileDialogs: a chosen path cannot be empty; use queueCancel()"));
    m_answers.push_back({path, filterIndex});
}

void ScriptedFileDialogs::queueCancel()
{
    m_answers.push_back({std::nullopt, std::nullopt});
}

std::optional<FileDialogChoice> ScriptedFileDialogs::show(FileDialogKind kind, const CommonDialogState &state)
{
    // The dialog is recorded before the queue is checked, so the first unscripted dialog is
    // reported as dialog 1.
    m_shown.push_back({kind, state});
    if (m_answers.empty())
        FailScript(QStringLiteral("ScriptedFileDialogs: no answer scripted for %1 dialog %2 (file name \"%3\")")
                       .arg(kind == FileDialogKind::Open ? QStringLiteral("open") : QStringLiteral("save"))
                       .arg(m_shown.size())
                       .arg(state.FileName));
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    // A queued cancel carries no path and gives no choice.
    if (!answer.path)
        return std::nullopt;
    // Without a scripted filter index, the one the state shows is used.
    return FileDialogChoice{*answer.path, answer.filterIndex.value_or(ShownFilterIndex(state))};
}

bool RecordingSoundPlayer::play(const QString &localPath)
{
    m_played.append(localPath);
    // The path is recorded even when play reports failure.
    return m_playResult;
}

bool RecordingUrlOpener::open(const QUrl &url)
{
    m_opened.append(url);
    return true;
}

} // namespace rt
