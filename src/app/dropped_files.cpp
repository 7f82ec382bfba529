#include "app/dropped_files.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace zapis {

QString DroppedFilePath(const QMimeData* data) {
    if (!data || !data->hasUrls()) {
        return {};
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) {
            return url.toLocalFile();
        }
    }
    return {};
}

DroppedFiles::DroppedFiles(QWidget* window, OpenFile open)
    : QObject(window), window_(window), open_(std::move(open)) {
    window_->setAcceptDrops(true);
    window_->installEventFilter(this);
}

bool DroppedFiles::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (DroppedFilePath(drag->mimeData()).isEmpty()) {
            return false;
        }
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedFilePath(drop->mimeData());
        if (path.isEmpty()) {
            return false;
        }
        drop->acceptProposedAction();
        // Opened after the drop has ended: the confirmation is a modal dialog,
        // and the drag source must not wait for it.
        window_->activateWindow();
        QTimer::singleShot(0, this, [this, path] { open_(path); });
        return true;
    }
    default:
        return false;
    }
}

} // namespace zapis
