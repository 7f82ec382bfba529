// Keys and the input method: the character handling (find pages, read-only
// drop, the layout guard, the Enter run, the keystroke statistics, the etalon
// pane, the insertion within the typing limit, the emptied text), the other
// keys, dead keys, and the start of the timing.

#include "document/editor_text.h"
#include "document/zapis_editor_doc.h"
#include "evaluation/clock.h"
#include "evaluation/cp1250.h"
#include "platform/keyboard_layouts.h"
#include "platform/messages.h"
#include "session/exercise_session.h"
#include "view/dead_keys.h"
#include "view/typing_view_host.h"
#include "view/view_timeout_hold.h"
#include "view/zapis_editor_view.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCursor>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QString kLayoutChangeRefused = QStringLiteral("Klávesnicu nie je možné meniť v priebehu písania");

constexpr int kEnterCode = 13;

unsigned char ByteOf(char32_t c) {
    const auto byte = zapis::UnicodeToCp1250(c);
    return byte ? *byte : static_cast<unsigned char>('?');
}

// The page of "Najít a nahradit" that Ctrl+F, Ctrl+H or Ctrl+G opens.
std::optional<int> FindPageOfKey(const QKeyEvent& event) {
    if (!(event.modifiers() & Qt::ControlModifier) || (event.modifiers() & Qt::AltModifier)) {
        return std::nullopt;
    }
    switch (event.key()) {
    case Qt::Key_F:
        return 0;
    case Qt::Key_H:
        return 1;
    case Qt::Key_G:
        return 2;
    default:
        return std::nullopt;
    }
}

} // namespace

// ---- keys --------------------------------------------------------------------

void CZapisEditorView::keyPressEvent(QKeyEvent* event) {
    TimeoutHold hold(*this);
    // The clipboard keys are the program's commands, not the widget's own.
    if (event->matches(QKeySequence::Paste)) {
        OnEditPaste();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        OnEditCut();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        OnEditCopy();
        return;
    }
    if (const std::optional<int> page = FindPageOfKey(*event)) {
        Q_EMIT findPageKeyPressed(*page);
        return;
    }
    TypedChar typed;
    if (IsCharKey(*event, typed)) {
        OnChar(typed, event);
        return;
    }
    OnKeyDown(event);
}

bool CZapisEditorView::IsCharKey(const QKeyEvent& event, TypedChar& typed) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool control = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    const int key = event.key();

    if (const auto accent = zapis::AccentOfDeadKey(key)) {
        typed.kind = TypedChar::deadKey;
        typed.byte = accent->byte;
        typed.mark = accent->mark;
        return true;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        typed.kind = TypedChar::enter;
        typed.byte = kEnterCode;
        return !alt;
    case Qt::Key_Backspace:
        typed.kind = TypedChar::backspace;
        typed.byte = 8;
        return !control && !alt;
    case Qt::Key_Tab:
        typed.kind = TypedChar::tab;
        typed.text = QStringLiteral("\t");
        typed.byte = 9;
        return !control && !alt;
    case Qt::Key_Escape:
        typed.kind = TypedChar::escape;
        typed.byte = 27;
        return true;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty() || control || alt || text[0].unicode() < 0x20 || text[0].unicode() == 0x7F) {
        return false;
    }
    typed.kind = TypedChar::character;
    typed.text = zapis::EditorTextFromInput(text);
    typed.byte = ByteOf(text.toUcs4().value(0));
    return true;
}

void CZapisEditorView::OnKeyDown(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_F3:
        Q_EMIT findNextKeyPressed();
        return;
    case Qt::Key_F1:
        if (m_pHost) {
            m_pHost->ShowHelpFinder();
        }
        return;
    default:
        break;
    }
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::AltModifier) {
        undo(); // Alt+Backspace, the old undo key
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text[0].unicode() >= 0x20 && text[0].unicode() != 0x7F) {
        return; // Alt with a letter types nothing
    }
    QPlainTextEdit::keyPressEvent(event);
    // After the caret has moved, so that the pane follows it at once.
    SyncEtalonSelection(event->key());
}

void CZapisEditorView::OnChar(const TypedChar& received, QKeyEvent* event) {
    if (isReadOnly()) {
        m_deadKeyMark = 0;
        return;
    }
    const TypedChar typed = received.kind == TypedChar::deadKey ? received : ComposeWithDeadKey(received);

    const bool textWasEmpty = document()->isEmpty();
    if (!BeginTyping()) {
        GuardKeyboardLayout(textWasEmpty);
    }

    if (typed.kind == TypedChar::enter) {
        if (m_nEnterCount >= 2 && LineBreaksOfEntersBeforeCaret()) {
            Q_EMIT threeEntersTyped(m_tbFirstEnter);
            m_nEnterCount = 0;
            return;
        }
        if (m_nEnterCount >= 2) {
            m_nEnterCount = 0; // the breaks are not where the Enters put them
        }
    } else {
        m_nEnterCount = 0;
        m_pSession->RecordKey(typed.byte);
    }

    SyncEtalonSelection(typed.kind == TypedChar::enter ? kEnterCode : typed.byte);

    switch (typed.kind) {
    case TypedChar::enter:
        OnEnter();
        break;
    case TypedChar::character:
    case TypedChar::tab:
        InsertTypedText(typed.text);
        break;
    case TypedChar::backspace:
        if (event) {
            QPlainTextEdit::keyPressEvent(event);
        } else {
            textCursor().deletePreviousChar();
        }
        break;
    case TypedChar::deadKey:
        m_deadKeyMark = typed.mark; // composes with the next letter
        break;
    case TypedChar::escape:
        break;
    }
    StopWhenEmptied();
}

CZapisEditorView::TypedChar CZapisEditorView::ComposeWithDeadKey(TypedChar typed) {
    const char16_t mark = std::exchange(m_deadKeyMark, 0);
    const auto accent = zapis::AccentOfMark(mark);
    if (!accent || typed.kind != TypedChar::character || typed.text.isEmpty()) {
        return typed;
    }
    const QString accentText(QChar(zapis::Cp1250ToUnicode(accent->byte)));
    if (typed.text == QStringLiteral(" ")) {
        typed.text = accentText;
        typed.byte = accent->byte;
        return typed;
    }
    const auto accented = zapis::SplitAccentedLetter(typed.text.toUcs4().value(0));
    if (accented && accented->accent.mark == mark) {
        return typed; // the letter came composed with this accent already
    }
    const QString composed = (typed.text + QChar(mark)).normalized(QString::NormalizationForm_C);
    if (composed.size() == 1 && zapis::UnicodeToCp1250(composed[0].unicode())) {
        typed.text = composed;
        typed.byte = *zapis::UnicodeToCp1250(composed[0].unicode());
    } else {
        typed.text = accentText + typed.text; // no such letter: both are typed
    }
    return typed;
}

// ---- input method --------------------------------------------------------------

void CZapisEditorView::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    TimeoutHold hold(*this);
    // The widget takes the pre-edit text; what is committed goes the way of
    // typed characters, one by one.
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&preedit);

    for (const char32_t c : event->commitString().toUcs4()) {
        TypedChar typed;
        if (c == u'\r' || c == u'\n') {
            typed.kind = TypedChar::enter;
            typed.byte = kEnterCode;
            OnChar(typed, nullptr);
        } else if (c == u'\t') {
            typed.kind = TypedChar::tab;
            typed.text = QStringLiteral("\t");
            typed.byte = 9;
            OnChar(typed, nullptr);
        } else if (c >= 0x20 && c != 0x7F) {
            OnCommittedChar(c);
        }
    }
}

// A composed letter counts as its accent's dead key and the letter. One the
// code page lacks (ḱ, ǎ) is typed as the keys type it: the dead key, then the
// plain letter, which gives the accent and the letter side by side.
void CZapisEditorView::OnCommittedChar(char32_t c) {
    char32_t letter = c;
    const auto accented = zapis::SplitAccentedLetter(c);
    if (accented && !zapis::UnicodeToCp1250(c) && zapis::UnicodeToCp1250(accented->letter)) {
        letter = accented->letter;
    }
    if (accented) {
        if (m_deadKeyMark) {
            m_deadKeyMark = accented->accent.mark; // the pending dead key typed this accent
        } else {
            TypedChar accentKey;
            accentKey.kind = TypedChar::deadKey;
            accentKey.byte = accented->accent.byte;
            accentKey.mark = accented->accent.mark;
            OnChar(accentKey, nullptr);
        }
    }
    TypedChar typed;
    typed.text = zapis::EditorTextFromInput(QString::fromUcs4(&letter, 1));
    typed.byte = ByteOf(letter);
    OnChar(typed, nullptr);
}

// ---- the timing, the layout guard and the Enter run -----------------------------

bool CZapisEditorView::BeginTyping() {
    if (!m_pDocument) {
        return false;
    }
    if (!m_pSession->BeginTyping(m_services.clock().SteadyMs())) {
        return false;
    }
    m_nEnterCount = 0;
    Q_EMIT typingStarted();
    return true;
}

void CZapisEditorView::GuardKeyboardLayout(bool textEmpty) {
    if (!m_pDocument) {
        return;
    }
    if (m_pSession->CheckKeyboardLayout(textEmpty) == -1) {
        zapis::ShowError(m_services.messages(), this, kLayoutChangeRefused);
    }
}

void CZapisEditorView::OnEnter() {
    if (m_nEnterCount == 0) {
        m_nEnterBreaks = 0; // a new run of Enters
    }
    // An Enter the typing limit refuses still counts; it only makes no break.
    if (InsertEnter()) {
        m_enterPositions[std::min(m_nEnterBreaks, 1)] = textCursor().position() - 1;
        ++m_nEnterBreaks;
    }
    ++m_nEnterCount;
    if (m_nEnterCount == 1) {
        m_tbFirstEnter = m_services.clock().SteadyMs();
    }
}

bool CZapisEditorView::InsertEnter() {
    QTextCursor cursor = textCursor();
    if (zapis::RoomForInsert(cursor) < 2) {
        return false;
    }
    m_bInsertingEnter = true;
    cursor.insertBlock();
    setTextCursor(cursor);
    m_bInsertingEnter = false;
    ensureCursorVisible();
    return true;
}

bool CZapisEditorView::LineBreaksOfEntersBeforeCaret() const {
    const QTextCursor cursor = textCursor();
    if (m_nEnterCount != 2 || cursor.hasSelection()) {
        return false;
    }
    // The breaks the run inserted lie right before the caret, in order.
    const int caret = cursor.position();
    const QTextDocument& text = *document();
    for (int k = 0; k < m_nEnterBreaks; ++k) {
        const int at = caret - m_nEnterBreaks + k;
        if (m_enterPositions[static_cast<std::size_t>(k)] != at ||
            text.characterAt(at) != QChar::ParagraphSeparator) {
            return false;
        }
    }
    return true;
}

void CZapisEditorView::ResetEnterRun() {
    if (!m_bInsertingEnter) {
        m_nEnterCount = 0;
    }
}

void CZapisEditorView::InsertTypedText(const QString& text) {
    QTextCursor cursor = textCursor();
    const QString fitted = zapis::FitEditorText(text, zapis::RoomForInsert(cursor));
    if (fitted.isEmpty()) {
        return; // the editor is full
    }
    cursor.insertText(fitted);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void CZapisEditorView::StopWhenEmptied() {
    if (!document()->isEmpty() || !m_pDocument) {
        return;
    }
    m_pDocument->SetModifiedFlag(false);
    m_bEditedSinceShown = false;
    Q_EMIT textEmptied();
}
