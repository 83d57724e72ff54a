#include "common/random.h"

#include <chrono>
#include <exception>

namespace rt {

namespace {

std::uint64_t StartSeed()
{
    try {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (const std::exception &) {
        // No entropy device: the clock still gives each start its own sequence.
        return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
}

RandomSource &ProcessSource()
{
    static MersenneRandomSource source(StartSeed());
    return source;
}

RandomSource *installedSource = nullptr;

RandomSource &CurrentSource()
{
    return installedSource ? *installedSource : ProcessSource();
}

} // namespace

double ToUnitInterval(std::uint64_t bits)
{
    constexpr double twoToMinus53 = 1.0 / 9007199254740992.0;
    return static_cast<double>(bits >> 11) * twoToMinus53;
}

MersenneRandomSource::MersenneRandomSource(std::uint64_t seed)
    : m_engine(seed)
{
}

double MersenneRandomSource::next()
{
    return ToUnitInterval(m_engine());
}

double Rnd()
{
    return CurrentSource().next();
}

void Randomize()
{
    // The source was seeded once at start; reseeding here could only repeat
    // or correlate sequences, so the sequence goes on untouched.
}

void SetRandomSource(RandomSource *source)
{
    installedSource = source;
}

} // namespace rt
