/*
 * Pins down how the mode and the number of participants turn into the ball at which a line should
 * complete. natural_base gives a fixed value for each count, so it is compared exactly.
 * natural_target varies at random within clamps, so its tests draw many samples and check their
 * bounds or the full set of values. The last tests cover target, which selects among the modes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string_view>

#include "draw/target.h"

namespace zantie {
namespace {

// Both ends are included, and each count from first to last must give the same base.
struct BaseRange {
    int first;
    int last;
    int base;
};

TEST(NaturalBase, FallsFromFortyAsParticipantsGrowAndNeverNeedsTheFallback) {
    EXPECT_EQ(natural_base(1), 24);
    // The comparison starts at two because one participant stands outside the falling trend: its
    // base is 24, while two have 40.
    int previous = natural_base(2);
    for (int n = 3; n <= 10000; ++n) {
        const int base = natural_base(n);
        // Equal neighbours are allowed, since whole ranges share a base, such as 12 from 237 to
        // 350.
        ASSERT_LE(base, previous) << n << " participants";
        ASSERT_GT(base, CDF_FIRST_BALL) << n << " participants";
        previous = base;
    }
    for (const BaseRange& range :
         {BaseRange{2, 2, 40}, BaseRange{40, 50, 18}, BaseRange{166, 236, 13},
          BaseRange{237, 350, 12}, BaseRange{10000, 10000, 6}}) {
        for (int n = range.first; n <= range.last; ++n) {
            EXPECT_EQ(natural_base(n), range.base) << n << " participants";
        }
    }
    // The ranges are exact: their neighbours already have another base.
    EXPECT_NE(natural_base(39), 18);
    EXPECT_NE(natural_base(51), 18);
    EXPECT_NE(natural_base(165), 13);
    EXPECT_NE(natural_base(351), 12);
}

TEST(NaturalTarget, StaysWithinTheClampsForEveryParticipantCount) {
    RandomSource random(21);
    for (int n = 1; n <= 10000; ++n) {
        for (int sample = 0; sample < 4; ++sample) {
            const int result = natural_target(n, random);
            // The upper clamp shows at two participants, where the base of 40 always ends as 36.
            ASSERT_LE(result, 36) << n << " participants";
            // The lower clamp of 13 applies from 2 to 300 participants. At 300 the base is 12 but
            // the result is at least 13, while at 301 a 12 may come through.
            ASSERT_GE(result, n >= 2 && n <= 300 ? 13 : natural_base(n)) << n << " participants";
        }
    }
}

struct TargetSet {
    const char* name;
    int first_participants;
    int last_participants;
    std::set<int> targets;
};

// GoogleTest finds this by argument type and uses it to show a failing row by name.
void PrintTo(const TargetSet& set, std::ostream* out) {
    *out << set.name;
}

class NaturalTargetSet : public ::testing::TestWithParam<TargetSet> {};

// Enough samples that each allowed value shows up, so the set is pinned both ways.
TEST_P(NaturalTargetSet, IsExactlyTheListedValues) {
    RandomSource random(22);
    const TargetSet& expected = GetParam();
    std::set<int> seen;
    for (int n = expected.first_participants; n <= expected.last_participants; ++n) {
        for (int sample = 0; sample < 60; ++sample) {
            const int result = natural_target(n, random);
            // Stops at the first value outside the set; the comparison after the loops finds
            // listed values that never came.
            ASSERT_TRUE(expected.targets.count(result)) << n << " participants gave " << result;
            seen.insert(result);
        }
    }
    EXPECT_EQ(seen, expected.targets);
}

// The rows for 237 to 300 and 301 to 350 share the base 12 and differ only through the lower
// clamp, which ends at 300. Counts of zero and below give the same set as one participant.
INSTANTIATE_TEST_SUITE_P(Draw, NaturalTargetSet,
                         ::testing::Values(TargetSet{"none_counts_as_one", -3, 0, {24, 25, 26}},
                                           TargetSet{"one", 1, 1, {24, 25, 26}},
                                           TargetSet{"two", 2, 2, {36}},
                                           TargetSet{"three", 3, 3, {35, 36}},
                                           TargetSet{"fifty", 50, 50, {18, 19, 20}},
                                           TargetSet{"from_237_to_300", 237, 300, {13, 14}},
                                           TargetSet{"from_301_to_350", 301, 350, {12, 13, 14}},
                                           TargetSet{"ten_thousand", 10000, 10000, {6, 7, 8}}),
                         [](const auto& row) { return row.param.name; });

TEST(Target, KingIsFourAndBlatantEightToTwelveWhateverTheParticipants) {
    RandomSource random(23);
    std::set<int> blatant;
    for (int participants : {1, 2, 50, 300, 10000}) {
        for (int sample = 0; sample < 100; ++sample) {
            EXPECT_EQ(target(MODE_KING, participants, random), 4);
            blatant.insert(target(MODE_BLATANT, participants, random));
        }
    }
    EXPECT_EQ(blatant, (std::set<int>{8, 9, 10, 11, 12}));
}

TEST(Target, NaturalAndAnyOtherTextFollowTheParticipants) {
    RandomSource random(24);
    for (const std::string_view mode : {MODE_NATURAL, std::string_view("other")}) {
        for (int sample = 0; sample < 100; ++sample) {
            // 36 is neither king's 4 nor within blatant's 8 to 12, so it shows that the unknown
            // text took the natural path.
            EXPECT_EQ(target(mode, 2, random), 36) << mode;
            const int result = target(mode, 10000, random);
            EXPECT_TRUE(result >= 6 && result <= 8) << mode << " gave " << result;
        }
    }
}

}  // namespace
}  // namespace zantie
