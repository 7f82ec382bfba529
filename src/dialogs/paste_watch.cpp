#include "dialogs/paste_watch.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace zapis {

namespace {

// Whether `action` is the paste entry of a line edit's own menu: by the
// object name newer Qt versions give it, else by its (translated) text.
bool IsPasteAction(const QAction& action) {
    return action.objectName() == QStringLiteral("edit-paste") ||
           action.text().startsWith(QLineEdit::tr("&Paste"));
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

qsizetype CommonPrefix(const QString& a, const QString& b) {
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype length = 0;
    while (length < shorter && a[length] == b[length]) {
        ++length;
    }
    return length;
}

qsizetype CommonSuffix(const QString& a, const QString& b) {
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype length = 0;
    while (length < shorter && a[a.size() - 1 - length] == b[b.size() - 1 - length]) {
        ++length;
    }
    return length;
}

} // namespace

bool IsInsertionOf(const QString& before, const QString& after, const QString& piece) {
    // `kept` characters of `before` surround the piece: `at` of them before it.
    const qsizetype kept = after.size() - piece.size();
    if (piece.isEmpty() || kept < 0 || kept > before.size()) {
        return false;
    }
    const qsizetype prefix = CommonPrefix(before, after);
    const qsizetype suffix = CommonSuffix(before, after);
    const qsizetype last = std::min(prefix, kept);
    for (qsizetype at = std::max<qsizetype>(0, kept - suffix); at <= last; ++at) {
        if (QStringView(after).mid(at, piece.size()) == piece) {
            return true;
        }
    }
    return false;
}

PasteWatch::PasteWatch(QLineEdit& field, Reports reports)
    : QObject(&field), field_(field), reports_(std::move(reports)) {
    field.installEventFilter(this);
    connect(&field, &QLineEdit::textEdited, this, &PasteWatch::OnTextEdited);
}

bool PasteWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &field_) {
        return false;
    }
    if (IsUserInput(event->type())) {
        pending_.reset();
    }
    if (field_.isReadOnly()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            Expect(false);
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
            Expect(false);
        }
        return false;
    case QEvent::Drop:
        Expect(true, static_cast<QDropEvent*>(event)->mimeData());
        return false;
    case QEvent::ContextMenu:
        ShowContextMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    default:
        return false;
    }
}

void PasteWatch::Expect(bool drop, const QMimeData* dropped) {
    pending_ = Pending{field_.text(), drop, dropped};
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
    if (pending.drop) {
        candidates << pending.dropped.data();
    } else {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        candidates << clipboard->mimeData(QClipboard::Clipboard);
        if (clipboard->supportsSelection()) {
            candidates << clipboard->mimeData(QClipboard::Selection);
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

// The field's own menu, its paste judged like the paste keys.
void PasteWatch::ShowContextMenu(const QContextMenuEvent& event) {
    QMenu* menu = field_.createStandardContextMenu();
    if (!menu) {
        return;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (IsPasteAction(*action)) {
            disconnect(action, &QAction::triggered, &field_, nullptr);
            connect(action, &QAction::triggered, this, [this] {
                Expect(false);
                field_.paste();
                pending_.reset();
            });
        }
    }
    menu->popup(event.globalPos());
}

} // namespace zapis
