// The main window within the screen. The geometry rule by itself, and on a
// small screen (a private X server of 1024 × 768 with a window manager; ctest
// runs it also at the scale of a 150 % desktop) the first window and one
// restored from a larger screen, frame included, with the ribbon's right end
// and the status bar's last indicator in sight.

#include "frame/window_fit.h"
#include "frame_test_support.h"
#include "resources/command_ids.h"
#include "support/private_x_server.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <memory>

using namespace zapis;
using namespace zapis::testing;

namespace {

bool windowManagerRuns = false;

// A private X server whose window manager frames the windows.
bool WithAWindowManager() {
    return QGuiApplication::platformName() == QLatin1String("xcb") && windowManagerRuns;
}

QString Described(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The part of `widget` on the screen, in screen coordinates.
QRect OnScreen(const QWidget& widget) {
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

} // namespace

class TestWindowFit : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<IsolatedSettings> settings_;

    // A frame made as at start-up, shown, once the window manager has framed
    // it; null when it is not framed.
    std::unique_ptr<TestFrame> ShownFrame() {
        auto frame = MakeFrame();
        if (!frame) {
            return nullptr;
        }
        frame->show();
        if (!QTest::qWaitForWindowExposed(frame.get(), 20000)) {
            return nullptr;
        }
        const bool framed =
            QTest::qWaitFor([&] { return !frame->windowHandle()->frameMargins().isNull(); }, 20000);
        return framed ? std::move(frame) : nullptr;
    }

    static void VerifyWithinTheScreen(const TestFrame& frame) {
        const QRect available = frame.screen()->availableGeometry();
        QTRY_VERIFY2(available.contains(frame.frameGeometry()),
                     qPrintable(QStringLiteral("window %1 on %2")
                                    .arg(Described(frame.frameGeometry()), Described(available))));
        const auto* help = frame.findChild<QToolButton*>(QStringLiteral("RibbonHelpButton"));
        const auto* scroll = frame.findChild<QLabel*>(QString::number(cmd::IndicatorScroll));
        QVERIFY(help && scroll);
        QVERIFY2(available.contains(OnScreen(*help)), qPrintable(Described(OnScreen(*help))));
        QVERIFY2(available.contains(OnScreen(*scroll)), qPrintable(Described(OnScreen(*scroll))));
    }

  private Q_SLOTS:
    void init() { settings_ = std::make_unique<IsolatedSettings>(); }
    void cleanup() { settings_.reset(); }

    void fitIntoArea_data() {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("fitted");
        const QMargins frame(1, 20, 1, 5);
        const QRect screen(0, 0, 1024, 768);
        QTest::newRow("fits: unchanged")
            << QRect(100, 100, 800, 600) << frame << screen << QSize(300, 200) << QRect(100, 100, 800, 600);
        QTest::newRow("first size on 1024 x 768")
            << QRect(0, 0, 1100, 750) << frame << screen << QSize(300, 200) << QRect(1, 20, 1022, 743);
        QTest::newRow("too wide, moved left")
            << QRect(300, 50, 1100, 500) << frame << screen << QSize(300, 200) << QRect(1, 50, 1022, 500);
        QTest::newRow("out to the right and below")
            << QRect(600, 500, 600, 400) << frame << screen << QSize(300, 200) << QRect(423, 363, 600, 400);
        QTest::newRow("title bar above the top")
            << QRect(-50, 5, 400, 300) << frame << screen << QSize(300, 200) << QRect(1, 20, 400, 300);
        QTest::newRow("a panel on the left and at the top")
            << QRect(0, 0, 1100, 750) << frame << QRect(48, 30, 976, 738) << QSize(300, 200)
            << QRect(49, 50, 974, 713);
        QTest::newRow("never below the minimum") << QRect(0, 0, 1100, 750) << frame << QRect(0, 0, 500, 400)
                                                 << QSize(583, 236) << QRect(1, 20, 583, 375);
    }

    void fitIntoArea() {
        QFETCH(QRect, geometry);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QSize, minimum);
        QFETCH(QRect, fitted);
        QCOMPARE(FitIntoArea(geometry, frame, available, minimum), fitted);
    }

    void theFirstWindowLiesWithinASmallScreen() {
        if (!WithAWindowManager()) {
            QSKIP("needs an X server (Xvnc) with a window manager");
        }
        const std::unique_ptr<TestFrame> frame = ShownFrame();
        QVERIFY(frame);
        VerifyWithinTheScreen(*frame);
    }

    // The window was last closed on a larger screen, larger than this one.
    void aWindowRestoredFromALargerScreenLiesWithinIt() {
        if (!WithAWindowManager()) {
            QSKIP("needs an X server (Xvnc) with a window manager");
        }
        {
            QWidget large;
            large.setGeometry(200, 120, 1300, 860);
            QSettings().setValue(QStringLiteral("Workspace/Geometry"), large.saveGeometry());
        }
        const std::unique_ptr<TestFrame> frame = ShownFrame();
        QVERIFY(frame);
        VerifyWithinTheScreen(*frame);
    }
};

// A small screen with a window manager, when one can be started; on the
// offscreen platform the tests that need it skip.
int main(int argc, char** argv) {
    PrivateXServer server;
    if (server.StartAndUse("1024x768")) {
        windowManagerRuns = server.StartWindowManager();
    }
    QApplication app(argc, argv);
    TestWindowFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_fit.moc"
