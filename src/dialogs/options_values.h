#pragma once
// What the options sheet "Možnosti" works on: the four working directories,
// the error unit and the grade limits, as plain values. The caller fills them
// from its settings and takes the outcome back (options_takeover.h).

#include "evaluation/eval_type.h"

#include <QString>

#include <array>

namespace zapis {

// The directories in the order the sheet shows them and takes them over.
enum OptionsDirectory { odProfiles, odArchive, odTexts, odEdits };
inline constexpr std::size_t kOptionsDirectoryCount = 4;

struct OptionsSettings {
    using Directories = std::array<QString, kOptionsDirectoryCount>;
    Directories directories;
    EvalType errorUnit = etCharacter;
    // Grade limits as the grade block holds them: error rates in hundredths
    // of a per cent, speeds in strokes per minute.
    std::array<float, 4> errorLimits{15.0f, 30.0f, 50.0f, 80.0f};
    std::array<int, 4> speedLimits{160, 150, 135, 120};

    bool operator==(const OptionsSettings&) const = default;
};

// The sheet's fields after OK: directories as typed, error limits in per cent.
struct OptionsSheetValues {
    std::array<QString, kOptionsDirectoryCount> directories;
    EvalType errorUnit = etCharacter;
    std::array<double, 4> errorLimitPercents{};
    std::array<int, 4> speedLimits{};
};

// The fields the sheet opens with: each error limit divided by 100.
OptionsSheetValues SheetValuesOf(const OptionsSettings& settings);

} // namespace zapis
