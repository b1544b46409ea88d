#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "draw/card.h"
#include "draw/special_plan.h"
#include "draw/target.h"

namespace zantie {
namespace {

// A fixed card with no order in its numbers, so no line is special.
Card fixed_card() {
    return card_from_cells({7,  62, 33, 48, 19, 2,  71, 40, 25, 56, 11, 64,
                            29, 45, 3,  68, 37, 52, 14, 60, 23, 41, 75, 9});
}

// One plan as the caller builds it at the first special draw: the target, then the plan.
void make_plan_for_mode(benchmark::State& state, std::string_view mode, int participants) {
    const Card card = fixed_card();
    RandomSource random(2024);
    for (auto _ : state) {
        const int plan_target = target(mode, participants, random);
        benchmark::DoNotOptimize(make_plan(card, mode, plan_target, {}, random));
    }
}

BENCHMARK_CAPTURE(make_plan_for_mode, natural_50_participants, MODE_NATURAL, 50)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(make_plan_for_mode, blatant, MODE_BLATANT, 50)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(make_plan_for_mode, king, MODE_KING, 50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zantie
