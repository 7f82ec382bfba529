/*
 * Sorts each user edit of a line edit into pasted or typed. eventFilter sees the input before the
 * field does. For a paste, a drop or a foreign input-method commit, it records the text as it was
 * in pending_. The textEdited signal that follows consumes that entry and reports a paste, with
 * the data whose text matches the change, or reports typing when nothing was pending. The context
 * menu is rebuilt so that its paste, Undo and Redo take the same path.
 */
#include "dialogs/paste_watch.h"

#include "dialogs/text_origins.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace zapis {

namespace {

// Whether `action` is the entry of a line edit's own menu whose (translated)
// text is `text`, or whose object name newer Qt versions give it is `name`.
bool IsMenuEntry(const QAction& action, const char* text, const char* name) {
    // The name test serves newer Qt. The text test uses QLineEdit's own translation, and
    // startsWith lets an entry whose text continues after that label still match.
    return action.objectName() == QLatin1String(name) || action.text().startsWith(QLineEdit::tr(text));
}

// Input that comes after a paste has been handled: a paste that changed
// nothing is over by then.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

bool IsInsertionOf(const QString& before, const QString& after, const QString& piece) {
    // `kept` characters of `before` surround the piece: `at` of them before it.
    const qsizetype kept = after.size() - piece.size();
    // An empty piece inserts nothing, and a kept outside 0 to before.size() means after cannot be
    // before with one range swapped for piece.
    if (piece.isEmpty() || kept < 0 || kept > before.size()) {
        return false;
    }
    const qsizetype prefix = CommonPrefix(before, after);
    const qsizetype suffix = CommonSuffix(before, after);
    const qsizetype last = std::min(prefix, kept);
    // The piece may start at any position at where the common prefix covers the at characters
    // before it and the common suffix covers the kept - at characters after it. E.g. before
    // "abcd", after "abXYd", piece "XY": kept is 3, and with a common prefix of 2 and a suffix of
    // 1 only at 2 is tried, where after.mid(2, 2) is "XY".
    for (qsizetype at = std::max<qsizetype>(0, kept - suffix); at <= last; ++at) {
        if (QStringView(after).mid(at, piece.size()) == piece) {
            return true;
        }
    }
    return false;
}

PasteWatch::PasteWatch(QLineEdit& field, Reports reports, FieldUndo* undo)
    : QObject(&field), field_(field), reports_(std::move(reports)), undo_(undo) {
    // The filter sees keys, clicks, drops and commits before the field acts on them, so pending_
    // is set before the textEdited that the field then emits.
    field.installEventFilter(this);
    connect(&field, &QLineEdit::textEdited, this, &PasteWatch::OnTextEdited);
}

bool PasteWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &field_) {
        return false;
    }
    // Each user input first clears a paste still pending, so a paste that changed nothing is not
    // credited to a later edit; this event's own paste is recorded after.
    if (IsUserInput(event->type())) {
        pending_.reset();
    }
    if (field_.isReadOnly()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return OnKeyPress(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
            Expect(Arrival::paste);
        }
        return false;
    case QEvent::Drop:
        Expect(Arrival::drop, static_cast<QDropEvent*>(event)->mimeData());
        return false;
    case QEvent::InputMethod: {
        const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
        // Without isOneKeyCommit, and for a commit it calls one key's worth, nothing is expected
        // and the change is reported as typed.
        if (!commit.isEmpty() && reports_.isOneKeyCommit && !reports_.isOneKeyCommit(commit)) {
            Expect(Arrival::commit);
        }
        return false;
    }
    case QEvent::ContextMenu:
        ShowContextMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    default:
        return false;
    }
}

// The paste keys are the field's; its Undo and Redo keys the owner's, when
// the owner keeps the history.
bool PasteWatch::OnKeyPress(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) {
        Expect(Arrival::paste);
        return false;
    }
    if (!undo_) {
        return false;
    }
    if (event.matches(QKeySequence::Undo)) {
        undo_->Undo();
        // The event is consumed, so the field does not also undo its own history.
        return true;
    }
    if (event.matches(QKeySequence::Redo)) {
        undo_->Redo();
        return true;
    }
    return false;
}

void PasteWatch::Expect(Arrival arrival, const QMimeData* dropped) {
    pending_ = Pending{field_.text(), arrival, dropped};
}

void PasteWatch::OnTextEdited(const QString& text) {
    if (!pending_) {
        if (reports_.typed) {
            reports_.typed();
        }
        return;
    }
    const Pending pending = *std::exchange(pending_, std::nullopt);
    if (reports_.pasted) {
        reports_.pasted(SourcesOf(pending, text));
    }
}

QList<const QMimeData*> PasteWatch::SourcesOf(const Pending& pending, const QString& after) const {
    QList<const QMimeData*> candidates;
    switch (pending.arrival) {
    case Arrival::commit:
        // An input-method commit has no data to match, so it is reported as a paste with no
        // sources.
        return {};
    case Arrival::drop:
        // QPointer gives null if the dragged data was deleted since the drop, and the loop below
        // skips null.
        candidates << pending.dropped.data();
        break;
    case Arrival::paste: {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        candidates << clipboard->mimeData(QClipboard::Clipboard);
        if (clipboard->supportsSelection()) {
            candidates << clipboard->mimeData(QClipboard::Selection);
        }
        break;
    }
    }
    QList<const QMimeData*> sources;
    for (const QMimeData* data : candidates) {
        if (data && data->hasText() && IsInsertionOf(pending.before, after, data->text())) {
            sources << data;
        }
    }
    return sources;
}

// The field's own menu: its paste judged like the paste keys, its Undo and
// Redo the owner's when the owner keeps the history.
void PasteWatch::ShowContextMenu(const QContextMenuEvent& event) {
    QMenu* menu = field_.createStandardContextMenu();
    if (!menu) {
        return;
    }
    // popup returns at once, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (IsMenuEntry(*action, "&Paste", "edit-paste")) {
            // Cutting the field's own connection keeps the field from acting on the entry as well.
            disconnect(action, &QAction::triggered, &field_, nullptr);
            // Expect, paste and reset run together because textEdited fires inside paste(), and a
            // paste that changed nothing leaves no entry behind to mislabel a later edit.
            connect(action, &QAction::triggered, this, [this] {
                Expect(Arrival::paste);
                field_.paste();
                pending_.reset();
            });
        } else if (undo_ && IsMenuEntry(*action, "&Undo", "edit-undo")) {
            disconnect(action, &QAction::triggered, &field_, nullptr);
            action->setEnabled(undo_->CanUndo());
            connect(action, &QAction::triggered, this, [this] { undo_->Undo(); });
        } else if (undo_ && IsMenuEntry(*action, "&Redo", "edit-redo")) {
            disconnect(action, &QAction::triggered, &field_, nullptr);
            action->setEnabled(undo_->CanRedo());
            connect(action, &QAction::triggered, this, [this] { undo_->Redo(); });
        }
    }
    menu->popup(event.globalPos());
}

} // namespace zapis
