/*
 * Checks the runtime's random numbers: rt::Rnd draws from whatever source is installed, and falls
 * back to the process source when none is. A scripted source hands out its list in order, throws
 * std::logic_error once the list is used up, and refuses values outside [0, 1). ToUnitInterval
 * maps 64 bits into [0, 1). Randomize carries on with a seeded Mersenne source's sequence rather
 * than starting it again.
 */
#include "common/random.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

namespace {

TEST(Random, RndDrawsTheScriptedSequenceInOrderAndFailsWhenItRunsOut)
{
    rt::Installed<rt::ScriptedRandom> random(std::vector<double>{0.25, 0.0, 0.999});
    EXPECT_EQ(rt::Rnd(), 0.25);
    EXPECT_EQ(rt::Rnd(), 0.0);
    EXPECT_EQ(rt::Rnd(), 0.999);
    EXPECT_THROW(rt::Rnd(), std::logic_error);
}

TEST(Random, ScriptRefusesNumbersOutsideTheUnitInterval)
{
    EXPECT_THROW(rt::ScriptedRandom({1.0}), std::logic_error);
    EXPECT_THROW(rt::ScriptedRandom({-0.1}), std::logic_error);
}

TEST(Random, BitsMapOntoTheHalfOpenUnitInterval)
{
    EXPECT_EQ(rt::ToUnitInterval(0), 0.0);
    EXPECT_LT(rt::ToUnitInterval(std::numeric_limits<std::uint64_t>::max()), 1.0);
    // 2^63 is half of 2^64, so the top bit alone maps to exactly 0.5.
    EXPECT_EQ(rt::ToUnitInterval(std::uint64_t{1} << 63), 0.5);
}

TEST(Random, ProcessSourceStaysWithinTheUnitIntervalAndVaries)
{
    std::set<double> seen;
    for (int i = 0; i < 10000; ++i) {
        const double r = rt::Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        seen.insert(r);
    }
    // Out of 10000 draws, at most 9 may repeat an earlier value.
    EXPECT_GT(seen.size(), 9990u);
}

TEST(Random, RandomizeGoesOnWithTheSequenceInsteadOfRestartingIt)
{
    rt::MersenneRandomSource fresh(20240401);
    // The same seed drawn without Randomize gives the expected values: the first and second draws,
    // then the third and fourth.
    const double first[] = {fresh.next(), fresh.next()};
    const double continued[] = {fresh.next(), fresh.next()};

    rt::Installed<rt::MersenneRandomSource> source(20240401);
    rt::Rnd();
    rt::Rnd();
    // Two draws have already been taken, so the next two must equal the fresh source's third and
    // fourth.
    rt::Randomize();
    const double afterRandomize[] = {rt::Rnd(), rt::Rnd()};

    EXPECT_NE(afterRandomize[0], first[0]);
    EXPECT_NE(afterRandomize[1], first[1]);
    EXPECT_EQ(afterRandomize[0], continued[0]);
    EXPECT_EQ(afterRandomize[1], continued[1]);
}

} // namespace
