#pragma once
// The project's own chime: a short three-note bell chime synthesized in code, as the bytes of a
// WAV file (16-bit PCM, mono). The build writes it as "Chimes.wav" beside the executable, where
// the analog clock's timer finds it at its target.

#include <QByteArray>

namespace analogclock {

inline constexpr int ChimeSampleRate = 22050;
inline constexpr int ChimeBitsPerSample = 16;
inline constexpr int ChimeChannels = 1;
// The loudest sample, as a share of full scale.
inline constexpr double ChimePeakLevel = 0.7;

QByteArray ChimeWav();

} // namespace analogclock
