// The PDF of a whole evaluated exercise: a reference of the maximum size typed
// with about 5 % errors, evaluated at line lengths 52 and 24, laid out, drawn
// and saved.
#include "archive/pdf_file.h"
#include "archive/pdf_writer.h"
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
#include "platform/text_codec.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// The clock of the statistics whose time the test does not read.
const zapis::SystemClock kSystemClock;
} // namespace

namespace {

// Holds the state of one evaluation, built afresh for each call of EvaluatedExercise.
struct Evaluation {
    CEvaluator evaluator;
    CLineWrapper wrapper;
    CKeyStats keyStats{kSystemClock};
    CResultRecord result;
};

// Builds the evaluated text once, before any timing, by the same order of steps as a full
// evaluation: normalise both texts, align, wrap at lineWidth, compute statistics and grade, then
// compose. The key statistics are new here, so no errors need clearing first.
zapis::EvaluatedText EvaluatedExercise(int lineWidth) {
    const std::string reference = zapis::bench::MakeReference(1);
    auto e = std::make_unique<Evaluation>();
    e->evaluator.referenceText = reference;
    e->evaluator.typedText = zapis::bench::MakeTypedCopy(reference, 2);
    // The reference and the typed text get the same trim and then normalisation.
    for (std::string* text : {&e->evaluator.referenceText, &e->evaluator.typedText}) {
        zapis::TrimTextEnd(*text);
        zapis::NormalizeText(*text);
    }
    e->evaluator.Compare();
    e->evaluator.MergeSubstitutions();
    e->wrapper.lineWidth = lineWidth;
    e->wrapper.Wrap(e->evaluator);
    // Set to 900000 ms before keyStats is passed to ComputeStatistics, and copied into the
    // settings below.
    e->keyStats.elapsedMs = 15 * 60000;
    zapis::ComputeStatistics(e->result, e->keyStats, e->wrapper, zapis::klSlovakQwertz, etCharacter);
    zapis::ClassifyGrade(e->result.gradeThresholds, e->result.speed, e->result.countedErrors,
                         e->result.strokes);
    zapis::EvaluatedTextSettings settings;
    settings.authorName = "Jana";
    settings.elapsedMs = e->keyStats.elapsedMs;
    return zapis::ComposeEvaluatedText(e->wrapper.textLines, e->wrapper.markLines, e->result, settings,
                                       kSystemClock);
}

// Only the writing of the file is timed, because the evaluation and the title conversion happen
// before the loop. Each iteration writes to the same path. Any result other than kWritten skips
// the run and stops the loop.
void BM_WritePdfFile(benchmark::State& state) {
    const zapis::EvaluatedText text = EvaluatedExercise(static_cast<int>(state.range(0)));
    // The title is converted from Windows-1250 bytes to a QString once, outside the loop.
    const QString title = zapis::FromWindows1250(text.pdfTitle);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("result.pdf"));
    for (auto _ : state) {
        if (zapis::WriteEvaluatedPdf(path, text.pdfLines, title) != CPdfWriter::kWritten) {
            state.SkipWithError("the PDF was not written");
            break;
        }
    }
    // Reported from the text's PDF lines and from the size of the file left by the last write.
    state.counters["lines"] = static_cast<double>(text.pdfLines.size());
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

// Runs at line widths 52 and 24, and the narrower width yields more PDF lines from the same text.
BENCHMARK(BM_WritePdfFile)
    ->Arg(52)
    ->Arg(24)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
