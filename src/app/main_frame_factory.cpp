#include "app/main_frame_factory.h"

#include "app/directory_settings.h"

#include <QCoreApplication>

namespace zapis {

MainFrameParts CreateMainFrame() {
    // Creating the typing view runs the directory start-up; until the view
    // exists it runs here, before any window is made.
    if (!RunDirectoryStartup(QCoreApplication::applicationFilePath())) {
        return {};
    }
    MainFrameParts parts;
    parts.window = std::make_unique<QMainWindow>();
    parts.window->setWindowTitle(QStringLiteral("ZapisEditor"));
    parts.window->resize(1100, 750);
    return parts;
}

} // namespace zapis
