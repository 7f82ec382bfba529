// A text-work help sheet opens active, the keys going to it (Esc closes it),
// whether it is chosen from the "Menu" split button's drop-down or from the
// button's main part, on a private X server with a window manager, where
// activation is the window manager's to give.

#include "dialogs/help_sheets.h"
#include "dialogs/modeless_sheet.h"
#include "frame/main_frame.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon.h"
#include "support/private_x_server.h"
#include "support/program_frame.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <memory>

namespace cmd = zapis::cmd;

namespace {

bool windowManagerRuns = false;

struct ShownFrame : zapis::testing::ProgramFrame<> {
    ShownFrame() {
        if (Load()) {
            frame->setGeometry(60, 60, 1100, 700);
            frame->show();
        }
    }
};

// The point of the tool button's arrow, or of its main part.
QPoint PartOf(const QToolButton& button, QStyle::SubControl part) {
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    option.features = QStyleOptionToolButton::MenuButtonPopup;
    return button.style()->subControlRect(QStyle::CC_ToolButton, &option, part, &button).center();
}

} // namespace

class TestHelpSheetActivation : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<ShownFrame> f_;

    QToolButton* MenuButton() const {
        return f_->frame->RibbonBar()->FindElement<QToolButton>(cmd::HelpMenu);
    }

    // The sheet opened by the user's last choice is the active window, the
    // keys go to it, and Esc closes it.
    void VerifyActiveAndEscCloses(int index) {
        zapis::ModelessSheet& sheet = f_->frame->TextHelpSheets().Sheet(index);
        QTRY_VERIFY(sheet.IsOpen());
        QDialog* window = sheet.Window();
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), 10000);
        QCOMPARE(QApplication::activeWindow(), window);
        QTest::qWait(100); // whatever the ribbon does once the click is over
        QVERIFY(window->isActiveWindow());
        QWidget* keys = QApplication::focusWidget();
        QVERIFY(keys && keys->window() == window);
        QTest::keyClick(keys, Qt::Key_Escape);
        QTRY_VERIFY(!sheet.IsOpen());
    }

  private Q_SLOTS:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !windowManagerRuns) {
            QSKIP("no private X server with a window manager");
        }
    }

    void init() {
        f_ = std::make_unique<ShownFrame>();
        QVERIFY(f_->view);
        QVERIFY(QTest::qWaitForWindowExposed(f_->frame.get()));
        f_->frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f_->frame.get()));
        QVERIFY(MenuButton());
    }

    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        f_.reset();
    }

    void fromTheDropDown_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("sheet");
        QTest::newRow("Poloha rúk") << 0 << 0;
        QTest::newRow("Posun kurzora") << 1 << 1;
        QTest::newRow("Označenie textu") << 2 << 2;
        QTest::newRow("Mazanie textu") << 3 << 3;
        QTest::newRow("Operácia so schránkou") << 4 << 4;
        QTest::newRow("Kopírovanie a presúvanie") << 5 << 5;
        QTest::newRow("Hľadanie a nahradzovanie") << 6 << 6;
    }

    void fromTheDropDown() {
        QFETCH(int, entry);
        QFETCH(int, sheet);
        // The arrow runs the drop-down in a loop of its own: the choice is
        // made from within it, once the drop-down is on the screen.
        bool chosen = false;
        QTimer choose;
        choose.setInterval(20);
        connect(&choose, &QTimer::timeout, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->windowHandle() || !menu->windowHandle()->isExposed()) {
                return;
            }
            choose.stop();
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry(menu->actions().at(entry)).center());
            chosen = true;
        });
        choose.start();
        QToolButton* button = MenuButton();
        QTest::mouseClick(button, Qt::LeftButton, {}, PartOf(*button, QStyle::SC_ToolButtonMenu));
        QVERIFY(chosen);
        VerifyActiveAndEscCloses(sheet);
    }

    void fromTheMainPart() {
        QToolButton* button = MenuButton();
        QTest::mouseClick(button, Qt::LeftButton, {}, PartOf(*button, QStyle::SC_ToolButton));
        VerifyActiveAndEscCloses(0);
    }
};

// Activation comes from a window manager: a private X server with openbox
// when they can be started; elsewhere the test skips.
int main(int argc, char** argv) {
    zapis::testing::PrivateXServer server;
    if (server.StartAndUse()) {
        windowManagerRuns = server.StartWindowManager();
    }
    QApplication app(argc, argv);
    TestHelpSheetActivation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_help_sheet_activation.moc"
