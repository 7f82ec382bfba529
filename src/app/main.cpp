#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ZapisEditor"));
    window.resize(1100, 750);
    window.show();
    return application.exec();
}
