// One representative exercise evaluated from start to end with a fixed clock,
// and its evaluated text compared byte for byte with the stored fixture: every
// row, the count fields, the keystroke column, the margin, the signature line
// and the PDF line list.
#include "evaluation/checksum.h"
#include "evaluation/clock.h"
#include "evaluation/eval_type.h"
#include "evaluation/evaluated_text.h"
#include "evaluation/evaluator.h"
#include "evaluation/grading.h"
#include "evaluation/key_stats.h"
#include "evaluation/keyboard_layout.h"
#include "evaluation/line_wrapper.h"
#include "evaluation/report_lines.h"
#include "evaluation/statistics.h"
#include "evaluation/text_normalization.h"
#include "support/readable_bytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zapis {
namespace {

using testing::Bytes;

// The fixtures lie beside this file; the build names the folder, which stays
// right whatever a compiler cache makes of the source's path.
const std::string kDataDir = ZAPIS_TEST_DATA_DIR;

std::string ReadFixture(const std::string& name) {
    std::ifstream file(kDataDir + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A failed comparison leaves what was composed beside the test's temporary files.
std::string KeepActual(const std::string& name, const std::string& bytes) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Each PDF entry followed by a LF: entries end either in CR LF or in nothing.
std::string JoinPdfLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        joined += line;
        joined += '\n';
    }
    return joined;
}

// The etalon, and the student's text: a substituted, a missing and an extra
// letter, an extra blank, a left-out word, and typing stopped before the end.
const std::string kEtalon = Bytes("Dnes je pekný slnečný deň.\r\n"
                                  "\tZajtra pôjdeme do lesa na huby a potom domov.\r\n"
                                  "Večer budeme čítať knihy a piť čaj.");
const std::string kTyped = Bytes("Dnes je pekny slnečný deň.\r\n"
                                 "\tZajtra pôjdeeme  do lesa na hby a potom\r\n");

struct Exercise {
    explicit Exercise(const Clock& clock) : keyStats(clock) {}

    CEvaluator evaluator;
    CLineWrapper wrapper;
    CKeyStats keyStats;
    CResultRecord result;
};

// Types the text with a fixed rhythm on a fake clock.
void TypeWithFixedRhythm(CKeyStats& keyStats, FakeClock& clock, const std::string& typed) {
    keyStats.Reset();
    keyStats.Start();
    int k = 0;
    for (const char c : typed) {
        if (c == '\r' || c == '\n') {
            continue;
        }
        clock.Advance(120 + (k * 37) % 180);
        keyStats.AddKey(static_cast<unsigned char>(c));
        ++k;
    }
    keyStats.Stop();
}

void Evaluate(Exercise& e) {
    e.evaluator.referenceText = kEtalon;
    e.evaluator.typedText = kTyped;
    TrimTextEnd(e.evaluator.referenceText);
    NormalizeText(e.evaluator.referenceText);
    TrimTextEnd(e.evaluator.typedText);
    NormalizeText(e.evaluator.typedText);
    e.evaluator.Compare();
    e.evaluator.MergeSubstitutions();
    e.wrapper.lineWidth = 30;
    e.wrapper.Wrap(e.evaluator);
    e.keyStats.ClearErrors();
    ComputeStatistics(e.result, e.keyStats, e.wrapper, klSlovakQwertz, etSixGroup);
    ClassifyGrade(e.result.gradeThresholds, e.result.speed, e.result.countedErrors, e.result.strokes);

    ReportInputs inputs;
    const std::string etalonPath = "/home/ziak/Texty/Diktat.txt";
    inputs.etalonPath = etalonPath;
    inputs.timeMeasured = 1;
    inputs.evalType = etSixGroup;
    inputs.pasteOrigin = PasteOrigin::ownText;
    ResultDialogTexts dialog;
    BuildReportLines(e.result, e.result.gradeThresholds, inputs, dialog);
}

TEST(EvaluatedTextGolden, RepresentativeExerciseMatchesTheFixture) {
    FakeClock clock;
    clock.SetNow({2024, 5, 17, 13, 45, 9, 0});
    auto e = std::make_unique<Exercise>(clock);
    TypeWithFixedRhythm(e->keyStats, clock, kTyped);
    Evaluate(*e);

    EvaluatedTextSettings settings;
    const std::string author = Bytes("Jana Nováková");
    settings.authorName = author;
    settings.elapsedMs = e->keyStats.elapsedMs;
    settings.leftMargin = 2;
    settings.evalType = etSixGroup;
    settings.pasteOrigin = PasteOrigin::ownText;
    settings.signature = true;
    const EvaluatedText result =
        ComposeEvaluatedText(e->wrapper.textLines, e->wrapper.markLines, e->result, settings, clock);

    const std::string expected = ReadFixture("evaluated_text_golden.txt");
    ASSERT_FALSE(expected.empty()) << "fixture missing";
    EXPECT_TRUE(result.text == expected)
        << "composed text kept in " << KeepActual("evaluated_text_actual.txt", result.text);

    const std::string pdf = JoinPdfLines(result.pdfLines);
    EXPECT_TRUE(pdf == ReadFixture("evaluated_text_golden_pdf_lines.txt"))
        << "PDF lines kept in " << KeepActual("evaluated_text_actual_pdf_lines.txt", pdf);
    EXPECT_EQ(result.pdfTitle, Bytes(" Jana Nováková: 2024/05/17 13:45:09 "));

    // The fixture's own signature line is right for its bytes.
    const std::size_t prefix = expected.rfind("Podpis: ");
    ASSERT_NE(prefix, std::string::npos);
    CZAPISChecksum digest;
    digest.Update(std::string_view(expected).substr(0, prefix));
    EXPECT_EQ(expected.substr(prefix), "Podpis: " + digest.FinalHex());
}

} // namespace
} // namespace zapis
