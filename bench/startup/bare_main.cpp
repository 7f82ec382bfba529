// The yardstick for the program's start-up: a bare Qt Widgets window (a main
// window with one plain text editor and a status bar) linking the same Qt
// modules as the program and reporting its first paint the same way.

#include "app/startup_probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStatusBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QPlainTextEdit(&window));
    window.statusBar()->showMessage(QStringLiteral("Pripravený"));
    window.resize(1100, 750);
    window.show();
    zapis::InstallStartupProbe(window);
    return application.exec();
}
