#pragma once
// Where each character of a field's text came from, for a field whose text
// goes into the student's text (the replacement of "Nahradiť"): typed by
// hand, and in which run of the writing time, or pasted, dropped or committed
// from the view's own text or from elsewhere. An edit keeps the origins of
// the characters it leaves and gives the inserted ones the origin of the
// edit; a field's history keeps them with each text it held, so that Undo
// and Redo bring text back as it came, not as typed now.

#include <QString>
#include <QStringView>

#include <vector>

namespace zapis {

// Where text in a field came from.
enum class FieldOrigin {
    typed,       // typed by hand
    ownText,     // pasted from the view's own text
    foreignText, // pasted, dropped or committed from elsewhere
};

// The writing time as the owner of the sheet counts it: each time the timing
// of the text starts, a new run begins; no run while the time is not running.
inline constexpr int kNoWritingRun = 0;

struct CharOrigin {
    FieldOrigin kind = FieldOrigin::typed;
    int run = kNoWritingRun; // typed: the run of the writing time it was typed in
    friend bool operator==(const CharOrigin&, const CharOrigin&) = default;
};

// One origin per character of a text. A character nobody accounts for (set
// by a program, not by the student) was typed while no writing time ran.
using TextOrigins = std::vector<CharOrigin>;

qsizetype CommonPrefix(QStringView a, QStringView b);
qsizetype CommonSuffix(QStringView a, QStringView b);

// The one range in which two texts differ: `removed` characters of the
// first at `at` are `inserted` characters in the second.
struct TextChange {
    qsizetype at = 0;
    qsizetype removed = 0;
    qsizetype inserted = 0;
};
TextChange ChangeBetween(QStringView before, QStringView after);

// The origins of the text made of `before` (whose characters have `origins`)
// by one edit, `change`, that inserted characters of the origin `inserted`.
TextOrigins OriginsAfterEdit(QStringView before, const TextOrigins& origins, const TextChange& change,
                             CharOrigin inserted);

// The origins of `text` (one per UTF-16 unit) as one per character, as the
// text's Windows-1250 bytes have them.
TextOrigins OriginsPerCharacter(QStringView text, const TextOrigins& perUnit);

} // namespace zapis
