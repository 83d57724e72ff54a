// The project's own chime: a well-formed 16-bit PCM WAV file that sounds, without clipping.

#include "tools/clocks/analog_clock_chime_sound.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace analogclock;

namespace {

// Checks that ChimeWav() returns a WAV file with a 44-byte header describing mono 16-bit PCM at
// ChimeSampleRate, whose RIFF and data sizes agree with the byte count. It also checks that the
// sound lasts one to three seconds, peaks above half scale but below 32767, and starts and ends
// near zero. U32 and U16 read little-endian header fields at a byte offset. Sample skips the
// 44-byte header and steps two bytes per mono sample.
quint32 U32(const QByteArray &bytes, int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }
quint16 U16(const QByteArray &bytes, int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
qint16 Sample(const QByteArray &bytes, int index) { return qFromLittleEndian<qint16>(bytes.constData() + 44 + 2 * index); }

constexpr int HeaderBytes = 44;

TEST(AnalogClockChimeSound, HeaderDescribesMono16BitPcm)
{
    const QByteArray wav = ChimeWav();
    ASSERT_GT(wav.size(), HeaderBytes);
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size counts every byte after its own 8-byte tag and size field, so it is the file
    // size less 8.
    EXPECT_EQ(U32(wav, 4), static_cast<quint32>(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(wav, 16), 16u);
    EXPECT_EQ(U16(wav, 20), 1) << "PCM";
    EXPECT_EQ(U16(wav, 22), 1) << "mono";
    EXPECT_EQ(U32(wav, 24), static_cast<quint32>(ChimeSampleRate));
    // The byte rate is the sample rate times one channel times two bytes a sample.
    EXPECT_EQ(U32(wav, 28), static_cast<quint32>(ChimeSampleRate * 2)) << "bytes a second";
    EXPECT_EQ(U16(wav, 32), 2) << "bytes a sample";
    EXPECT_EQ(U16(wav, 34), 16);
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(U32(wav, 40), static_cast<quint32>(wav.size() - HeaderBytes));
}

TEST(AnalogClockChimeSound, ShortLoudEnoughAndNeverAtFullScale)
{
    const QByteArray wav = ChimeWav();
    // Each mono 16-bit sample takes two bytes, so this is the sample count; dividing it by the
    // rate gives the length in seconds.
    const int samples = (wav.size() - HeaderBytes) / 2;
    const double seconds = static_cast<double>(samples) / ChimeSampleRate;
    EXPECT_GE(seconds, 1.0);
    EXPECT_LE(seconds, 3.0);
    int peak = 0;
    for (int i = 0; i < samples; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(Sample(wav, i))));
    EXPECT_GT(peak, 32767 / 2) << "it is heard";
    // Strictly below 32767, so no sample reaches positive full scale; a sample of -32768 would
    // give 32768 here and also fail.
    EXPECT_LT(peak, 32767) << "no sample at full scale";
    EXPECT_LT(std::abs(Sample(wav, 0)), 100) << "it starts softly";
    EXPECT_LT(std::abs(Sample(wav, samples - 1)), 100) << "it ends in silence";
}

} // namespace
