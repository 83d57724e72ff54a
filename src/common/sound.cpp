#include "common/sound.h"

#include <QApplication>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace rt {

namespace {

// Each sound gets its own player, so two sounds may overlap; the player is a
// child of the application and deletes itself when its sound has ended or failed.
class MultimediaSoundPlayer : public SoundPlayer {
public:
    bool play(const QString &localPath) override
    {
        if (!IsPlayableLocalFile(localPath) || !QCoreApplication::instance())
            return false;
        auto *player = new QMediaPlayer(QCoreApplication::instance());
        player->setAudioOutput(new QAudioOutput(player));
        DeleteWhenDone(player);
        player->setSource(QUrl::fromLocalFile(QFileInfo(localPath).absoluteFilePath()));
        player->play();
        // Decoding errors arrive later and are passed over; only a refusal on the spot counts.
        if (player->error() != QMediaPlayer::NoError) {
            player->deleteLater();
            return false;
        }
        return true;
    }

    void beep() override { QApplication::beep(); }

private:
    static void DeleteWhenDone(QMediaPlayer *player)
    {
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player,
                         [player](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                                 player->deleteLater();
                         });
        QObject::connect(player, &QMediaPlayer::errorOccurred, player, &QObject::deleteLater);
    }
};

SoundPlayer *installedPlayer = nullptr;

SoundPlayer &CurrentPlayer()
{
    static MultimediaSoundPlayer realPlayer;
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
