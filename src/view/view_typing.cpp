// Keys and the input method: the character handling (find pages, read-only
// drop, the layout guard, the Enter run, the keystroke statistics, the caret
// line's signal, the insertion within the typing limit, the emptied text), the other
// keys, dead keys, and the start of the timing.

#include "document/editor_text.h"
#include "document/zapis_editor_doc.h"
#include "evaluation/clock.h"
#include "evaluation/cp1250.h"
#include "platform/keyboard_layouts.h"
#include "platform/messages.h"
#include "session/exercise_session.h"
#include "view/committed_text.h"
#include "view/dead_keys.h"
#include "view/editor_host.h"
#include "view/typed_char.h"
#include "view/view_timeout_hold.h"
#include "view/zapis_editor_view.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <optional>
#include <utility>

namespace {

const QString kLayoutChangeRefused = QStringLiteral("Klávesnicu nie je možné meniť v priebehu písania");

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
    if (const std::optional<zapis::TypedChar> typed = zapis::CharOfKey(*event)) {
        OnChar(*typed, event);
        return;
    }
    OnKeyDown(event);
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
    Q_EMIT caretLineMayHaveMoved(event->key());
}

void CZapisEditorView::OnChar(const zapis::TypedChar& received, QKeyEvent* event) {
    using zapis::TypedChar;
    if (isReadOnly()) {
        m_deadKeyMark = 0;
        return;
    }
    const TypedChar typed = zapis::ComposeWithDeadKey(received, std::exchange(m_deadKeyMark, 0));

    const bool textWasEmpty = document()->isEmpty();
    if (!BeginTyping()) {
        GuardKeyboardLayout(textWasEmpty);
    }

    if (typed.kind == TypedChar::enter) {
        if (m_enterRun.Count() >= 2 && m_enterRun.BreaksBeforeCaret(*this)) {
            Q_EMIT threeEntersTyped(m_enterRun.FirstEnterMs());
            m_enterRun.Clear();
            return;
        }
        if (m_enterRun.Count() >= 2) {
            m_enterRun.Clear(); // the breaks are not where the Enters put them
        }
    } else {
        m_enterRun.Clear();
        m_pSession->RecordKey(typed.byte);
    }

    Q_EMIT caretLineMayHaveMoved(typed.kind == TypedChar::enter ? zapis::kEnterCode : typed.byte);

    if (!typed.accentBefore.isEmpty()) {
        InsertTypedText(typed.accentBefore); // the dead key's accent, then the key's own work
    }
    switch (typed.kind) {
    case TypedChar::enter:
        // An Enter the typing limit refuses still counts; it only makes no break.
        m_enterRun.AddEnter(*this, m_services.clock().SteadyMs());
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

// ---- input method --------------------------------------------------------------

void CZapisEditorView::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    TimeoutHold hold(*this);
    // The widget takes the pre-edit text; what is committed goes the way of
    // typed characters, one by one, when one key typed it. Anything longer
    // is text from elsewhere, pasted as from another window: no keystrokes.
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&preedit);

    const QString commit = event->commitString().normalized(QString::NormalizationForm_C);
    if (!zapis::IsComposedCommitOfOneKey(commit)) {
        QMimeData foreign;
        foreign.setText(commit);
        insertFromMimeData(&foreign);
        return;
    }
    using zapis::TypedChar;
    for (const char32_t c : commit.toUcs4()) {
        TypedChar typed;
        if (c == u'\r' || c == u'\n') {
            typed.kind = TypedChar::enter;
            typed.byte = zapis::kEnterCode;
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
            zapis::TypedChar accentKey;
            accentKey.kind = zapis::TypedChar::deadKey;
            accentKey.byte = accented->accent.byte;
            accentKey.mark = accented->accent.mark;
            OnChar(accentKey, nullptr);
        }
    }
    OnChar(zapis::CharOfCommittedLetter(letter), nullptr);
}

// ---- the timing, the layout guard and the Enter run -----------------------------

bool CZapisEditorView::BeginTyping() {
    if (!m_pDocument) {
        return false;
    }
    if (!m_pSession->BeginTyping(m_services.clock().SteadyMs())) {
        return false;
    }
    m_enterRun.Clear();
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
