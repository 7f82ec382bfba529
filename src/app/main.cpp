/*
 * Starts the program, setting up the Slovak locale and Qt's translation before the editor's
 * application object exists.
 */
#include "app/qt_translation.h"
#include "app/startup_probe.h"
#include "app/zapis_editor_app.h"
#include "platform/whole_file.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
    zapis::IgnoreFileSizeLimitSignal();
    QApplication application(argc, argv);
    zapis::UseSlovakLocale();
    zapis::InstallQtTranslation(application);
    zapis::CZapisEditorApp app;
    // mid(1) drops the program's own name; a failed start exits with failure.
    if (!app.InitInstance(QCoreApplication::arguments().mid(1))) {
        return EXIT_FAILURE;
    }
    zapis::InstallStartupProbe(*app.MainWindow());
    return application.exec();
}
