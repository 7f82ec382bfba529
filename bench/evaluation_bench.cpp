// Normalising and aligning a reference of the maximum size.
#include "evaluation/evaluator.h"
#include "evaluation/text_normalization.h"
#include "exercise_texts.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Each iteration copies both texts into the evaluator again, because TrimTextEnd and NormalizeText
// change the evaluator's strings in place; without the copy, later iterations would time already
// normalised input. The steps then run in a fixed order: normalise both texts, Compare, then
// MergeSubstitutions.
void AlignTexts(benchmark::State& state, const std::string& reference, const std::string& typed) {
    auto evaluator = std::make_unique<CEvaluator>();
    for (auto _ : state) {
        evaluator->referenceText = reference;
        evaluator->typedText = typed;
        zapis::TrimTextEnd(evaluator->referenceText);
        zapis::NormalizeText(evaluator->referenceText);
        zapis::TrimTextEnd(evaluator->typedText);
        zapis::NormalizeText(evaluator->typedText);
        evaluator->Compare();
        evaluator->MergeSubstitutions();
        benchmark::DoNotOptimize(evaluator->textLine.data());
    }
}

// The typed text is the seed-1 reference with about one word in twenty altered, using seed 2.
void BM_AlignTypedCopyWithFivePercentErrors(benchmark::State& state) {
    const std::string reference = zapis::bench::MakeReference(1);
    AlignTexts(state, reference, zapis::bench::MakeTypedCopy(reference, 2));
}

// Both texts come from the generator with different seeds, so neither is a typed copy of the
// other.
void BM_AlignUnrelatedText(benchmark::State& state) {
    AlignTexts(state, zapis::bench::MakeReference(1), zapis::bench::MakeReference(3));
}

BENCHMARK(BM_AlignTypedCopyWithFivePercentErrors)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlignUnrelatedText)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
