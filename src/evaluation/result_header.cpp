#include "evaluation/result_header.h"

#include "evaluation/key_stats.h"
#include "evaluation/report_field.h"
#include "evaluation/report_numbers.h"

#include <algorithm>

namespace zapis {

namespace {

// 20YY/MM/DD: the run time's two-digit year, prefixed with "20".
std::string FormatDate(const LocalDateTime& now) {
    std::string date = "20";
    AppendZeroPadded(date, now.year % 100, 2);
    date += '/';
    AppendZeroPadded(date, now.month, 2);
    date += '/';
    AppendZeroPadded(date, now.day, 2);
    return date;
}

// HH:MM:SS, 24 hours.
std::string FormatTime(const LocalDateTime& now) {
    std::string time;
    AppendZeroPadded(time, now.hour, 2);
    time += ':';
    AppendZeroPadded(time, now.minute, 2);
    time += ':';
    AppendZeroPadded(time, now.second, 2);
    return time;
}

std::string_view WrittenName(std::string_view name) {
    return name.substr(0, std::min<std::size_t>(name.size(), kMaxNameChars));
}

// `width` dashes with " name: date time " written over them from the centring
// start; the centring uses the name's full length, the text only its first 60
// characters; whatever would pass the width is cut.
std::string MakeDashedRule(int width, std::string_view name, std::string_view date, std::string_view time) {
    std::string rule(static_cast<std::size_t>(width), '-');
    // Any name longer than the widest rule starts the text at 0, so the length
    // is bounded before the arithmetic.
    const int nameLength = static_cast<int>(std::min<std::size_t>(name.size(), 4 * kMaxRuleWidth));
    const int start = std::max(0, width / 2 - (nameLength + 20) / 2 - 2);

    std::string inserted = " ";
    inserted.append(WrittenName(name));
    inserted += ": ";
    inserted.append(date);
    inserted += ' ';
    inserted.append(time);
    inserted += ' ';

    if (start < width) {
        const std::size_t count = std::min(static_cast<std::size_t>(width - start), inserted.size());
        rule.replace(static_cast<std::size_t>(start), count, inserted, 0, count);
    }
    return rule;
}

std::string MakeShortHeaderLine(std::string_view name, std::string_view date, std::string_view time) {
    std::string line = "----- ";
    line.append(WrittenName(name));
    line += ": ";
    line.append(date);
    line += ' ';
    line.append(time);
    line += " -----";
    return line;
}

} // namespace

std::string FormatDurationLine(int elapsedMs) {
    if (elapsedMs == CKeyStats::kNotMeasured) {
        return "Doba: 0.0 [s]";
    }
    // The seconds are a single-precision float, as the saved header has always
    // been printed; the tie rule of AppendFixed then decides 61250 ms ("61.2").
    const float seconds = static_cast<float>(elapsedMs) / 1000.0f;
    std::string line = "Doba: ";
    AppendFixed(line, seconds, 1);
    line += " [s]";
    return line;
}

void BuildResultHeader(ReportBlock& block, std::string_view studentName, int elapsedMs, int width,
                       const Clock& clock) {
    const LocalDateTime now = clock.Now();
    const std::string date = FormatDate(now);
    const std::string time = FormatTime(now);
    const int ruleWidth = std::clamp(width, 0, kMaxRuleWidth);

    StoreField(block.reportDate, date);
    StoreField(block.reportTime, time);
    StoreField(block.durationLine, FormatDurationLine(elapsedMs));
    StoreField(block.dashedRule, MakeDashedRule(ruleWidth, studentName, date, time));
    StoreField(block.shortHeaderLine, MakeShortHeaderLine(studentName, date, time));
    StoreField(block.equalsRule, std::string(static_cast<std::size_t>(ruleWidth), '='));
}

} // namespace zapis
