// The unlock tracker, with sequences of its own: the rules hold for any keys.
#include "draw/unlock_tracker.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zantie {
namespace {

using Keys = std::vector<std::string>;

// One table row: the sequence the tracker is built with, the keys fed to it and the two results.
// left_over is compared with matched() at the end, so typing half of a four-key sequence gives 2
// and finishing it gives 0.
struct TrackerCase {
    const char* name;
    Keys sequence;
    Keys typed;
    int completions;        // how many times the typed keys complete the sequence
    std::size_t left_over;  // keys matched after the last one
};

void PrintTo(const TrackerCase& c, std::ostream* out) {
    *out << c.name;
}

class UnlockTrackerTest : public ::testing::TestWithParam<TrackerCase> {};

TEST_P(UnlockTrackerTest, FollowsTheKeys) {
    const TrackerCase& c = GetParam();
    // One tracker takes all keys of a row, so a second completion also shows that it starts again
    // after the first.
    UnlockTracker tracker(c.sequence);
    int completions = 0;
    for (const std::string& key : c.typed) {
        completions += tracker.track(key) ? 1 : 0;
    }
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(tracker.matched(), c.left_over);
}

const Keys ABC{"Prior", "a", "b", "c"};

// A wrong key drops the progress to 0, so after "Prior", "a", "x" the keys "b" and "c" match
// nothing. The first key typed mid-way counts as a new start, which is why "Prior", "a", "Prior"
// leaves 1. Case is ignored for single letters only: "A" passes for "a", but "HOME" does not pass
// for "Home".
INSTANTIATE_TEST_SUITE_P(
    Sequences, UnlockTrackerTest,
    ::testing::Values(
        TrackerCase{"in_order", ABC, {"Prior", "a", "b", "c"}, 1, 0},
        TrackerCase{"twice", ABC, {"Prior", "a", "b", "c", "Prior", "a", "b", "c"}, 2, 0},
        TrackerCase{"an_extra_first_key_first", ABC, {"Prior", "Prior", "a", "b", "c"}, 1, 0},
        TrackerCase{"a_wrong_key_loses_everything", ABC, {"Prior", "a", "x", "b", "c"}, 0, 0},
        TrackerCase{
            "a_wrong_key_then_all_of_it", ABC, {"Prior", "a", "x", "Prior", "a", "b", "c"}, 1, 0},
        TrackerCase{"the_first_key_mid_way_starts_again", ABC, {"Prior", "a", "Prior"}, 0, 1},
        TrackerCase{"capitals_count_as_small_letters", ABC, {"Prior", "A", "B", "C"}, 1, 0},
        TrackerCase{"a_modifier_breaks_it", ABC, {"Prior", "Shift_L", "a", "b", "c"}, 0, 0},
        TrackerCase{
            "long_names_keep_their_case", Keys{"Home", "x"}, {"HOME", "x", "home", "x"}, 0, 0},
        TrackerCase{"half_of_it", ABC, {"Prior", "a"}, 0, 2},
        TrackerCase{"one_key_sequence", Keys{"q"}, {"Q", "x", "q"}, 2, 0}),
    [](const ::testing::TestParamInfo<TrackerCase>& param) {
        return std::string(param.param.name);
    });

TEST(UnlockTracker, NeedsAKey) {
    // An empty sequence has no key to wait for, so the constructor must refuse it by throwing.
    EXPECT_THROW(UnlockTracker(Keys{}), std::invalid_argument);
}

}  // namespace
}  // namespace zantie
