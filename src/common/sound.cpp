#include "common/sound.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace rt {

namespace {

// The media player is a module beside the executable, loaded with the first sound: Qt
// Multimedia and the sound server's libraries stay out of the program's start.
const QString MediaPlayerModule = QStringLiteral("sansu-media-player");
constexpr char MediaPlayerEntry[] = "SansuPlayMediaSound";

class ModuleSoundPlayer : public SoundPlayer {
public:
    bool play(const QString &localPath) override
    {
        if (!IsPlayableLocalFile(localPath) || !QCoreApplication::instance())
            return false;
        const PlayFunction playMedia = mediaPlayer();
        return playMedia && playMedia(QFileInfo(localPath).absoluteFilePath());
    }

    void beep() override { QApplication::beep(); }

private:
    using PlayFunction = bool (*)(const QString &absolutePath);

    // Loaded once; the module stays loaded for the rest of the run.
    PlayFunction mediaPlayer()
    {
        if (!loadTried_) {
            loadTried_ = true;
            QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(MediaPlayerModule));
            playMedia_ = reinterpret_cast<PlayFunction>(module.resolve(MediaPlayerEntry));
            if (!playMedia_)
                qWarning("Sounds cannot be played: %s", qPrintable(module.errorString()));
        }
        return playMedia_;
    }

    bool loadTried_ = false;
    PlayFunction playMedia_ = nullptr;
};

SoundPlayer *installedPlayer = nullptr;

SoundPlayer &CurrentPlayer()
{
    static ModuleSoundPlayer realPlayer;
    return installedPlayer ? *installedPlayer : realPlayer;
}

} // namespace

bool IsPlayableLocalFile(const QString &localPath)
{
    if (localPath.isEmpty())
        return false;
    const QFileInfo info(localPath);
    return info.isFile() && info.isReadable();
}

bool PlaySoundFile(const QString &localPath)
{
    return CurrentPlayer().play(localPath);
}

void Beep()
{
    CurrentPlayer().beep();
}

void SetSoundPlayer(SoundPlayer *player)
{
    installedPlayer = player;
}

} // namespace rt
