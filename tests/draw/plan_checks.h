#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "draw/card.h"
#include "draw/random_source.h"
#include "draw/special_plan.h"

namespace zantie::test {

// 24 distinct numbers drawn uniformly from 1..75, placed in random cells.
Card random_valid_card(RandomSource& random);

// The plan holds each ball number 1..75 exactly once.
bool is_full_permutation(const Plan& plan);

// The lines that make_plan may have taken as target line for this plan: each is open after
// `drawn`, may be chosen in this mode, completes exactly at its raised target with its other
// numbers inside their windows (or on the first turns in mode "王様"), and no other line was
// completed by a random pick before that target while a safe pick was left.
std::vector<int> explaining_lines(const Card& card, std::string_view mode, int target,
                                  const std::vector<int>& drawn, const Plan& plan);

// Everything a plan must satisfy: a permutation starting with `drawn`, and, while a line is
// still open, at least one explaining line.
::testing::AssertionResult follows_plan_rules(const Card& card, std::string_view mode, int target,
                                              const std::vector<int>& drawn, const Plan& plan);

}  // namespace zantie::test
