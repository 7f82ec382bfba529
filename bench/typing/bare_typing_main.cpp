// The yardstick for typing through the display: a bare Qt Widgets window (a
// main window with one plain text editor and a status bar) of the program's
// size, in the program's editor font, showing the file given and waiting
// for keys at its end. bench/x_typing.sh types into it and into the program.

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStatusBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* editor = new QPlainTextEdit(&window);
    window.setCentralWidget(editor);
    window.statusBar()->showMessage(QStringLiteral("Pripravený"));
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(20);
    font.setBold(true);
    editor->setFont(font);
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::ReadOnly)) {
            editor->setPlainText(
                QString::fromLatin1(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        }
    }
    editor->moveCursor(QTextCursor::End);
    window.resize(1100, 750);
    window.show();
    editor->setFocus();
    return application.exec();
}
