/*
 * Reads and writes the two-line header of a typed text. FirstTwoLines splits off the CR LF lines,
 * ParseTypedTextHeader turns them into a TypedTextHeader, and CheckOpenedTextHeader applies that
 * result to an opened text's timing. CutTypedTextHeader removes the header lines and keeps the
 * first two, which BuildTypedTextHeader later writes back unchanged or replaces with a header from
 * BuildResultHeader. ReadLeadingNumber reads the seconds with std::from_chars, handling white
 * space, the '+' sign and the "0x" prefix itself, since from_chars accepts none of these.
 */
#include "evaluation/typed_text_header.h"

#include "evaluation/key_stats.h"
#include "evaluation/report_field.h"
#include "evaluation/result_header.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zapis {

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kDurationTag = "Doba:";
constexpr std::string_view kRuleTag = "-----";
constexpr std::size_t kMinDurationLine = 7;
constexpr std::size_t kMinRuleLine = 10;
// Both fields start after a five-byte tag and one blank, as in "Doba: " and "----- ".
constexpr std::size_t kNumberStart = 6;
constexpr std::size_t kNameStart = 6;

bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "0x" followed by a hexadecimal mantissa.
bool StartsHexNumber(std::string_view text) {
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) {
        return false;
    }
    // "0x" followed by neither a digit nor "." and a digit is no hex number, so the general format
    // reads just the leading 0, as atof does.
    return IsHexDigit(text[2]) || (text[2] == '.' && text.size() > 3 && IsHexDigit(text[3]));
}

// The end of the name in the dashed line: its last ": ", else its first ':'.
std::size_t NameEnd(std::string_view line) {
    // Times hold ':' but no ": ", so in "----- A: b: 10:20 -----" the last ": " follows "b" and
    // the name is "A: b".
    const std::size_t separator = line.rfind(": ");
    return separator != std::string_view::npos ? separator : line.find(':');
}

} // namespace

LeadingLines FirstTwoLines(std::string_view text) {
    LeadingLines lines;
    const std::size_t end1 = text.find(kLineBreak);
    lines.first = text.substr(0, end1);
    if (end1 == std::string_view::npos) {
        return lines;
    }
    const std::string_view rest = text.substr(end1 + kLineBreak.size());
    lines.second = rest.substr(0, rest.find(kLineBreak));
    return lines;
}

std::optional<double> ReadLeadingNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsCSpace(text[pos])) {
        ++pos;
    }
    // The one allowed sign is read here and applied at the end, so "-0x1p0" gives -1.
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::string_view digits = text.substr(pos);
    if (digits.empty() || digits.front() == '+' || digits.front() == '-') {
        return std::nullopt; // from_chars would take a second sign
    }
    std::chars_format format = std::chars_format::general;
    if (StartsHexNumber(digits)) {
        // chars_format::hex expects the mantissa without its prefix, so "0x1.8p1" is read as
        // 1.8p1, which is 3.
        digits.remove_prefix(2);
        format = std::chars_format::hex;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, format);
    if (error != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

TypedTextHeader ParseTypedTextHeader(std::string_view line1, std::string_view line2) {
    TypedTextHeader header;
    // Lines that do not look like a header leave the kind at hkNone.
    if (line1.size() < kMinDurationLine || !line1.starts_with(kDurationTag) || line2.size() < kMinRuleLine ||
        !line2.starts_with(kRuleTag)) {
        return header;
    }

    // From here on the lines claim to be a header, so every early return reports hkBad.
    header.kind = hkBad;
    const std::optional<double> seconds = ReadLeadingNumber(line1.substr(kNumberStart));
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0) {
        return header;
    }
    // Zero seconds: the writer's header of a text whose time was not measured.
    const bool timed = *seconds != 0.0;
    const double milliseconds = *seconds * 1000.0;
    // For example, "Doba: 0.0004 [s]" gives 0.4 ms, which is below 1 ms and so hkBad; a value at
    // the not-measured limit is refused as well.
    if (timed && (milliseconds < 1.0 || milliseconds >= CKeyStats::kNotMeasured)) {
        return header;
    }

    const std::size_t nameEnd = NameEnd(line2);
    // A nameEnd of at most 6 leaves no name, as in "----- : x".
    if (nameEnd == std::string_view::npos || nameEnd <= kNameStart) {
        return header;
    }

    header.kind = hkTimed;
    header.timed = timed;
    // The cast truncates: 12.3456 s gives 12345 ms.
    header.elapsedMs = timed ? static_cast<int>(milliseconds) : 0;
    header.authorName = std::string(line2.substr(kNameStart, nameEnd - kNameStart));
    return header;
}

TypedTextHeader CheckOpenedTextHeader(std::string_view text, bool typedInto, OpenedTextTiming& timing) {
    // The zero is replaced before parsing, so the replacement holds even when the header is bad.
    if (timing.elapsedMs == 0) {
        timing.elapsedMs = CKeyStats::kNotMeasured;
    }
    const LeadingLines lines = FirstTwoLines(text);
    TypedTextHeader header = ParseTypedTextHeader(lines.first, lines.second);
    if (header.kind == hkBad) {
        return header;
    }
    // hkNone also ends with timeMeasured 0 and leaves evaluatedLater as it was.
    timing.timeMeasured = 0;
    if (header.kind == hkTimed) {
        if (header.timed) {
            timing.elapsedMs = header.elapsedMs;
            timing.timeMeasured = 1;
        }
        timing.evaluatedLater = true;
    }
    if (typedInto) {
        timing.timeMeasured = 0; // the header's time stays, but no longer counts
    }
    return header;
}

void CutTypedTextHeader(std::string& text, std::string& savedLine1, std::string& savedLine2) {
    savedLine1.clear();
    savedLine2.clear();
    std::string* kept[] = {&savedLine1, &savedLine2, nullptr};
    for (std::string* line : kept) {
        const std::size_t end = text.find(kLineBreak);
        if (end == std::string::npos) {
            // Once no line break is left, the later passes find none either.
            continue;
        }
        if (line) {
            // Only the first 515 bytes of a longer line are kept, yet the whole line and its CR LF
            // are erased.
            line->assign(text, 0, std::min(end, kSavedHeaderLineCapacity));
        }
        text.erase(0, end + kLineBreak.size());
    }
}

std::string BuildTypedTextHeader(ReportBlock& block, const TypedTextHeaderSource& source,
                                 const Clock& clock) {
    std::string header;
    if (source.headerKind == hkTimed) {
        if (source.timeKnown) {
            header.append(source.savedLine1);
        } else {
            // The saved first line is not reused, so the time it holds is not written out again.
            header += FormatDurationLine(CKeyStats::kNotMeasured);
        }
        header += kLineBreak;
        header.append(source.savedLine2);
    } else {
        const int elapsedMs = source.timeKnown ? source.elapsedMs : CKeyStats::kNotMeasured;
        BuildResultHeader(block, source.authorName, elapsedMs,
                          std::max(source.editorLineChars, kMinRuleWidth), clock);
        header.append(FieldText(block.durationLine));
        header += kLineBreak;
        header.append(FieldText(block.shortHeaderLine));
    }
    // The first CR LF ends the second line; the second one writes the empty line that the third
    // pass of CutTypedTextHeader removes.
    header += kLineBreak;
    header += kLineBreak;
    return header;
}

} // namespace zapis
