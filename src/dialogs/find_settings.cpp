/*
 * Reads the go-to field as a line number and sums up where the bytes of the replacement text came
 * from.
 */
#include "dialogs/find_settings.h"

#include <algorithm>
#include <charconv>

namespace zapis {

std::optional<int> ParseLineNumber(std::string_view field) {
    // Digits only, so a sign or a space is refused here before from_chars, which would take a
    // leading minus; "0" gives 0.
    if (field.empty() ||
        !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    if (error != std::errc() || end != field.data() + field.size()) {
        return std::nullopt; // too large for an int
    }
    return number;
}

FieldOrigin FindSettings::ReplaceOrigin() const {
    const auto any = [this](FieldOrigin kind) {
        return std::any_of(replaceOrigins_.begin(), replaceOrigins_.end(),
                           [kind](const CharOrigin& origin) { return origin.kind == kind; });
    };
    // Text from elsewhere outranks own text, which outranks typed text: origins {typed, ownText}
    // give ownText, and no origins at all give typed.
    if (any(FieldOrigin::foreignText)) {
        return FieldOrigin::foreignText;
    }
    return any(FieldOrigin::ownText) ? FieldOrigin::ownText : FieldOrigin::typed;
}

bool FindSettings::ReplaceTypedWithin(int writingRun) const {
    // Empty origins give true; with kNoWritingRun, any typed byte gives false.
    return std::all_of(replaceOrigins_.begin(), replaceOrigins_.end(),
                       [writingRun](const CharOrigin& origin) {
                           return origin.kind != FieldOrigin::typed ||
                                  (writingRun != kNoWritingRun && origin.run == writingRun);
                       });
}

} // namespace zapis
