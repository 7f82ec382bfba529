// Cut, copy and paste in the view: the origin of pasted text on every paste
// path, the categories and the read-only text, and the typing limit on every
// way text comes in, a line break counting two.

#include "typing_test_support.h"

#include "document/editor_text.h"
#include "evaluation/clock.h"
#include "platform/text_codec.h"
#include "view/view_mime_data.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fstream>
#include <memory>

using zapis::testing::PressEnter;
using zapis::testing::SendKey;
using zapis::testing::TypeText;
using zapis::testing::ViewWithSeams;

namespace {

// Sets plain text through the system clipboard rather than through the view's copy, so the tests
// treat it as text from outside the view.
void SetForeignClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

// Moves the caret past the text so a paste appends: after selectAll and a copy of "abc", a paste
// without this would replace the selection instead of giving "abcabc".
void CaretToEnd(QPlainTextEdit& view) {
    view.moveCursor(QTextCursor::End);
}

// Drops `data` at the caret.
void DropInto(CZapisEditorView& view, const QMimeData& data) {
    // The drag is sent as enter, move and drop, the order a real drag delivers them, all at the
    // centre of the caret's rectangle so the text lands where the caret is.
    const QPoint end = view.cursorRect(view.textCursor()).center();
    QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &enter);
    QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
}

// Pastes the clipboard into the view the way `path` names.
void PasteBy(const QString& path, CZapisEditorView& view) {
    if (path == QStringLiteral("keys")) {
        SendKey(&view, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    } else if (path == QStringLiteral("shift insert")) {
        SendKey(&view, Qt::Key_Insert, {}, Qt::ShiftModifier);
    } else if (path == QStringLiteral("command")) {
        view.OnEditPaste();
    } else if (path == QStringLiteral("context menu")) {
        // The caller owns the menu that createStandardContextMenu returns, so the unique_ptr
        // deletes it once the paste action has been triggered.
        std::unique_ptr<QMenu> menu(view.createStandardContextMenu());
        QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        // A failing QVERIFY here ends only this helper, and the paste is then not triggered.
        QVERIFY(paste);
        QVERIFY(paste->isEnabled());
        paste->trigger();
    } else if (path == QStringLiteral("drop")) {
        DropInto(view, *QGuiApplication::clipboard()->mimeData());
    } else if (path == QStringLiteral("middle button")) {
        // The selection holds what the clipboard holds, every format of it,
        // put there by the same owner.
        const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
        // Data from the view's own copy is rebuilt as ViewMimeData for the same view and anything
        // else as plain QMimeData, so the selection carries the clipboard's owner as well as its
        // formats.
        QMimeData* selection =
            ViewMimeData::IsFrom(clipboard, &view) ? new ViewMimeData(&view) : new QMimeData;
        for (const QString& format : clipboard->formats()) {
            selection->setData(format, clipboard->data(format));
        }
        // The clipboard takes ownership of `selection`, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(selection, QClipboard::Selection);
        QTest::mouseClick(view.viewport(), Qt::MiddleButton, {}, view.cursorRect(view.textCursor()).center());
    }
}

// The middle button pastes the selection clipboard, which not every
// platform has (the offscreen one has none).
bool PathAvailable(const QString& path) {
    return path != QStringLiteral("middle button") || QGuiApplication::clipboard()->supportsSelection();
}

// The six paste paths, shared by the data functions of every test that tries each of them.
const QStringList kPastePaths{QStringLiteral("keys"),    QStringLiteral("shift insert"),
                              QStringLiteral("command"), QStringLiteral("context menu"),
                              QStringLiteral("drop"),    QStringLiteral("middle button")};

} // namespace

// Each test starts from an empty view in a fresh fixture; the paste tests run once per path and
// skip the middle button where there is no selection clipboard.
class ClipboardTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Test mode makes QStandardPaths lookups during the tests resolve to test locations instead of
    // the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        // Each test gets a fresh view and session, and the fake clock is registered before the
        // view is shown.
        fixture_ = std::make_unique<ViewWithSeams>();
        fixture_->services.Use(clock_);
        fixture_->view.show();
    }
    void cleanup() { fixture_.reset(); }

    void ownTextPastedIsOwn_data() { PastePathRows(); }
    void ownTextPastedIsOwn() {
        QFETCH(QString, path);
        if (!PathAvailable(path)) {
            QSKIP("no selection clipboard on this platform");
        }
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("abc"));
        f.view.selectAll();
        f.view.OnEditCopy();
        CaretToEnd(f.view);
        PasteBy(path, f.view);
        // The copied "abc" is appended once, and its origin is own text on every path.
        QCOMPARE(f.view.GetPasteOrigin(), PasteOrigin::ownText);
        QCOMPARE(f.view.TextBytes(), std::string("abcabc"));
    }

    void foreignTextPastedIsForeign_data() { PastePathRows(); }
    void foreignTextPastedIsForeign() {
        QFETCH(QString, path);
        if (!PathAvailable(path)) {
            QSKIP("no selection clipboard on this platform");
        }
        auto& f = *fixture_;
        SetForeignClipboard(QStringLiteral("ľud\nx"));
        PasteBy(path, f.view);
        QCOMPARE(f.view.GetPasteOrigin(), PasteOrigin::foreignText);
        // The pasted line feed is stored as CR LF in Windows-1250 bytes, so "ľud\nx" becomes the
        // encoded "ľud\r\nx".
        QCOMPARE(f.view.TextBytes(), zapis::ToWindows1250(QStringLiteral("ľud\r\nx")));
        // A paste starts the typing like a key.
        QCOMPARE(f.session.GetTypingState(), TypingState::tsTyping);
        QCOMPARE(f.host.timerStarts, 1);
    }

    // Another program can read and copy whatever the clipboard carries; text
    // it puts there with the formats the view's own copy had (the view's
    // process id and address included) is still foreign, and so is text
    // copied from another editor of this program.
    void copiesOfTheViewsClipboardAreForeign_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("forged_formats") << QStringLiteral("forged");
        QTest::newRow("other_widget") << QStringLiteral("other widget");
    }
    void copiesOfTheViewsClipboardAreForeign() {
        QFETCH(QString, source);
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("etalon"));
        f.view.selectAll();
        f.view.OnEditCopy();
        // The clipboard's data after the view's own copy; the forged row copies its formats below.
        const QMimeData* own = QGuiApplication::clipboard()->mimeData();
        if (source == QStringLiteral("forged")) {
            auto* forged = new QMimeData;
            for (const QString& format : own->formats()) {
                forged->setData(format, own->data(format));
            }
            // The forged copy adds the owner format with this process id and the view's address in
            // hex, so the test expects the origin check not to rest on these formats alone.
            forged->setData(QStringLiteral("application/x-zapiseditor-owner"),
                            QByteArray::number(QCoreApplication::applicationPid()) + ':' +
                                QByteArray::number(reinterpret_cast<quintptr>(&f.view), 16));
            QGuiApplication::clipboard()->setMimeData(forged);
        } else {
            // A plain QPlainTextEdit in the same process copies the same text, which must also
            // count as foreign.
            QPlainTextEdit other;
            other.setPlainText(QStringLiteral("etalon"));
            other.selectAll();
            other.copy();
        }
        CaretToEnd(f.view);
        f.view.OnEditPaste();
        QCOMPARE(f.view.GetPasteOrigin(), PasteOrigin::foreignText);
    }

    // What the view put in the mouse selection or a drag during one exercise
    // is no longer its own text in the next one; in the same exercise it is.
    void ownTextOfAnEarlierExerciseIsForeign_data() {
        QTest::addColumn<bool>("newExercise");
        QTest::addColumn<PasteOrigin>("origin");
        QTest::newRow("same_exercise") << false << PasteOrigin::ownText;
        QTest::newRow("next_exercise") << true << PasteOrigin::foreignText;
    }
    void ownTextOfAnEarlierExerciseIsForeign() {
        QFETCH(bool, newExercise);
        QFETCH(PasteOrigin, origin);
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("etalon"));
        // Built before a new document opens, so in the next_exercise row it belongs to the earlier
        // exercise; the drop then lands in an empty text and leaves only "etalon".
        ViewMimeData earlier(&f.view);
        earlier.setText(QStringLiteral("etalon"));
        if (newExercise) {
            f.doc.OpenDocumentFile(QString());
        }
        CaretToEnd(f.view);
        DropInto(f.view, earlier);
        QCOMPARE(f.view.TextBytes(), newExercise ? std::string("etalon") : std::string("etalonetalon"));
        QCOMPARE(f.view.GetPasteOrigin(), origin);
    }

    void foreignOriginSticks() {
        auto& f = *fixture_;
        SetForeignClipboard(QStringLiteral("x"));
        // Copying text that came in as foreign and pasting it back keeps the origin foreign, since
        // the copy does not make it own text.
        f.view.OnEditPaste();
        f.view.selectAll();
        f.view.OnEditCopy();
        CaretToEnd(f.view);
        f.view.OnEditPaste();
        QCOMPARE(f.view.GetPasteOrigin(), PasteOrigin::foreignText);
    }

    void cutTextIsOwnAndStartsTyping() {
        auto& f = *fixture_;
        f.view.SetTextBytes("abc");
        f.view.selectAll();
        // Cut empties the text and counts as typing, and the cut text pastes back as own.
        f.view.OnEditCut();
        QCOMPARE(f.view.TextBytes(), std::string());
        QCOMPARE(f.session.GetTypingState(), TypingState::tsTyping);
        f.view.OnEditPaste();
        QCOMPARE(f.view.GetPasteOrigin(), PasteOrigin::ownText);
        QCOMPARE(f.view.TextBytes(), std::string("abc"));
    }

    void originIsResetByNewAndOpen() {
        auto& f = *fixture_;
        SetForeignClipboard(QStringLiteral("x"));
        f.view.OnEditPaste();
        // Opening an empty document resets the origin to nothing, and the file opened below resets
        // it the same way.
        f.doc.OpenDocumentFile(QString());
        QCOMPARE(f.view.GetPasteOrigin(), PasteOrigin::nothing);

        f.view.OnEditPaste(); // the clipboard was emptied by the view: its own
        QCOMPARE(f.view.GetPasteOrigin(), PasteOrigin::ownText);
        SetForeignClipboard(QStringLiteral("x"));
        f.view.OnEditPaste();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.txt"));
        // The temporary stream is flushed and closed at the end of this statement, before the
        // document opens the file.
        std::ofstream(path.toStdString()) << "text";
        QVERIFY(f.doc.OpenDocumentFile(path));
        QCOMPARE(f.view.GetPasteOrigin(), PasteOrigin::nothing);
    }

    void otherCategoriesIgnoreClipboardCommands_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("Etalón") << 0 << false;
        QTest::newRow("Výsledok") << 2 << false;
        QTest::newRow("Etalón, read-only") << 0 << true;
        QTest::newRow("Výsledok, read-only") << 2 << true;
    }
    void otherCategoriesIgnoreClipboardCommands() {
        QFETCH(int, category);
        QFETCH(bool, readOnly);
        auto& f = *fixture_;
        f.view.SetTextBytes("abc");
        f.view.setReadOnly(readOnly);
        f.view.selectAll();
        // Categories 0 and 2 take none of the clipboard commands, writable or read-only: the text,
        // the clipboard's "x" and the origin stay unchanged, and no dialog is asked.
        f.host.category = category;
        SetForeignClipboard(QStringLiteral("x"));
        f.view.OnEditCut();
        f.view.OnEditCopy();
        f.view.OnEditPaste();
        QCOMPARE(f.view.TextBytes(), std::string("abc"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x"));
        QCOMPARE(f.view.GetPasteOrigin(), PasteOrigin::nothing);
        QVERIFY(f.dialogs.asked.isEmpty());
    }

    void readOnlyTextShowsTheNotice_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("cut") << QStringLiteral("cut");
        QTest::newRow("copy") << QStringLiteral("copy");
        QTest::newRow("paste") << QStringLiteral("paste");
    }
    void readOnlyTextShowsTheNotice() {
        QFETCH(QString, command);
        auto& f = *fixture_;
        f.view.SetTextBytes("abc");
        f.view.setReadOnly(true);
        f.view.selectAll();
        SetForeignClipboard(QStringLiteral("x"));
        QString noticeText;
        // Reads the label named "notice" when the dialog is asked, so its text can be checked
        // after the command returns.
        f.dialogs.onAsk = [&noticeText](QDialog& dialog) {
            noticeText = dialog.findChild<QLabel*>(QStringLiteral("notice"))->text();
        };
        if (command == QStringLiteral("cut")) {
            f.view.OnEditCut();
        } else if (command == QStringLiteral("copy")) {
            f.view.OnEditCopy();
        } else {
            f.view.OnEditPaste();
        }
        QCOMPARE(f.dialogs.asked, QStringList{QStringLiteral("CReadOnly")});
        QCOMPARE(f.dialogs.titles, QStringList{QStringLiteral("ZapisEditor")});
        QCOMPARE(noticeText, QStringLiteral("Dokument nie je možné meniť!"));
        QCOMPARE(f.view.TextBytes(), std::string("abc"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x"));
        QCOMPARE(f.view.GetPasteOrigin(), PasteOrigin::nothing);
    }

    // Every way in stops at the limit, a line break counting two: here the
    // break after "c" no longer fits.
    void limitOnEveryInputPath_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("keys") << QStringLiteral("typing");
        QTest::newRow("input method") << QStringLiteral("input method");
        // The paste rows read the text through the clipboard, while the first three paths insert
        // it directly.
        QTest::newRow("replace") << QStringLiteral("replace");
        for (const QString& path : kPastePaths) {
            QTest::newRow(qPrintable(QStringLiteral("paste by ") + path)) << path;
        }
    }
    void limitOnEveryInputPath() {
        QFETCH(QString, path);
        if (!PathAvailable(path)) {
            QSKIP("no selection clipboard on this platform");
        }
        auto& f = *fixture_;
        // Worked limit: the text starts 4 below the limit; "b" takes 1, the break 2 and "c" 1,
        // which reaches the limit exactly, so the second break, which needs 2, is dropped together
        // with "d".
        const std::string start(zapis::kEditorTextLimit - 4, 'a');
        f.view.SetTextBytes(start);
        CaretToEnd(f.view);
        const QString incoming = QStringLiteral("b\nc\nd");
        if (path == QStringLiteral("typing")) {
            TypeText(&f.view, incoming);
        } else if (path == QStringLiteral("input method")) {
            QInputMethodEvent commit;
            commit.setCommitString(incoming);
            QApplication::sendEvent(&f.view, &commit);
        } else if (path == QStringLiteral("replace")) {
            // The replace path inserts through InsertWithinLimit directly, after converting the
            // input with EditorTextFromInput.
            f.view.InsertWithinLimit(zapis::EditorTextFromInput(incoming));
        } else {
            SetForeignClipboard(incoming);
            PasteBy(path, f.view);
        }
        QCOMPARE(f.view.TextBytes(), start + "b\r\nc");
        QCOMPARE(zapis::EditorLength(*f.view.document()), zapis::kEditorTextLimit);
    }

    void droppedFilesAreNotText() {
        auto& f = *fixture_;
        QMimeData files;
        // Dropped file URLs, even with a text form, insert nothing and leave the origin at
        // nothing.
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/etalon.txt"))});
        files.setText(QStringLiteral("/tmp/etalon.txt"));
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.view.viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.view.viewport(), &drop);
        QCOMPARE(f.view.TextBytes(), std::string());
        QCOMPARE(f.view.GetPasteOrigin(), PasteOrigin::nothing);
    }

    void selectionMakesRoom() {
        auto& f = *fixture_;
        f.view.SetTextBytes(std::string(zapis::kEditorTextLimit, 'a'));
        // At the limit a typed letter is refused.
        TypeText(&f.view, QStringLiteral("b"));
        QCOMPARE(f.view.TextBytes().find('b'), std::string::npos);
        QTextCursor cursor = f.view.textCursor();
        cursor.setPosition(0);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        f.view.setTextCursor(cursor);
        // Enter replaces the two selected letters with a break that counts two, so the length is
        // still exactly the limit and the text starts with CR LF and then the rest.
        PressEnter(&f.view);
        QCOMPARE(f.view.TextBytes().substr(0, 3), std::string("\r\na"));
        QCOMPARE(zapis::EditorLength(*f.view.document()), zapis::kEditorTextLimit);
    }

    void programTextIsNotCut() {
        auto& f = *fixture_;
        const std::string shown(zapis::kEditorTextLimit + 500, 'e');
        // Text the program sets goes past the limit uncut; the limit holds only for input.
        f.view.SetTextBytes(shown);
        QCOMPARE(f.view.TextBytes(), shown);
    }

  private:
    // One row per paste path, named after it.
    void PastePathRows() {
        QTest::addColumn<QString>("path");
        for (const QString& path : kPastePaths) {
            QTest::newRow(qPrintable(path)) << path;
        }
    }

    // Declared before fixture_, so the fixture is destroyed first and never outlives the clock it
    // uses.
    zapis::FakeClock clock_;
    std::unique_ptr<ViewWithSeams> fixture_;
};

QTEST_MAIN(ClipboardTest)
#include "tst_clipboard.moc"
