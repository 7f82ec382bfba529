#include "app/dropped_files.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace zapis {

namespace {

// The file of this machine that `url` names in full; empty for anything else.
// A relative name ("file:a.txt") would depend on the current folder, and a
// file URL with a host names another machine's file, which as "//host/..."
// would open a file of this one.
QString LocalFilePath(const QUrl& url) {
    if (!url.isLocalFile()) {
        return {};
    }
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0) {
        return {};
    }
    const QString path = url.path(QUrl::FullyDecoded);
    return QDir::isAbsolutePath(path) ? path : QString();
}

} // namespace

QString DroppedFilePath(const QMimeData* data) {
    if (!data || !data->hasUrls()) {
        return {};
    }
    for (const QUrl& url : data->urls()) {
        if (const QString path = LocalFilePath(url); !path.isEmpty()) {
            return path;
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
