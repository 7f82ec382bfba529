// The key tips of the program's ribbon: the keys of the tabs and of every
// control of each category and of the application menu, each level's keys
// telling its controls apart, and the keyboard back with the editor once a
// command has run by its tip.

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "frame_test_support.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon.h"
#include "ribbon/ribbon_application_menu.h"
#include "ribbon/ribbon_key_tips.h"

using namespace zapis;
using namespace zapis::testing;
using Level = RibbonKeyTips::Level;

namespace {

// The widget the keyboard is with: an open popup's, else the active window's.
QWidget* KeyboardWidget() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->focusWidget() ? popup->focusWidget() : popup;
    }
    return QApplication::focusWidget();
}

void Key(Qt::Key key) {
    QTest::keyClick(KeyboardWidget(), key);
}

void Keys(const char* letters) {
    for (const char* letter = letters; *letter; ++letter) {
        QTest::keyClick(KeyboardWidget(), *letter);
    }
}

// No two tips of a level alike, and none the start of another.
bool TellApart(const QStringList& keys) {
    for (const QString& one : keys) {
        for (const QString& other : keys) {
            if (&one != &other && (one.isEmpty() || other.startsWith(one))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class TestRibbonKeyTipsInFrame : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        frame_ = MakeFrame();
        QVERIFY(frame_);
        frame_->resize(1400, 750);
        frame_->show();
        frame_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
        frame_->Editor()->setFocus();
        QTRY_VERIFY(frame_->Editor()->hasFocus());
    }

    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        frame_.reset();
    }

    // The tabs, the application button ("Hlavné tlačidlo"), "Štýl", the help
    // button ("Manuál") and the quick-access buttons shown: Nový, Náhľad,
    // Rýchla tlač.
    void topLevelKeys() {
        Key(Qt::Key_Alt);
        QCOMPARE(Tips().CurrentLevel(), Level::top);
        QCOMPARE(Tips().ShownKeys(), (QStringList{"E", "D", "V", "H", "S", "M", "N", "A", "R"}));
    }

    void categoryKeys_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("Etalón") << "E" << QStringList{"O", "Z", "B", "T", "N", "U", "A", "M"};
        // Bold and italic have the letters of their icons.
        QTest::newRow("Editor") << "D" << QStringList{"N", "V", "Z", "K", "S", "M", "B", "I", "E", "P",
                                                      "A", "H", "O", "T", "C", "R", "D", "X", "Y", "U"};
        QTest::newRow("Výsledok") << "V"
                                  << QStringList{"U", "N", "D", "P", "M", "L", "V", "O", "Z", "T", "A"};
    }

    void categoryKeys() {
        QFETCH(QString, tab);
        QFETCH(QStringList, keys);
        Key(Qt::Key_Alt);
        Keys(tab.toLower().toLatin1().constData());
        QCOMPARE(Tips().CurrentLevel(), Level::category);
        QCOMPARE(Tips().ShownKeys(), keys);
        QVERIFY(TellApart(Tips().ShownKeys()));
    }

    void boldAndItalicByTheirLetters() {
        Key(Qt::Key_Alt);
        Keys("d");
        QCOMPARE(Tips().Element(QStringLiteral("B")), frame_->RibbonBar()->FindElement(cmd::FontBold));
        QCOMPARE(Tips().Element(QStringLiteral("I")), frame_->RibbonBar()->FindElement(cmd::FontItalic));
    }

    void applicationMenuKeys() {
        frame_->SetRecentFiles({QStringLiteral("/texty/diktat.txt"), QStringLiteral("/texty/lekcia.txt")});
        Key(Qt::Key_Alt);
        Keys("h");
        QVERIFY(frame_->RibbonBar()->ApplicationMenu()->isVisible());
        QCOMPARE(Tips().CurrentLevel(), Level::applicationMenu);
        QCOMPARE(Tips().ShownKeys(), (QStringList{"N", "O", "U", "L", "T", "1", "2", "A", "K"}));
        Keys("t");
        QCOMPARE(Tips().ShownKeys(), (QStringList{"T", "R", "N"}));
    }

    // A check box run by its tip turns over as its command says, and the
    // keyboard is back with the editor, also when it was in a pane before.
    void keyboardBackWithTheEditorAfterACommand() {
        Key(Qt::Key_Alt);
        Keys("e");
        auto* texts = frame_->findChild<QDockWidget*>(QStringLiteral("32781"));
        QVERIFY(texts && !texts->isHidden());
        Key(Qt::Key_Escape);
        Key(Qt::Key_Escape);
        frame_->Commands().Execute(cmd::NextPane);
        QTRY_VERIFY(!frame_->Editor()->hasFocus());
        Key(Qt::Key_Alt);
        Keys("eb"); // "Zobraziť adresár"
        QVERIFY(texts->isHidden());
        QVERIFY(!frame_->ShownPanes().texts);
        QTRY_VERIFY(frame_->Editor()->hasFocus());
    }

  private:
    RibbonKeyTips& Tips() const { return *frame_->RibbonBar()->KeyTips(); }

    std::unique_ptr<TestFrame> frame_;
};

QTEST_MAIN(TestRibbonKeyTipsInFrame)
#include "tst_ribbon_key_tips.moc"
