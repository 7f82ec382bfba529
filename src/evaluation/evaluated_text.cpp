#include "evaluation/evaluated_text.h"

#include "evaluation/eval_type.h"
#include "evaluation/line_access.h"
#include "evaluation/mark_char.h"
#include "evaluation/report_field.h"
#include "evaluation/report_numbers.h"
#include "evaluation/result_header.h"
#include "evaluation/signature_line.h"

#include <algorithm>
#include <iterator>

namespace zapis {

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::size_t kCountFieldWidth = 8;
constexpr std::size_t kRuleExtra = 12;
constexpr char kMissingInRow = '*';
constexpr std::size_t kEvalTypeLine = 1;      // report line 2
constexpr std::size_t kNoteLine = 9;          // report line 10
constexpr std::size_t kSignatureReserve = 64; // the signature line and what leads to it

// The byte of the correction row that stands for reference byte `text`.
char CorrectionOf(unsigned char text) {
    return static_cast<char>(text == ' ' ? static_cast<unsigned char>(mcExtraSpace) : text);
}

// One position of a display line as printed: the byte of the row as typed and
// the byte of the correction row above it.
struct RowBytes {
    char typed;
    char correction;
};

RowBytes MergedBytes(unsigned char text, unsigned char mark) {
    if (mark == kMarkCorrect) {
        return {static_cast<char>(text), static_cast<char>(kMarkCorrect)};
    }
    if (mark == mcMissing) {
        return {kMissingInRow, CorrectionOf(text)};
    }
    if (text == mcExtra) {
        return {static_cast<char>(mark == mcExtraSpace ? ' ' : mark), kMissingInRow};
    }
    return {static_cast<char>(mark), CorrectionOf(text)};
}

std::size_t LongestLine(const std::vector<std::string>& textLines, const std::vector<std::string>& markLines,
                        std::size_t count) {
    std::size_t longest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        longest = std::max({longest, textLines[i].size(), markLines[i].size()});
    }
    return longest;
}

bool ReportLineIncluded(std::size_t index, const EvaluatedTextSettings& settings) {
    if (index == kEvalTypeLine) {
        return settings.evalType != etCharacter;
    }
    if (index == kNoteLine) {
        return settings.openedFromFile || settings.pasteOrigin != PasteOrigin::nothing;
    }
    return true;
}

// Builds the evaluated text row by row, keeping the PDF line list beside it.
class Composer {
  public:
    Composer(CResultRecord& result, const EvaluatedTextSettings& settings)
        : result_(result), settings_(settings),
          margin_(static_cast<std::size_t>(std::max(settings.leftMargin, 0)), ' ') {}

    EvaluatedText Compose(const std::vector<std::string>& textLines,
                          const std::vector<std::string>& markLines, const Clock& clock) {
        const std::size_t count = std::min(textLines.size(), markLines.size());
        longest_ = LongestLine(textLines, markLines, count);
        const int ruleWidth = std::max(static_cast<int>(longest_ + kRuleExtra), kMinRuleWidth);
        BuildResultHeader(result_.report, settings_.authorName, settings_.elapsedMs, ruleWidth, clock);

        AppendHeader();
        AppendReport();
        AppendDisplayLines(textLines, markLines, count);
        if (settings_.signature) {
            AppendSignatureLine(out_.text, settings_.leftMargin);
        }
        return std::move(out_);
    }

  private:
    // Rows 1 to 3: the "Doba:" line, the dashed rule, an empty line.
    void AppendHeader() {
        const ReportBlock& block = result_.report;
        AppendLine(FieldText(block.durationLine));
        const std::string_view rule = FieldText(block.dashedRule);
        AppendLine(rule);
        std::remove_copy(rule.begin(), rule.end(), std::back_inserter(out_.pdfTitle), '-');
        out_.text += kLineBreak;
    }

    // Rows 4 to 7: the report lines, an empty line, the '=' rule, an empty line.
    void AppendReport() {
        const ReportBlock& block = result_.report;
        for (std::size_t k = 0; k < ReportBlock::kLineCount; ++k) {
            if (ReportLineIncluded(k, settings_)) {
                const std::string_view line = FieldText(block.reportLines[k]);
                AppendLine(line);
                out_.pdfLines.emplace_back(line);
            }
        }
        out_.text += kLineBreak;
        const std::string_view rule = FieldText(block.equalsRule);
        AppendLine(rule);
        out_.pdfLines.emplace_back(rule);
        out_.text += kLineBreak;
    }

    // Row 8 for every display line; the run of untyped lines at the end is cut
    // from the text (not from the PDF list) unless it is to be shown.
    void AppendDisplayLines(const std::vector<std::string>& textLines,
                            const std::vector<std::string>& markLines, std::size_t count) {
        // Each line: two rows of margin, count field, row, keystrokes and line break.
        const std::size_t rowBytes = margin_.size() + kCountFieldWidth + longest_ + 16;
        out_.text.reserve(out_.text.size() + count * 2 * rowBytes + kSignatureReserve);
        out_.pdfLines.reserve(out_.pdfLines.size() + count * 2);
        bool untyped = false;
        std::size_t cut = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (IsUntypedLine(textLines[i], markLines[i])) {
                if (!untyped) {
                    cut = out_.text.size();
                    untyped = true;
                }
            } else {
                untyped = false;
            }
            AppendRows(textLines[i], markLines[i], static_cast<int>(i));
        }
        if (untyped && !settings_.showUntyped) {
            out_.text.resize(cut);
        }
    }

    // The upper row (8 blanks, the corrections) and the lower row (the count
    // field, the row as typed, blanks up to the longest line, the keystrokes).
    void AppendRows(const std::string& textLine, const std::string& markLine, int line) {
        const std::size_t length = textLine.size();
        std::string upper;
        upper.reserve(kCountFieldWidth + length + kLineBreak.size());
        upper.resize(kCountFieldWidth + length, ' ');
        std::string lower = CountField(CResultRecord::EntryOf(result_.rawErrorsPerLine, line),
                                       CResultRecord::EntryOf(result_.countedErrorsPerLine, line));
        const std::size_t field = lower.size();
        lower.reserve(field + std::max(longest_, length) + 16);
        lower.resize(field + std::max(longest_, length) + 2, ' '); // the row, its padding, 2 blanks
        char* const corrections = upper.data() + kCountFieldWidth;
        char* const typed = lower.data() + field;
        for (std::size_t k = 0; k < length; ++k) {
            // A mark line shorter than its text line reads as correct beyond its end.
            const auto mark = k < markLine.size() ? static_cast<unsigned char>(markLine[k]) : kMarkCorrect;
            const RowBytes bytes = MergedBytes(static_cast<unsigned char>(textLine[k]), mark);
            typed[k] = bytes.typed;
            corrections[k] = bytes.correction;
        }
        upper += kLineBreak;
        AppendInt(lower, CResultRecord::EntryOf(result_.cumulativeStrokesPerLine, line));
        lower += kLineBreak;
        AppendRow(std::move(upper));
        AppendRow(std::move(lower));
    }

    void AppendLine(std::string_view line) {
        out_.text += margin_;
        out_.text.append(line);
        out_.text += kLineBreak;
    }

    void AppendRow(std::string&& row) {
        out_.text += margin_;
        out_.text += row;
        out_.pdfLines.push_back(std::move(row));
    }

    CResultRecord& result_;
    const EvaluatedTextSettings& settings_;
    const std::string margin_;
    std::size_t longest_ = 0;
    EvaluatedText out_;
};

} // namespace

void MergeMarkedLine(std::string& typedRow, std::string& correctionRow) {
    correctionRow.resize(typedRow.size(), static_cast<char>(kMarkCorrect));
    for (std::size_t i = 0; i < typedRow.size(); ++i) {
        const RowBytes bytes = MergedBytes(static_cast<unsigned char>(typedRow[i]),
                                           static_cast<unsigned char>(correctionRow[i]));
        typedRow[i] = bytes.typed;
        correctionRow[i] = bytes.correction;
    }
}

bool IsUntypedLine(std::string_view textLine, std::string_view markLine) {
    for (std::size_t i = 0; i < textLine.size(); ++i) {
        if (LineByte(markLine, i) != mcMissing) {
            return false;
        }
    }
    return true;
}

std::string CountField(int rawErrors, int countedErrors) {
    std::string field;
    if (rawErrors > 0) {
        AppendInt(field, rawErrors);
        field += '(';
        AppendInt(field, countedErrors);
        field += ')';
    }
    if (field.size() < kCountFieldWidth) {
        field.append(kCountFieldWidth - field.size(), ' ');
    }
    return field;
}

EvaluatedText ComposeEvaluatedText(const std::vector<std::string>& textLines,
                                   const std::vector<std::string>& markLines, CResultRecord& result,
                                   const EvaluatedTextSettings& settings, const Clock& clock) {
    return Composer(result, settings).Compose(textLines, markLines, clock);
}

} // namespace zapis
