/*
 * Parses and formats numbers the same way whatever the user's locale is, and reads dialog line
 * edits into checked values. On a bad field, the Read functions warn through Messages, hand the
 * focus back with the text selected and return nothing, so the caller can stop storing.
 */
#include "dialogs/number_fields.h"

#include "platform/messages.h"

#include <QLineEdit>
#include <QLocale>

#include <charconv>
#include <cmath>

namespace zapis {
namespace {

// The class library shows its data-exchange messages under the program's name.
const QString kMessageTitle = QStringLiteral("ZapisEditor");
constexpr int kSignificantDigits = 6;

// The message is shown first and the focus and selection follow, so the user lands straight in the
// refused text.
void Refuse(Messages& messages, QWidget* dialog, QLineEdit* edit, const QString& message) {
    messages.Show(dialog, QMessageBox::Warning, kMessageTitle, message);
    edit->setFocus();
    edit->selectAll();
}

} // namespace

std::optional<double> ParseDecimalNumber(const QString& text) {
    QByteArray digits = text.trimmed().toLatin1();
    // std::from_chars accepts no leading '+', so one is dropped; "+-5" keeps its '+' and therefore
    // fails.
    if (digits.startsWith('+') && !digits.startsWith("+-")) {
        digits.remove(0, 1);
    }
    double value = 0.0;
    const char* end = digits.constData() + digits.size();
    const auto [stop, error] = std::from_chars(digits.constData(), end, value, std::chars_format::general);
    // An empty text, a partial parse such as "1.5x", an out-of-range value and texts like "inf" or
    // "nan" all give nothing.
    if (digits.isEmpty() || error != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

QString FormatDecimalNumber(double value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kSignificantDigits);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

std::optional<int> ReadIntegerField(Messages& messages, QWidget* dialog, QLineEdit* edit, int minimum,
                                    int maximum) {
    bool ok = false;
    const int value = QLocale::c().toInt(edit->text().trimmed(), &ok);
    if (ok && value >= minimum && value <= maximum) {
        return value;
    }
    // For "95" with limits 100 and 999 the text parses, so the range message is shown; for "abc"
    // only the plain integer message is shown.
    Refuse(messages, dialog, edit, ok ? kEnterIntegerBetween.arg(minimum).arg(maximum) : kEnterInteger);
    return std::nullopt;
}

std::optional<double> ReadNumberField(Messages& messages, QWidget* dialog, QLineEdit* edit) {
    const std::optional<double> value = ParseDecimalNumber(edit->text());
    if (!value) {
        Refuse(messages, dialog, edit, kEnterNumber);
    }
    return value;
}

} // namespace zapis
