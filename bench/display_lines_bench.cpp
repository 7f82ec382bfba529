// The per-keystroke record and the per-evaluation passes over display lines:
// wrapping the aligned lines of a full editor text and counting its keystrokes.

#include "evaluation/clock.h"
#include "evaluation/key_stats.h"
#include "evaluation/keyboard_layout.h"
#include "evaluation/line_wrapper.h"
#include "evaluation/stroke_counting.h"
#include "exercise_texts.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
// The clock of the statistics whose time the test does not read.
const zapis::SystemClock kSystemClock;
} // namespace

namespace {

// A Slovak-looking text of the editor's full length with capitals, digits,
// diacritics and line ends, and a mark line with a few faults.
std::pair<std::string, std::string> FullLengthLines() {
    const std::string words[] = {"Tatry",
                                 "\xE8"
                                 "aj",
                                 "123",
                                 "ABC",
                                 "k\xF4\xF2",
                                 "\x8Atrba",
                                 "domov",
                                 "\xB6"};
    std::string text;
    for (std::size_t i = 0; text.size() < zapis::bench::kMaxTextBytes; ++i) {
        text += words[i % 8];
        text += ' ';
    }
    text.resize(zapis::bench::kMaxTextBytes);
    std::string mark(text.size(), ' ');
    for (std::size_t i = 7; i < mark.size(); i += 53) {
        mark[i] = (i % 2) ? '\xAC' : 'x';
    }
    return {text, mark};
}

void BM_Wrap(benchmark::State& state) {
    const auto [text, mark] = FullLengthLines();
    CLineWrapper wrapper;
    wrapper.lineWidth = static_cast<int>(state.range(0));
    for (auto _ : state) {
        wrapper.Wrap(text, mark);
        benchmark::DoNotOptimize(wrapper.textLines.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Wrap)->Arg(24)->Arg(52)->Arg(500);

void BM_CountLineStrokes(benchmark::State& state) {
    const auto [text, mark] = FullLengthLines();
    CLineWrapper wrapper;
    wrapper.lineWidth = 52;
    wrapper.Wrap(text, mark);
    CKeyStats stats{kSystemClock};
    for (auto _ : state) {
        int capitalRun = 0;
        int total = 0;
        for (std::size_t i = 0; i < wrapper.textLines.size(); ++i) {
            int lineStrokes = 0;
            zapis::CountLineStrokes(wrapper.textLines[i], wrapper.markLines[i], capitalRun, lineStrokes,
                                    stats, zapis::klSlovakQwertz);
            total += lineStrokes;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_CountLineStrokes);

void BM_AddKey(benchmark::State& state) {
    zapis::FakeClock clock;
    CKeyStats stats(clock);
    stats.Start();
    unsigned char c = 'a';
    for (auto _ : state) {
        clock.Advance(150);
        stats.AddKey(c);
        c = static_cast<unsigned char>(c == 'z' ? 'a' : c + 1);
    }
    benchmark::DoNotOptimize(stats.chars['a'].timeMs);
}
BENCHMARK(BM_AddKey);

} // namespace

BENCHMARK_MAIN();
