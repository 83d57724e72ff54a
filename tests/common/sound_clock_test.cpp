/*
 * Checks the sound and clock services. rt::PlaySoundFile returns false for an empty path, a
 * missing file, a directory or a URL. The real player loads Qt Multimedia only when it plays a
 * sound, shown here with a generated silent WAV file. An installed RecordingSoundPlayer takes both
 * plays and beeps. rt::Now follows an installed FixedClock and returns to local system time once
 * that clock leaves scope.
 */
#include "common/clock.h"
#include "support/loaded_libraries.h"
#include "support/scripted_services.h"
#include "common/sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using testsupport::LibraryLoaded;

// A tenth of a second of silence: a PCM WAV file, mono, 8000 samples a second, 16 bits.
QByteArray SilentWav()
{
    constexpr quint32 SampleRate = 8000;
    // 8000 / 10 = 800 samples of 2 bytes each gives 1600 zero bytes.
    const QByteArray samples(SampleRate / 10 * 2, '\0');
    QByteArray wav;
    // The value is written little-endian whatever the host's byte order. put32 and put16 fix its
    // width, so a literal such as 16 becomes 4 or 2 bytes rather than an int.
    auto put = [&wav]<typename T>(T value) {
        char bytes[sizeof(T)];
        qToLittleEndian<T>(value, bytes);
        wav.append(bytes, sizeof(T));
    };
    auto put32 = [&put](quint32 value) { put(value); };
    auto put16 = [&put](quint16 value) { put(value); };
    wav.append("RIFF");
    // The RIFF size counts everything after this field: "WAVE" (4) + the fmt chunk (8 + 16) + the
    // data header (8) = 36, plus the samples.
    put32(36 + samples.size());
    wav.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(SampleRate);
    // Byte rate: 8000 samples a second × 2 bytes = 16000. The next field is 2 bytes per frame.
    put32(SampleRate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(samples.size());
    return wav + samples;
}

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

// Qt Multimedia is loaded with the first sound, not at start; the sound then plays at once.
TEST(Sound, MultimediaIsLoadedWithTheFirstSoundOnly)
{
    // This holds only while no earlier test in the same process has made the real player play a
    // sound.
    ASSERT_FALSE(LibraryLoaded("libQt6Multimedia"));
    QTemporaryDir dir;
    QFile sound(dir.filePath(QStringLiteral("silence.wav")));
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.write(SilentWav());
    sound.close();

    EXPECT_TRUE(rt::PlaySoundFile(sound.fileName()));
    EXPECT_TRUE(LibraryLoaded("libQt6Multimedia"));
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
    // Once the fixed clock leaves scope, Now must be back within 5 seconds of the system clock.
    EXPECT_LE(qAbs(rt::Now().secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(rt::Now().timeSpec(), Qt::LocalTime);
}

} // namespace
