// Lines of arbitrary marker bytes: whatever the alignment hands over, every
// position of a line is either kept or counted as cut, and no count goes
// negative or counts more errors than it has raw errors.
#include "evaluation/clock.h"
#include "evaluation/error_counting.h"
#include "evaluation/statistics.h"

#include "evaluation/key_stats.h"
#include "evaluation/keyboard_layout.h"
#include "evaluation/line_wrapper.h"

#include "support/readable_bytes.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>

namespace {
// The clock of the statistics whose time the test does not read.
const zapis::SystemClock kSystemClock;
} // namespace

namespace {

using zapis::testing::Readable;

// Text bytes and mark bytes that steer the passes, with ordinary letters.
const std::string kTextBytes = "ab\x20\x20\xB6\xF7\xF7";
// RandomLine picks bytes uniformly by position, so a byte listed twice is picked twice as often. A
// round's text and mark lines have equal length but are drawn independently.
const std::string kMarkBytes = "\x20\x20\x20\xAC\xAC\x85x";

// length 0 returns an empty line. The alphabet must not be empty, since size() - 1 would wrap and
// the distribution would index past the string.
std::string RandomLine(std::mt19937& random, const std::string& alphabet, std::size_t length) {
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string line;
    for (std::size_t k = 0; k < length; ++k) {
        line.push_back(alphabet[pick(random)]);
    }
    return line;
}

class ArbitraryLines : public ::testing::TestWithParam<int> {};

TEST_P(ArbitraryLines, EveryPositionIsKeptOrCut) {
    // Seeding from the parameter makes every failing round reproducible from its seed.
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    std::uniform_int_distribution<std::size_t> length(0, 40);
    for (int round = 0; round < 2000; ++round) {
        const std::size_t size = length(random);
        CResultRecord record;
        record.curTextLine = RandomLine(random, kTextBytes, size);
        record.curMarkLine = RandomLine(random, kMarkBytes, size);
        // The two carries cycle through all four combinations every four rounds, while round % 3
        // cycles the three units, so every pairing recurs every twelve rounds.
        record.missingCarry = round % 2;
        record.extraCarry = (round / 2) % 2;
        // Copies are kept because EvaluateLine rewrites curTextLine and curMarkLine in place when
        // it cuts runs out.
        const std::string text = record.curTextLine;
        const std::string mark = record.curMarkLine;
        zapis::EvaluateLine(record, static_cast<EvalType>(round % 3), false);

        SCOPED_TRACE(Readable(text) + " / " + Readable(mark));
        // Conservation: the kept bytes plus the cut left-out and extra run bytes give back the
        // original length, e.g. 19 = 11 + 4 + 4.
        EXPECT_EQ(record.curTextLine.size() + static_cast<std::size_t>(record.missingRunChars) +
                      static_cast<std::size_t>(record.extraRunChars),
                  text.size());
        EXPECT_EQ(record.curMarkLine.size(), record.curTextLine.size());
        EXPECT_GE(record.lineCountedErrors, 0);
        EXPECT_LE(record.lineCountedErrors, record.lineRawErrors);
        EXPECT_LE(record.missingRuns, record.missingRunChars);
        EXPECT_LE(record.extraRuns, record.extraRunChars);
        // The first failing round ends the test, so one bad case does not repeat thousands of
        // times; the scoped trace names its lines.
        if (HasFailure()) {
            return;
        }
    }
}

TEST_P(ArbitraryLines, TotalsAreTheSumsOfTheLines) {
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    std::uniform_int_distribution<std::size_t> length(0, 30);
    std::uniform_int_distribution<int> lineCount(0, 12);
    for (int round = 0; round < 300; ++round) {
        CLineWrapper wrapper;
        // lineCount may draw 0, so an empty wrapper is evaluated as well.
        for (int line = lineCount(random); line > 0; --line) {
            const std::size_t size = length(random);
            wrapper.textLines.push_back(RandomLine(random, kTextBytes, size));
            wrapper.markLines.push_back(RandomLine(random, kMarkBytes, size));
        }
        CKeyStats keyStats{kSystemClock};
        // The statistics get a fixed elapsed time of 60000 ms, so the clock is never consulted.
        keyStats.elapsedMs = 60000;
        CResultRecord record;
        zapis::ComputeStatistics(record, keyStats, wrapper, zapis::klSlovakQwertz,
                                 static_cast<EvalType>(round % 3));

        const auto& raw = record.rawErrorsPerLine;
        const auto& counted = record.countedErrorsPerLine;
        // The per-line vectors must match the line count before they are summed below.
        ASSERT_EQ(raw.size(), wrapper.textLines.size());
        ASSERT_EQ(counted.size(), wrapper.textLines.size());
        ASSERT_EQ(record.cumulativeStrokesPerLine.size(), wrapper.textLines.size());
        EXPECT_EQ(record.rawErrors, std::accumulate(raw.begin(), raw.end(), 0));
        EXPECT_EQ(record.countedErrors, std::accumulate(counted.begin(), counted.end(), 0));
        EXPECT_LE(record.countedErrors, record.rawErrors);
        // Strokes stay at least 1 even for a wrapper with no lines.
        EXPECT_GE(record.strokes, 1);
        EXPECT_GE(record.accuracy, 0.0f);
        EXPECT_LE(record.accuracy, 100.0f);
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArbitraryLines, ::testing::Values(1, 2, 3));

} // namespace
