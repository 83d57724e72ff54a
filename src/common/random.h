#pragma once
// The one random source of the process: uniform in [0, 1), seeded once at start.
// Reseeding "from the clock" never restarts the sequence.

namespace rt {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0; // uniform in [0, 1)
};

// The next number of the installed source.
double Rnd();
// Kept for code that asks to reseed from the clock: the sequence simply goes on.
void Randomize();
// Installs a source; nullptr restores the process's own. The caller keeps ownership.
void SetRandomSource(RandomSource *source);

} // namespace rt
