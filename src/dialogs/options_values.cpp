/*
 * Converts stored settings into the sheet's starting values, turning the limits from hundredths of
 * a per cent into per cent, so 15 becomes 0.15.
 */
#include "dialogs/options_values.h"

namespace zapis {

OptionsSheetValues SheetValuesOf(const OptionsSettings& settings) {
    OptionsSheetValues values;
    values.directories = settings.directories;
    values.errorUnit = settings.errorUnit;
    for (std::size_t i = 0; i < values.errorLimitPercents.size(); ++i) {
        values.errorLimitPercents[i] = settings.errorLimits[i] / 100.0;
    }
    values.speedLimits = settings.speedLimits;
    return values;
}

} // namespace zapis
