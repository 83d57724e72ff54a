#pragma once
// Test doubles for the runtime's seams. Each double records what it was asked and
// answers from a script; Installed<Double> puts one in place for a scope and
// restores the real service when it ends:
//
//     rt::Installed<rt::ScriptedMessageBoxes> boxes;
//     boxes.queueAnswer(rt::MsgResult::No);
//     ... code under test ...
//     EXPECT_EQ(boxes.shown().size(), 1u);
//
// A script that runs out where no default exists throws std::logic_error, which
// the test framework reports as a failure of the running test.

#include "common/clock.h"
#include "common/filedialog.h"
#include "common/messagebox.h"
#include "common/random.h"
#include "common/sound.h"
#include "common/urlopener.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace rt {

// Installs a service of any seam; nullptr restores the real one.
inline void InstallService(MessageBoxService *service) { SetMessageBoxService(service); }
inline void InstallService(ClockService *clock) { SetClockService(clock); }
inline void InstallService(RandomSource *source) { SetRandomSource(source); }
inline void InstallService(FileDialogService *service) { SetFileDialogService(service); }
inline void InstallService(SoundPlayer *player) { SetSoundPlayer(player); }
inline void InstallService(UrlOpener *opener) { SetUrlOpener(opener); }

// Constructs a Double with the given arguments and installs it until the end of the scope.
template <typename Double>
class Installed : public Double {
public:
    template <typename... Args>
    explicit Installed(Args &&...args)
        : Double(std::forward<Args>(args)...)
    {
        InstallService(this);
    }
    ~Installed() { InstallService(static_cast<Double *>(nullptr)); }
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;
};

struct ShownMessageBox {
    QString text;
    MsgButtons buttons;
    MsgIcon icon;
    QString title;
    ShownBoxId id = {}; // for a box shown by a MsgBoxSlot
};

// OK boxes answer Ok; Yes/No boxes take the next queued answer, or the default.
class ScriptedMessageBoxes : public MessageBoxService {
public:
    explicit ScriptedMessageBoxes(MsgResult defaultYesNoAnswer = MsgResult::Yes);

    void queueAnswer(MsgResult answer); // Yes or No
    MsgResult show(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title) override;
    MsgResult showAs(const ShownBoxId &id, const QString &text, MsgButtons buttons, MsgIcon icon,
                     const QString &title) override;
    // A scripted box is answered as it is shown: a close is only noted, with the closed box's text.
    void close(int number) override;

    const std::vector<ShownMessageBox> &shown() const { return m_shown; }
    // The texts of the boxes a later box was to replace, in order.
    const QStringList &closed() const { return m_closed; }
    QStringList texts() const;
    std::size_t unusedAnswers() const { return m_answers.size(); }

private:
    MsgResult m_default;
    std::deque<MsgResult> m_answers;
    std::vector<ShownMessageBox> m_shown;
    QStringList m_closed;
};

class FixedClock : public ClockService {
public:
    explicit FixedClock(const QDateTime &now = QDateTime(QDate(2024, 4, 1), QTime(9, 0)));

    QDateTime now() const override { return m_now; }
    void set(const QDateTime &now) { m_now = now; }
    void advanceSeconds(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};

// Returns the given numbers in order; each must lie in [0, 1).
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> sequence = {});

    void append(const std::vector<double> &more);
    double next() override;
    std::size_t drawn() const { return m_drawn; }
    std::size_t remaining() const { return m_sequence.size() - m_drawn; }

private:
    std::vector<double> m_sequence;
    std::size_t m_drawn = 0;
};

struct ShownFileDialog {
    FileDialogKind kind;
    CommonDialogState state; // as the caller set it before the dialog
};

// Each dialog takes the next scripted answer: a path (with the filter entry the
// user left selected, by default the one shown) or a cancel.
class ScriptedFileDialogs : public FileDialogService {
public:

    void queuePath(const QString &path, std::optional<int> filterIndex = std::nullopt);
    void queueCancel();
    std::optional<FileDialogChoice> show(FileDialogKind kind, const CommonDialogState &state) override;

    const std::vector<ShownFileDialog> &shown() const { return m_shown; }
    std::size_t unusedAnswers() const { return m_answers.size(); }

private:
    struct Answer {
        std::optional<QString> path; // empty: cancel
        std::optional<int> filterIndex;
    };
    std::deque<Answer> m_answers;
    std::vector<ShownFileDialog> m_shown;
};

class RecordingSoundPlayer : public SoundPlayer {
public:

    bool play(const QString &localPath) override;
    void beep() override { ++m_beeps; }
    // What play() answers; true unless set otherwise.
    void setPlayResult(bool result) { m_playResult = result; }

    const QStringList &played() const { return m_played; }
    int beeps() const { return m_beeps; }

private:
    QStringList m_played;
    int m_beeps = 0;
    bool m_playResult = true;
};

// Records the addresses that passed the web-address check.
class RecordingUrlOpener : public UrlOpener {
public:

    bool open(const QUrl &url) override;
    const QList<QUrl> &opened() const { return m_opened; }

private:
    QList<QUrl> m_opened;
};

} // namespace rt
