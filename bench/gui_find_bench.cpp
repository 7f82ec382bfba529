// Finding and replacing over a full editor text of 14400 characters: "Nahradiť
// vše" of a one-letter word, and a search from the start that finds only the
// last word. Both run over the Windows-1250 bytes that the view hands in.

#include "dialogs/find_rules.h"
#include "exercise_texts.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kLimit = 14400;

void ReplaceAllOneLetterWord(benchmark::State& state) {
    const std::string text = zapis::bench::MakeReference(7);
    int count = 0;
    for (auto _ : state) {
        const zapis::ReplaceAllResult result = zapis::ReplaceAll(text, "a", "i", false, kLimit);
        count = result.count;
        benchmark::DoNotOptimize(result.text.data());
    }
    state.counters["replacements"] = count;
}
BENCHMARK(ReplaceAllOneLetterWord)->Unit(benchmark::kMillisecond);

void FindTheLastWordFromTheStart(benchmark::State& state) {
    const std::string last = " koniec"; // no other word holds a "c"
    std::string text = zapis::bench::MakeReference(11, kLimit - last.size());
    text += last;
    for (auto _ : state) {
        const auto match = zapis::FindNext(text, {0, 0}, "KONIEC", zapis::SearchOptions{true, false});
        benchmark::DoNotOptimize(match);
        if (!match || match->end != kLimit) {
            state.SkipWithError("the last word was not found");
        }
    }
}
BENCHMARK(FindTheLastWordFromTheStart)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
