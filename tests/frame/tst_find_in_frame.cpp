// Find, replace and go to through the program's own window: the keys and the
// ribbon's commands open the sheet in the Editor category only, F3 searches
// with the sheet closed, and going to a line counts the lines as wrapped on
// screen.

#include "typing_frame_support.h"

#include "dialogs/modeless_sheet.h"
#include "document/editor_text.h"
#include "exercise/find_commands.h"
#include "exercise/find_in_editor.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "support/fake_modal_dialogs.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>

#include <memory>
#include <string>

namespace cmd = zapis::cmd;

namespace {

struct FindFrame : zapis::testing::TypingFrame {
    // Binds the exercise's commands to the router before showing, so the keys and ribbon actions
    // below reach the find code.
    FindFrame() {
        if (loaded) {
            frame->Exercise()->Bind(frame->Commands());
            frame->show();
        }
    }
};

// Sends press and release straight to the widget, so the handler runs before this returns, with no
// event loop.
void SendKey(QWidget* widget, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Ctrl with a letter, carrying the control character the key makes.
void PressCtrl(QWidget* widget, Qt::Key key, char16_t control) {
    SendKey(widget, key, QString(QChar(control)), Qt::ControlModifier);
}

} // namespace

class TestFindInFrame : public QObject {
    Q_OBJECT

  private:
    // A fresh frame and fresh fake dialogs for each test, made in init and dropped in cleanup.
    std::unique_ptr<FindFrame> f_;
    std::unique_ptr<zapis::testing::FakeModalDialogs> dialogs_;

    zapis::ModelessSheet& Sheet() { return f_->frame->Exercise()->Find().FindSheet(); }
    // Refreshes the enabled states first, since they follow the category and the text, both of
    // which the test has just changed.
    void Trigger(int id) {
        f_->frame->Commands().RefreshAll();
        f_->frame->Commands().Action(id)->trigger();
    }

  private Q_SLOTS:
    void init() {
        f_ = std::make_unique<FindFrame>();
        QVERIFY(f_->loaded);
        dialogs_ = std::make_unique<zapis::testing::FakeModalDialogs>();
        f_->services.Use(*dialogs_);
    }

    void cleanup() {
        dialogs_.reset();
        f_.reset();
    }

    void keysOpenTheSheetInTheEditorCategoryOnly_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("opens");
        QTest::newRow("etalon") << int(rcEtalon) << false;
        QTest::newRow("editor") << int(rcEditor) << true;
        QTest::newRow("result") << int(rcResult) << false;
    }

    void keysOpenTheSheetInTheEditorCategoryOnly() {
        QFETCH(int, category);
        QFETCH(bool, opens);
        f_->view->SetTextBytes("abc");
        f_->Go(category);
        // Ctrl+F carries 6, as Ctrl+H carries 8 and Ctrl+G 7: the letter's place in the alphabet,
        // as a terminal sends it.
        PressCtrl(f_->view, Qt::Key_F, 6);
        QCOMPARE(Sheet().IsOpen(), opens);
        PressCtrl(f_->view, Qt::Key_H, 8);
        PressCtrl(f_->view, Qt::Key_G, 7);
        QCOMPARE(Sheet().IsOpen(), opens);
        if (opens) {
            // After Ctrl+H and then Ctrl+G the sheet is left on page 2, the go-to page, under the
            // same title.
            QCOMPARE(Sheet().ActivePage(), 2);
            QCOMPARE(Sheet().Window()->windowTitle(), QStringLiteral("Najít a nahradit"));
        }
    }

    void commandsOpenTheSheetInTheEditorCategoryOnly_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("page");
        QTest::newRow("find") << int(cmd::EditFind) << 0;
        QTest::newRow("replace") << int(cmd::EditReplace) << 1;
        QTest::newRow("go_to") << int(cmd::GoTo) << 2;
    }

    void commandsOpenTheSheetInTheEditorCategoryOnly() {
        QFETCH(int, id);
        QFETCH(int, page);
        QAction* action = f_->frame->Commands().Action(id);
        f_->frame->Commands().RefreshAll();
        // With no text, each of the three commands is disabled.
        QVERIFY(!action->isEnabled()); // no text yet
        f_->view->SetTextBytes("abc");
        f_->Go(rcEtalon);
        Trigger(id);
        // Triggering in the Etalon category leaves the sheet closed.
        QVERIFY(!Sheet().IsOpen());
        f_->Go(rcEditor);
        Trigger(id);
        QVERIFY(action->isEnabled());
        QVERIFY(Sheet().IsOpen());
        QCOMPARE(Sheet().ActivePage(), page);
    }

    void f3WithTheSheetClosed() {
        f_->view->SetTextBytes("prvy riadok\r\ndruhy riadok");
        zapis::SelectEditorBytes(*f_->view, {0, 0});
        f_->frame->Exercise()->Find().ShowFindSheet(0);
        QTest::keyClicks(Sheet().Window()->findChild<QLineEdit*>(QStringLiteral("findText")), "RIADOK");
        QTest::mouseClick(Sheet().Window()->findChild<QPushButton*>(QStringLiteral("cancelButton")),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!Sheet().IsOpen());

        QWidget* owner = nullptr;
        // Records the parent of each box asked, to check which window owns the not-found box.
        dialogs_->onAsk = [&owner](QDialog& box) { owner = box.parentWidget(); };
        SendKey(f_->view, Qt::Key_F3);
        // The search ignores case and counts CRLF as two characters: "riadok" is at 5..11, "druhy
        // " begins at 11+2=13, so the second match is 19..25.
        QCOMPARE(zapis::EditorSelection(*f_->view), (zapis::TextRange{5, 11}));
        SendKey(f_->view, Qt::Key_F3);
        QCOMPARE(zapis::EditorSelection(*f_->view), (zapis::TextRange{19, 25}));
        QVERIFY(dialogs_->asked.isEmpty());
        SendKey(f_->view, Qt::Key_F3);
        // A third F3 finds nothing past 25 and asks CNotFound once.
        QCOMPARE(dialogs_->asked, QStringList{QStringLiteral("CNotFound")});
        QCOMPARE(owner, f_->frame.get()); // the main window while the sheet is closed
        QVERIFY(!Sheet().IsOpen());
    }

    void goToCountsWrappedLines() {
        // One paragraph of many words wraps into several lines on screen.
        std::string words;
        // Sixty words of six characters make one 360-character paragraph, which wraps into several
        // lines at a width of 500.
        for (int word = 0; word < 60; ++word) {
            words += "slovo ";
        }
        f_->view->SetTextBytes(words + "\r\nkoniec");
        f_->frame->resize(500, 600);
        QCoreApplication::processEvents();
        const QTextDocument& text = *f_->view->document();
        const int lines = zapis::WrappedLineCount(text);
        QVERIFY(lines > 3);

        f_->frame->Exercise()->Find().ShowFindSheet(2);
        auto* field = Sheet().Window()->findChild<QLineEdit*>(QStringLiteral("lineNumber"));
        auto* ok = Sheet().Window()->findChild<QPushButton*>(QStringLiteral("okButton"));
        const auto goTo = [&](const QString& number) {
            field->setText(number);
            if (ok->isEnabled()) {
                QTest::mouseClick(ok, Qt::LeftButton);
            }
        };
        goTo(QStringLiteral("3"));
        QCOMPARE(f_->view->textCursor().position(), zapis::WrappedLineStart(text, 2));
        QCOMPARE(f_->view->textCursor().blockNumber(), 0);
        QVERIFY(!f_->view->textCursor().hasSelection());

        // The last line number falls in the second paragraph, so the caret goes to the start of
        // "koniec".
        goTo(QString::number(lines));
        QCOMPARE(f_->view->textCursor().block().text(), QStringLiteral("koniec"));
        QCOMPARE(f_->view->textCursor().positionInBlock(), 0);

        // Past the last line, and too large for a number: ignored.
        const int before = f_->view->textCursor().position();
        goTo(QString::number(lines + 1));
        QCOMPARE(f_->view->textCursor().position(), before);
        // A number beyond int range disables OK, so goTo clicks nothing.
        goTo(QStringLiteral("99999999999"));
        QVERIFY(!ok->isEnabled());
        QCOMPARE(f_->view->textCursor().position(), before);

        // 0: the start of the caret's own line.
        QTextCursor cursor = f_->view->textCursor();
        // The caret is set 3 characters into line index 1; 0 moves it back to that line's start
        // and leaves the text unchanged.
        cursor.setPosition(zapis::WrappedLineStart(text, 1) + 3);
        f_->view->setTextCursor(cursor);
        goTo(QStringLiteral("0"));
        QCOMPARE(f_->view->textCursor().position(), zapis::WrappedLineStart(text, 1));
        QCOMPARE(f_->view->TextBytes(), words + "\r\nkoniec");
    }
};

QTEST_MAIN(TestFindInFrame)
#include "tst_find_in_frame.moc"
