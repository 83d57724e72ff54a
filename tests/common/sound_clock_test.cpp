#include "common/clock.h"
#include "support/scripted_services.h"
#include "common/sound.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Sound, RealPlayerRefusesWhatIsNotAReadableLocalFile)
{
    QTemporaryDir dir;
    const QString cases[] = {
        QString(),
        dir.filePath(QStringLiteral("missing.wav")),
        dir.path(),
        QStringLiteral("https://example.com/chime.wav"),
    };
    for (const QString &path : cases)
        EXPECT_FALSE(rt::PlaySoundFile(path)) << path.toStdString();
}

TEST(Sound, PlayAndBeepGoThroughTheInstalledPlayer)
{
    rt::Installed<rt::RecordingSoundPlayer> player;
    player.setPlayResult(false);

    EXPECT_FALSE(rt::PlaySoundFile(QStringLiteral("/sounds/chime.wav")));
    rt::Beep();

    EXPECT_EQ(player.played(), QStringList{QStringLiteral("/sounds/chime.wav")});
    EXPECT_EQ(player.beeps(), 1);
}

TEST(Clock, NowFollowsTheInstalledClockAndReturnsToTheSystemClock)
{
    const QDateTime christmasMorning(QDate(2023, 12, 25), QTime(9, 7));
    {
        rt::Installed<rt::FixedClock> clock(christmasMorning);
        EXPECT_EQ(rt::Now(), christmasMorning);
        clock.advanceSeconds(60);
        EXPECT_EQ(rt::Now(), christmasMorning.addSecs(60));
    }
    EXPECT_LE(qAbs(rt::Now().secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(rt::Now().timeSpec(), Qt::LocalTime);
}

} // namespace
