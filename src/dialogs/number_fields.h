#pragma once
// Numbers in dialog fields, in the C locale whatever the user's locale is, and
// the class library's data-exchange messages for a field that is refused. A
// refused field gets the focus with its text selected.

#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

namespace zapis {

class Messages;

inline const QString kEnterNumber = QStringLiteral("Enter a number.");
inline const QString kEnterInteger = QStringLiteral("Enter an integer.");
inline const QString kEnterIntegerBetween = QStringLiteral("Enter an integer between %1 and %2.");

// A finite number with '.' as its decimal point, the whole text but blanks
// around it; "nan", "inf" and "0,15" are not numbers here.
std::optional<double> ParseDecimalNumber(const QString& text);

// `value` as C's "%.6g" writes it.
QString FormatDecimalNumber(double value);

// The field's integer in `minimum` to `maximum`; otherwise the message is shown
// (under `dialog`), the field takes the focus and nothing is returned.
std::optional<int> ReadIntegerField(Messages& messages, QWidget* dialog, QLineEdit* edit, int minimum,
                                    int maximum);

// The field's number (ParseDecimalNumber); otherwise as ReadIntegerField.
std::optional<double> ReadNumberField(Messages& messages, QWidget* dialog, QLineEdit* edit);

} // namespace zapis
