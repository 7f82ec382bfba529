// Drops of arbitrary URL lists on the main window: the window takes the first
// local file, which is an absolute path, and opens it once the drop is over.
#include "app/dropped_files.h"
#include "fuzz_support.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <memory>

using zapis::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zapis::fuzz::Application();
    static QWidget* window = new QWidget;
    static QStringList opened;
    static auto* drops = new zapis::DroppedFiles(window, [](const QString& path) { opened << path; });
    (void)drops;
    opened.clear();

    QMimeData mime;
    mime.setData(QStringLiteral("text/uri-list"),
                 QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const QString path = zapis::DroppedFilePath(&mime);
    Check(path.isEmpty() || QDir::isAbsolutePath(path));

    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    QApplication::processEvents();
    Check(opened == (path.isEmpty() ? QStringList{} : QStringList{path}));
    return 0;
}
