// The media player behind rt::PlaySoundFile, built as a module that the program loads with its
// first sound, so that Qt Multimedia is not among the libraries loaded at start.

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QUrl>

namespace {

// The player deletes itself when its sound has ended or failed.
void DeleteWhenDone(QMediaPlayer *player)
{
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [player](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            player->deleteLater();
    });
    QObject::connect(player, &QMediaPlayer::errorOccurred, player, &QObject::deleteLater);
}

} // namespace

// Starts playing a local file without waiting. Each sound gets its own player, a child of the
// application, so two sounds may overlap. False when the player refuses the file at once;
// decoding errors arrive later and are passed over.
extern "C" Q_DECL_EXPORT bool SansuPlayMediaSound(const QString &absolutePath)
{
    auto *player = new QMediaPlayer(QCoreApplication::instance());
    player->setAudioOutput(new QAudioOutput(player));
    DeleteWhenDone(player);
    player->setSource(QUrl::fromLocalFile(absolutePath));
    player->play();
    if (player->error() != QMediaPlayer::NoError) {
        player->deleteLater();
        return false;
    }
    return true;
}
