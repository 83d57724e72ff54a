/*
 * Synthesizes the chime as sample values and packs them as a WAV file in memory. ChimeSamples adds
 * one BellAt voice per strike at each sample time and fades the last FadeOutSeconds to silence.
 * ChimeWav then scales the loudest sample to ChimePeakLevel of full scale and appends the samples,
 * as 16-bit little-endian values, after the header that WavHeader builds from their byte count.
 */
#include "tools/clocks/analog_clock_chime_sound.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace analogclock {

namespace {

constexpr double Pi = 3.14159265358979323846;

// A struck bell: the partials of a tuned bell (hum, prime, minor third, fifth, octave and an
// upper partial) as ratios to the note, each with its loudness and how fast it dies away.
struct Partial {
    double ratio;
    double amplitude;
    double decayPerSecond;
};
constexpr std::array<Partial, 6> BellPartials{{
    {0.5, 0.30, 1.2},
    {1.0, 1.00, 2.0},
    {1.2, 0.40, 2.6},
    {1.5, 0.25, 3.0},
    {2.0, 0.35, 3.6},
    {2.76, 0.15, 5.0},
}};

// Three strikes going down: G5, E5, C5.
struct Strike {
    double startSeconds;
    double frequency;
};
constexpr std::array<Strike, 3> Strikes{{{0.0, 783.99}, {0.45, 659.26}, {0.9, 523.25}}};

constexpr double LengthSeconds = 2.4;
constexpr double AttackSeconds = 0.004; // a soft onset, so that no strike clicks
constexpr double FadeOutSeconds = 0.08; // the tail dies to silence at the end

// Returns zero before its strike starts, so a later strike adds nothing to earlier samples. Each
// partial dies away at its own rate, and the sum ramps up linearly over the first AttackSeconds,
// about 88 samples at 22050 Hz.
double BellAt(double secondsSinceStrike, double frequency)
{
    if (secondsSinceStrike < 0)
        return 0;
    const double onset = std::min(1.0, secondsSinceStrike / AttackSeconds);
    double value = 0;
    for (const Partial &partial : BellPartials)
        value += partial.amplitude * std::exp(-partial.decayPerSecond * secondsSinceStrike) *
                 std::sin(2 * Pi * frequency * partial.ratio * secondsSinceStrike);
    return onset * value;
}

std::vector<double> ChimeSamples()
{
    // 2.4 s at 22050 Hz gives 52920 samples.
    const int count = static_cast<int>(LengthSeconds * ChimeSampleRate);
    std::vector<double> samples(count);
    for (int i = 0; i < count; ++i) {
        const double seconds = static_cast<double>(i) / ChimeSampleRate;
        double value = 0;
        for (const Strike &strike : Strikes)
            value += BellAt(seconds - strike.startSeconds, strike.frequency);
        const double untilEnd = LengthSeconds - seconds;
        // The gain falls linearly over the last 0.08 s (1764 samples) and is 1/1764 at the final
        // sample.
        samples[i] = value * std::min(1.0, untilEnd / FadeOutSeconds);
    }
    return samples;
}

void AppendLittleEndian16(QByteArray &bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

void AppendLittleEndian32(QByteArray &bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

QByteArray WavHeader(quint32 dataBytes)
{
    constexpr quint16 blockAlign = ChimeChannels * ChimeBitsPerSample / 8;
    QByteArray header("RIFF");
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", the 24-byte format
    // chunk and the 8-byte data chunk header, hence 36 plus the sample bytes.
    AppendLittleEndian32(header, 36 + dataBytes);
    header.append("WAVEfmt ");
    // The format chunk is 16 bytes. For one 16-bit channel the block align is 2 and the byte rate
    // is 22050 × 2 = 44100.
    AppendLittleEndian32(header, 16);
    AppendLittleEndian16(header, 1); // PCM
    AppendLittleEndian16(header, ChimeChannels);
    AppendLittleEndian32(header, ChimeSampleRate);
    AppendLittleEndian32(header, ChimeSampleRate * blockAlign);
    AppendLittleEndian16(header, blockAlign);
    AppendLittleEndian16(header, ChimeBitsPerSample);
    header.append("data");
    AppendLittleEndian32(header, dataBytes);
    return header;
}

} // namespace

QByteArray ChimeWav()
{
    const std::vector<double> samples = ChimeSamples();
    double peak = 0;
    for (const double sample : samples)
        peak = std::max(peak, std::abs(sample));
    // A silent buffer (peak 0) gets scale 0 and stays silent rather than dividing by zero.
    // Otherwise the peak maps to 0.7 × 32767, about 22937.
    const double scale = peak > 0 ? ChimePeakLevel * 32767 / peak : 0;
    QByteArray wav = WavHeader(static_cast<quint32>(samples.size() * 2));
    for (const double sample : samples)
        AppendLittleEndian16(wav, static_cast<quint16>(static_cast<qint16>(std::lround(sample * scale))));
    return wav;
}

} // namespace analogclock
