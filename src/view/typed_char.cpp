/*
 * Turns key events and committed letters into TypedChar values. Each value carries the text to
 * insert and the Windows-1250 byte the statistics record, with '?' for a character the code page
 * lacks. ComposeWithDeadKey then folds in a pending dead key: into one code-page letter, into the
 * accent alone for a space, or as the accent typed before the key.
 */
#include "view/typed_char.h"

#include "document/editor_text.h"
#include "evaluation/cp1250.h"
#include "view/dead_keys.h"

#include <QKeyEvent>

namespace zapis {

namespace {

unsigned char ByteOf(char32_t c) {
    const auto byte = UnicodeToCp1250(c);
    return byte ? *byte : static_cast<unsigned char>('?');
}

QString TextOfAccent(unsigned char accentByte) {
    return QString(QChar(Cp1250ToUnicode(accentByte)));
}

// The letter of the code page that `text` and the combining mark make
// together, if there is one.
std::optional<QChar> LetterWithAccent(const QString& text, char16_t mark) {
    // A letter and the mark give one character only when Unicode has that letter precomposed, and
    // it counts only if the code page has it too.
    const QString composed = (text + QChar(mark)).normalized(QString::NormalizationForm_C);
    if (composed.size() != 1 || !UnicodeToCp1250(composed[0].unicode())) {
        return std::nullopt;
    }
    return composed[0];
}

} // namespace

std::optional<TypedChar> CharOfKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool control = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    const int key = event.key();

    TypedChar typed;
    // Dead keys are tested before everything else; they insert no text and carry their mark for
    // the caller to keep pending.
    if (const auto accent = AccentOfDeadKey(key)) {
        typed.kind = TypedChar::deadKey;
        typed.byte = accent->byte;
        typed.mark = accent->mark;
        return typed;
    }
    std::optional<TypedChar> none;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        typed.kind = TypedChar::enter;
        typed.byte = kEnterCode;
        // Alt+Enter types nothing, but Ctrl+Enter still counts as an Enter.
        return alt ? none : typed;
    case Qt::Key_Backspace:
        typed.kind = TypedChar::backspace;
        typed.byte = 8;
        return control || alt ? none : typed;
    case Qt::Key_Tab:
        typed.kind = TypedChar::tab;
        typed.text = QStringLiteral("\t");
        typed.byte = 9;
        return control || alt ? none : typed;
    case Qt::Key_Escape:
        typed.kind = TypedChar::escape;
        typed.byte = 27;
        // Escape counts whatever modifiers are held.
        return typed;
    default:
        break;
    }
    const QString text = event.text();
    // Control characters and DEL in the key's text type nothing, and neither does any key held
    // with Ctrl or Alt.
    if (text.isEmpty() || control || alt || text[0].unicode() < 0x20 || text[0].unicode() == 0x7F) {
        return none;
    }
    typed.kind = TypedChar::character;
    typed.text = EditorTextFromInput(text);
    // The byte comes from the first code point of the key's own text, not from what
    // EditorTextFromInput makes of it.
    typed.byte = ByteOf(text.toUcs4().value(0));
    return typed;
}

TypedChar CharOfCommittedLetter(char32_t letter) {
    TypedChar typed;
    // No modifier or control checks apply here; the committed letter is always of the character
    // kind.
    typed.text = EditorTextFromInput(QString::fromUcs4(&letter, 1));
    typed.byte = ByteOf(letter);
    typed.committed = true;
    return typed;
}

TypedChar ComposeWithDeadKey(TypedChar typed, char16_t mark) {
    const auto accent = AccentOfMark(mark);
    if (!accent) {
        // A mark of 0 or one the table lacks finds no accent, and the key comes back unchanged.
        return typed;
    }
    if (typed.kind == TypedChar::character && !typed.text.isEmpty()) {
        // A space with a pending accent becomes the accent alone, both as its text and as its
        // byte.
        if (typed.text == QStringLiteral(" ")) {
            typed.text = TextOfAccent(accent->byte);
            typed.byte = accent->byte;
            return typed;
        }
        const auto accented = SplitAccentedLetter(typed.text.toUcs4().value(0));
        // This check keeps the pending accent from being added a second time or typed before a
        // letter the input method already accented.
        if (typed.committed && accented && accented->accent.mark == mark) {
            return typed; // the input method composed the letter with this accent already
        }
        if (const auto letter = LetterWithAccent(typed.text, mark)) {
            typed.text = QString(*letter);
            typed.byte = *UnicodeToCp1250(letter->unicode());
            return typed;
        }
    } else if (typed.kind == TypedChar::deadKey) { // both accents, nothing left pending
        typed.kind = TypedChar::character;
        typed.text = TextOfAccent(typed.byte);
        typed.mark = 0;
    }
    // Reached for a letter the code page lacks with this accent, for Enter, Backspace, Tab and
    // Escape, for an empty text, and after the dead-key branch.
    typed.accentBefore = TextOfAccent(accent->byte);
    return typed;
}

} // namespace zapis
