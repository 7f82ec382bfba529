// An exercise from arbitrary bytes: the reference and the typed text are read
// by the text-file reader as an etalon is, trimmed and normalised, aligned,
// wrapped, counted and graded, and the evaluated text is composed.
#include "document/text_file_reader.h"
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
#include "fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <memory>

namespace {
// The clock of the statistics whose time the test does not read.
const zapis::SystemClock kSystemClock;
} // namespace

using zapis::fuzz::Check;

namespace {

// The objects of one run, kept together because each stage reads the one before: the evaluator's
// compared lines feed the wrapper, and the wrapper and key statistics feed the result record; the
// key statistics get the system clock, whose time is never read here.
struct Evaluation {
    CEvaluator evaluator;
    CLineWrapper wrapper;
    CKeyStats keyStats{kSystemClock};
    CResultRecord result;
};

// Writes the bytes to a scratch file and reads them back the way an etalon is read, then checks
// the reader's rules: the file opens, the text is within the limit and holds no NUL byte, it is
// empty exactly when the status says so, and it is too long exactly when the input was.
std::string ReadAsEtalon(const QString& name, std::string_view bytes) {
    const zapis::TextFileContents contents = zapis::ReadTextFile(zapis::fuzz::ScratchFile(name, bytes));
    Check(contents.status != zapis::TextFileStatus::cannotOpen);
    Check(contents.bytes.size() <= zapis::kTextFileLimit);
    Check(contents.bytes.find('\0') == std::string::npos);
    Check(contents.bytes.empty() == (contents.status == zapis::TextFileStatus::empty));
    // For example, an input of kTextFileLimit + 1 bytes must be reported as tooLong, while one of
    // exactly kTextFileLimit bytes must not.
    Check((contents.status == zapis::TextFileStatus::tooLong) == (bytes.size() > zapis::kTextFileLimit));
    return contents.bytes;
}

// Both texts go through the same trimming and then normalisation, so the comparison sees them
// prepared alike.
void Prepare(std::string& text) {
    zapis::TrimTextEnd(text);
    zapis::NormalizeText(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zapis::fuzz::Application();
    FuzzedDataProvider input(data, size);
    const EvalType evalType = input.PickValueInArray({etCharacter, etSixGroup, etWord});
    const int layout = input.ConsumeIntegralInRange(0, 3);
    const int lineWidth = input.ConsumeIntegralInRange(24, 500);
    const int elapsedMs = input.ConsumeIntegralInRange(1, 60 * 60000);
    // The typed text may run up to 200 bytes past the limit, so the too-long case is reached for
    // it as well; the reference takes every byte that is left.
    const std::string typed = input.ConsumeRandomLengthString(zapis::kTextFileLimit + 200);
    const std::string reference = input.ConsumeRemainingBytesAsString();

    const auto e = std::make_unique<Evaluation>();
    e->evaluator.referenceText = ReadAsEtalon(QStringLiteral("etalon.txt"), reference);
    e->evaluator.typedText = ReadAsEtalon(QStringLiteral("typed.txt"), typed);
    // An empty text leaves nothing to compare, so the run stops before the evaluator is used.
    if (e->evaluator.referenceText.empty() || e->evaluator.typedText.empty()) {
        return 0;
    }
    Prepare(e->evaluator.referenceText);
    Prepare(e->evaluator.typedText);
    e->evaluator.Compare();
    e->evaluator.MergeSubstitutions();
    // Every compared character must have its mark, even after substitutions are merged.
    Check(e->evaluator.textLine.size() == e->evaluator.markLine.size());

    e->wrapper.lineWidth = lineWidth;
    // Wrapping must split text and marks at the same places, so each text line keeps a mark line
    // of equal length.
    e->wrapper.Wrap(e->evaluator);
    Check(e->wrapper.textLines.size() == e->wrapper.markLines.size());
    for (std::size_t i = 0; i < e->wrapper.textLines.size(); ++i) {
        Check(e->wrapper.textLines[i].size() == e->wrapper.markLines[i].size());
    }
    e->keyStats.elapsedMs = elapsedMs;
    zapis::ComputeStatistics(e->result, e->keyStats, e->wrapper, layout, evalType);
    Check(e->result.countedErrors >= 0 && e->result.rawErrors >= 0);
    // The grade is not checked; the call only has to hold up for any speed, error and stroke
    // counts.
    zapis::ClassifyGrade(e->result.gradeThresholds, e->result.speed, e->result.countedErrors,
                         e->result.strokes);

    zapis::EvaluatedTextSettings settings;
    settings.authorName = "Jana";
    settings.elapsedMs = elapsedMs;
    settings.evalType = evalType;
    // The composed text must not be empty whatever the counts, with a fixed author name and the
    // same time and evaluation type as the statistics.
    const zapis::EvaluatedText text = zapis::ComposeEvaluatedText(e->wrapper.textLines, e->wrapper.markLines,
                                                                  e->result, settings, kSystemClock);
    Check(!text.text.empty());
    return 0;
}
