// A sheet closed with "Storno" opens again where it was, under a window
// manager that frames it: the place survives any number of closings.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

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
        // The user moves a window the manager has framed: wait until the
        // program knows the frame.
        QTRY_VERIFY(sheet.Window()->frameGeometry() != sheet.Window()->geometry());
        const QPoint place(300, 250);
        sheet.Window()->move(place);
        QTRY_COMPARE(sheet.Window()->pos(), place);
        for (int round = 0; round < 5; ++round) {
            sheet.PostClose();
            QTRY_VERIFY(!sheet.IsOpen());
            sheet.Show(0);
            QVERIFY(QTest::qWaitForWindowExposed(sheet.Window()));
            QTRY_VERIFY(sheet.Window()->frameGeometry() != sheet.Window()->geometry());
            QTest::qWait(100); // the window manager places the frame after mapping
            QTRY_COMPARE(sheet.Window()->pos(), place);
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
