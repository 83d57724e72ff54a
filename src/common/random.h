#pragma once
// The one random source of the process: uniform in [0, 1), seeded once at start.
// Reseeding "from the clock" never restarts the sequence.

#include <cstdint>
#include <random>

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

// Maps 64 random bits to [0, 1) using the top 53 bits, so the result is never 1.0
// (std::generate_canonical may round up to 1.0).
double ToUnitInterval(std::uint64_t bits);

// A 64-bit Mersenne Twister drawn through ToUnitInterval. The process's own source
// is one of these, seeded once from std::random_device.
class MersenneRandomSource : public RandomSource {
public:
    explicit MersenneRandomSource(std::uint64_t seed);
    double next() override;

private:
    std::mt19937_64 m_engine;
};

} // namespace rt
