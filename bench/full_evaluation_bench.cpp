// The whole evaluation of a reference of the maximum size typed with about 5 %
// errors: normalise, align, wrap at 52, count per line, speed and grade, and
// the signed evaluated text; and the signature digest on its own.
#include "evaluation/checksum.h"
#include "evaluation/clock.h"
#include "evaluation/eval_type.h"
#include "evaluation/evaluated_text.h"
#include "evaluation/evaluator.h"
#include "evaluation/grading.h"
#include "evaluation/key_stats.h"
#include "evaluation/keyboard_layout.h"
#include "evaluation/line_wrapper.h"
#include "evaluation/statistics.h"
#include "evaluation/text_normalization.h"
#include "exercise_texts.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// The clock of the statistics whose time the test does not read.
const zapis::SystemClock kSystemClock;
} // namespace

namespace {

// Every evaluation here is wrapped at 52 characters.
constexpr int kLineWidth = 52;

// Holds the whole state of one evaluation, so a single instance can be reused across iterations.
// The key statistics get the system clock because the benchmark sets their elapsed time itself.
struct Evaluation {
    CEvaluator evaluator;
    CLineWrapper wrapper;
    CKeyStats keyStats{kSystemClock};
    CResultRecord result;
};

// The steps must run in this order. Normalisation comes before Compare. The wrapper reads the
// aligned evaluator. ComputeStatistics fills the speed, counted errors and strokes that
// ClassifyGrade then reads. ClearErrors runs before each statistics pass, so errors from an
// earlier iteration on the same instance are not carried into it.
void Evaluate(Evaluation& e, const std::string& reference, const std::string& typed, EvalType evalType) {
    e.evaluator.referenceText = reference;
    e.evaluator.typedText = typed;
    zapis::TrimTextEnd(e.evaluator.referenceText);
    zapis::NormalizeText(e.evaluator.referenceText);
    zapis::TrimTextEnd(e.evaluator.typedText);
    zapis::NormalizeText(e.evaluator.typedText);
    e.evaluator.Compare();
    e.evaluator.MergeSubstitutions();
    e.wrapper.lineWidth = kLineWidth;
    e.wrapper.Wrap(e.evaluator);
    e.keyStats.ClearErrors();
    zapis::ComputeStatistics(e.result, e.keyStats, e.wrapper, zapis::klSlovakQwertz, evalType);
    zapis::ClassifyGrade(e.result.gradeThresholds, e.result.speed, e.result.countedErrors, e.result.strokes);
}

void BM_WholeEvaluation(benchmark::State& state) {
    const std::string reference = zapis::bench::MakeReference(1);
    const std::string typed = zapis::bench::MakeTypedCopy(reference, 2);
    auto e = std::make_unique<Evaluation>();
    // A fixed elapsed time of 15 × 60000 = 900000 ms, set once and copied into the settings of
    // each composed text.
    e->keyStats.elapsedMs = 15 * 60000;
    for (auto _ : state) {
        // The argument is the numeric value of the EvalType registered with Arg, so each
        // evaluation type gets its own run.
        const auto evalType = static_cast<EvalType>(state.range(0));
        Evaluate(*e, reference, typed, evalType);
        zapis::EvaluatedTextSettings settings;
        settings.authorName = "Jana";
        settings.elapsedMs = e->keyStats.elapsedMs;
        settings.evalType = evalType;
        // Composing the evaluated text is timed with the rest, including its signature line.
        const zapis::EvaluatedText text = zapis::ComposeEvaluatedText(
            e->wrapper.textLines, e->wrapper.markLines, e->result, settings, kSystemClock);
        benchmark::DoNotOptimize(text.text.data());
    }
    // Set after the loop, so these counters report the last iteration's line count and error
    // counts.
    state.counters["lines"] = static_cast<double>(e->wrapper.textLines.size());
    state.counters["raw"] = e->result.rawErrors;
    state.counters["counted"] = e->result.countedErrors;
}

// The full evaluation runs once, with etCharacter, outside the timing. The loop then times only
// the statistics pass over the same wrapped lines, using the evaluation type given as the
// argument.
void BM_StatisticsPass(benchmark::State& state) {
    const std::string reference = zapis::bench::MakeReference(1);
    auto e = std::make_unique<Evaluation>();
    e->keyStats.elapsedMs = 15 * 60000;
    Evaluate(*e, reference, zapis::bench::MakeTypedCopy(reference, 2), etCharacter);
    for (auto _ : state) {
        e->keyStats.ClearErrors();
        zapis::ComputeStatistics(e->result, e->keyStats, e->wrapper, zapis::klSlovakQwertz,
                                 static_cast<EvalType>(state.range(0)));
        benchmark::DoNotOptimize(e->result.countedErrors);
    }
}

void BM_SignatureDigest(benchmark::State& state) {
    // A text of range(0) copies of 'a', which is 40000 bytes as registered.
    const std::string text(static_cast<std::size_t>(state.range(0)), 'a');
    for (auto _ : state) {
        benchmark::DoNotOptimize(CZAPISChecksum::MakeSignatureLine(text));
    }
    // Throughput counts range(0) bytes per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

BENCHMARK(BM_WholeEvaluation)->Arg(etCharacter)->Arg(etSixGroup)->Arg(etWord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatisticsPass)->Arg(etCharacter)->Arg(etSixGroup)->Arg(etWord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SignatureDigest)->Arg(40000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
