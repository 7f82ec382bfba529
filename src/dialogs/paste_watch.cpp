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

#include <utility>

namespace zapis {

namespace {

// Whether `action` is the paste entry of a line edit's own menu: by the
// object name newer Qt versions give it, else by its (translated) text.
bool IsPasteAction(const QAction& action) {
    return action.objectName() == QStringLiteral("edit-paste") ||
           action.text().startsWith(QLineEdit::tr("&Paste"));
}

bool HasText(const QMimeData* data) {
    return data && data->hasText() && !data->text().isEmpty();
}

} // namespace

PasteWatch::PasteWatch(QLineEdit& field, Report report)
    : QObject(&field), field_(field), report_(std::move(report)) {
    field.installEventFilter(this);
}

bool PasteWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &field_ || field_.isReadOnly()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            ReportClipboard(false);
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            ReportClipboard(true);
        }
        return false;
    case QEvent::Drop:
        if (const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData(); HasText(data)) {
            report_(*data);
        }
        return false;
    case QEvent::ContextMenu:
        ShowContextMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    default:
        return false;
    }
}

void PasteWatch::ReportClipboard(bool selection) {
    const QMimeData* data =
        QGuiApplication::clipboard()->mimeData(selection ? QClipboard::Selection : QClipboard::Clipboard);
    if (HasText(data)) {
        report_(*data);
    }
}

// The field's own menu, with its paste reported.
void PasteWatch::ShowContextMenu(const QContextMenuEvent& event) {
    QMenu* menu = field_.createStandardContextMenu();
    if (!menu) {
        return;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (IsPasteAction(*action)) {
            connect(action, &QAction::triggered, this, [this] { ReportClipboard(false); });
        }
    }
    menu->popup(event.globalPos());
}

} // namespace zapis
