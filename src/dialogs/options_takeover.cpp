/*
 * Merges the sheet's values into a copy of the current settings. Each directory is compared, made
 * absolute and checked on disk. The error unit is always taken. The grade limits are clamped,
 * checked for order and scaled back only as a whole, and each refusal is reported through Messages
 * while the old value stays.
 */
#include "dialogs/options_takeover.h"

#include "platform/directory_access.h"
#include "platform/messages.h"

#include <QDir>

#include <algorithm>

namespace zapis {
namespace {

const std::array<QString, kOptionsDirectoryCount> kMissingDirectoryMessages{
    QStringLiteral("Nastavený adresár pre profily neexistuje!"),
    QStringLiteral("Nastavený adresár pre archívy neexistuje!"),
    QStringLiteral("Nastavený adresár pre voľné texty neexistuje!"),
    QStringLiteral("Nastavený adresár pre pracovné súbory neexistuje!"),
};

constexpr double kMaxErrorPercent = 10.0;

// The message of the first grade whose limits are milder than the next
// grade's, or an empty text when all are in order (equal limits pass).
QString GradeOrderFault(const std::array<double, 4>& errors, const std::array<int, 4>& speeds) {
    const std::array<QString, 3> messages{kGradeOrderMessage1, kGradeOrderMessage2, kGradeOrderMessage3};
    for (std::size_t i = 0; i < messages.size(); ++i) {
        // Grade i must allow no more errors and demand no less speed than grade i+1; the defaults
        // 0.15, 0.3, 0.5, 0.8 per cent with speeds 160, 150, 135, 120 pass.
        if (errors[i] > errors[i + 1] || speeds[i] < speeds[i + 1]) {
            return messages[i];
        }
    }
    return {};
}

} // namespace

bool OptionsOutcome::AnyDirectoryChanged() const {
    return std::find(directoryChanged.begin(), directoryChanged.end(), true) != directoryChanged.end();
}

QString AbsoluteDirectory(const QString& typed, const QString& programDir) {
    return QDir::cleanPath(QDir(programDir).absoluteFilePath(typed));
}

OptionsOutcome TakeOverOptions(Messages& messages, const OptionsSettings& current,
                               const OptionsSheetValues& chosen, const QString& programDir,
                               QWidget* messageParent) {
    OptionsOutcome outcome;
    outcome.settings = current;
    for (std::size_t i = 0; i < kOptionsDirectoryCount; ++i) {
        // Typed text equal to the current value is skipped without touching the disk.
        if (chosen.directories[i] == current.directories[i]) {
            continue;
        }
        const QString directory = AbsoluteDirectory(chosen.directories[i], programDir);
        // A relative "profiles" against program directory "/opt/z" equals a current
        // "/opt/z/profiles" and is skipped as well.
        if (directory == current.directories[i]) {
            continue;
        }
        // A blank text is refused before the disk check; a refused directory keeps its current
        // value and the loop goes on with the next one.
        if (chosen.directories[i].trimmed().isEmpty() || !CanListAndEnterDirectory(directory)) {
            ShowError(messages, messageParent, kMissingDirectoryMessages[i]);
            continue;
        }
        outcome.settings.directories[i] = directory;
        outcome.directoryChanged[i] = true;
    }

    outcome.settings.errorUnit = chosen.errorUnit;

    std::array<double, 4> errors{};
    for (std::size_t i = 0; i < errors.size(); ++i) {
        // Clamping comes before the order check, so 12 and 11 both become 10 and count as equal.
        errors[i] = std::clamp(chosen.errorLimitPercents[i], 0.0, kMaxErrorPercent);
    }
    const QString fault = GradeOrderFault(errors, chosen.speedLimits);
    if (!fault.isEmpty()) {
        messages.Show(messageParent, QMessageBox::Critical, kTitleSettingsError, fault);
        // Returns with the old limits and limitsTaken false, while the directories and error unit
        // already taken stay.
        return outcome;
    }
    for (std::size_t i = 0; i < errors.size(); ++i) {
        // For example, 0.15 per cent becomes 15 hundredths.
        outcome.settings.errorLimits[i] = static_cast<float>(errors[i] * 100.0);
    }
    outcome.settings.speedLimits = chosen.speedLimits;
    outcome.limitsTaken = true;
    return outcome;
}

} // namespace zapis
