// A sheet closed with "Storno" opens again where it was, under a window
// manager that frames it: the place survives any number of closings.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include "dialogs/modeless_sheet.h"
#include "support/private_x_server.h"

namespace {

class OnePageSheet final : public zapis::ModelessSheet {
  public:
    OnePageSheet() : ModelessSheet(QStringLiteral("Hárok"), nullptr) {}

  protected:
    void AddPages(QTabWidget& tabs) override {
        tabs.addTab(new QLabel(QStringLiteral("Strana"), &tabs), QStringLiteral("Strana"));
    }
};

// Whether the window manager has framed `window`: its frame then encloses the
// window's own area with a title bar and borders. The frame is read from the
// platform each time; the widget keeps the frame it saw at its last move or
// resize, which may be the one-pixel frame the manager starts with.
bool Framed(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    const QRect frame = handle->frameGeometry();
    return frame != handle->geometry() && frame.contains(handle->geometry());
}

// Where the window manager shows the frame of `window`.
QPoint FramePosition(const QWidget& window) {
    return window.windowHandle()->framePosition();
}

bool windowManagerRuns = false;

} // namespace

class TestSheetPlace : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !windowManagerRuns) {
            QSKIP("no private X server with a window manager");
        }
    }

    void storedPlaceHoldsOverFiveClosings() {
        OnePageSheet sheet;
        sheet.Show(0);
        QVERIFY(QTest::qWaitForWindowExposed(sheet.Window()));
        QTRY_VERIFY(Framed(*sheet.Window()));
        // The user drags the frame: the window manager puts the frame there.
        const QPoint place(300, 250);
        sheet.Window()->windowHandle()->setFramePosition(place);
        QTRY_COMPARE(FramePosition(*sheet.Window()), place);
        for (int round = 0; round < 5; ++round) {
            sheet.PostClose();
            QTRY_VERIFY(!sheet.IsOpen());
            sheet.Show(0);
            QVERIFY(QTest::qWaitForWindowExposed(sheet.Window()));
            QTRY_VERIFY(Framed(*sheet.Window()));
            QTRY_COMPARE(FramePosition(*sheet.Window()), place);
        }
    }
};

// Frames come from a window manager: a private X server with openbox when they
// can be started; elsewhere the test skips.
int main(int argc, char** argv) {
    zapis::testing::PrivateXServer server;
    if (server.StartAndUse()) {
        windowManagerRuns = server.StartWindowManager();
    }
    QApplication app(argc, argv);
    TestSheetPlace test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sheet_place.moc"
