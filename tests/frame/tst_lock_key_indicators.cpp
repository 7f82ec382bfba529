// The status bar's lock-key indicators read the lock keys only when one of
// them was released or the program became active, never for ordinary keys.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

#include <string_view>

#include "frame/lock_key_indicators.h"
#include "resources/command_ids.h"

using namespace zapis;

namespace {

// Lock keys whose state the test sets, counting how often they are read.
struct CountingLockKeys {
    LockStates states;
    int reads = 0;

    LockStateReader Reader() {
        return [this]() -> std::optional<LockStates> {
            ++reads;
            return states;
        };
    }
};

// A window with a text field nested in two widgets, so that an unhandled key
// release travels up through several widgets, and the indicators below it.
// Keys arrive at the window, as the windowing system delivers them.
struct IndicatorWindow {
    QMainWindow window;
    QLineEdit* field = nullptr;
    bool active = false;

    explicit IndicatorWindow(CountingLockKeys& keys) {
        auto* outer = new QWidget(&window);
        auto* inner = new QWidget(outer);
        (new QVBoxLayout(outer))->addWidget(inner);
        field = new QLineEdit(inner);
        (new QVBoxLayout(inner))->addWidget(field);
        window.setCentralWidget(outer);
        AddLockKeyIndicators(window.statusBar(), keys.Reader());
        window.show();
        window.activateWindow();
        field->setFocus();
        active = QTest::qWaitForWindowActive(&window);
    }

    QLabel* Caps() const {
        return window.statusBar()->findChild<QLabel*>(QString::number(cmd::IndicatorCaps));
    }
};

} // namespace

class TestLockKeyIndicators : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void ordinaryKeysDoNotReadTheLockKeys() {
        CountingLockKeys keys;
        IndicatorWindow w(keys);
        QVERIFY(w.active);
        const int before = keys.reads;
        for (const char c : std::string_view("abcdefghij")) {
            QTest::keyClick(w.window.windowHandle(), c);
        }
        QCOMPARE(w.field->text(), QStringLiteral("abcdefghij"));
        QCOMPARE(keys.reads, before);
    }

    void capsLockUpdatesTheIndicatorOnce() {
        CountingLockKeys keys;
        IndicatorWindow w(keys);
        QVERIFY(w.active);
        QVERIFY(w.Caps());
        QVERIFY(!w.Caps()->isEnabled());
        keys.states.caps = true;
        const int before = keys.reads;
        QTest::keyClick(w.window.windowHandle(), Qt::Key_CapsLock);
        QVERIFY(w.Caps()->isEnabled());
        QCOMPARE(keys.reads - before, 1);
        keys.states.caps = false;
        QTest::keyClick(w.window.windowHandle(), Qt::Key_CapsLock);
        QVERIFY(!w.Caps()->isEnabled());
    }

    void activationReadsTheLockKeys() {
        CountingLockKeys keys;
        IndicatorWindow w(keys);
        QVERIFY(w.active);
        keys.states.num = true;
        QEvent activate(QEvent::ApplicationActivate);
        QApplication::sendEvent(qApp, &activate);
        const auto* num = w.window.statusBar()->findChild<QLabel*>(QString::number(cmd::IndicatorNum));
        QVERIFY(num && num->isEnabled());
    }

    void noIndicatorsWhereTheLockKeysCannotBeRead() {
        QMainWindow window;
        AddLockKeyIndicators(window.statusBar(), [] { return std::optional<LockStates>{}; });
        QVERIFY(!window.statusBar()->findChild<QLabel*>(QString::number(cmd::IndicatorCaps)));
    }
};

QTEST_MAIN(TestLockKeyIndicators)
#include "tst_lock_key_indicators.moc"
