/*
 * Tests the editor-level find, replace and go-to functions on a bare QPlainTextEdit, where text is
 * set and selections are read as byte offsets and each line break counts as the two bytes CR LF.
 * Each test sets its text with SetText and builds FindSettings with Search. It then calls
 * FindNextInEditor, ReplaceSelectionInEditor, ReplaceAllInEditor or GoToLineInEditor, and checks
 * the bytes, the byte selection or the caret. init makes a new, shown editor for every test, and
 * cleanup deletes it.
 */
#include "dialogs/find_settings.h"
#include "document/editor_text.h"
#include "exercise/find_in_editor.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <string>

namespace {

// The text limit, in bytes, passed to every replace call.
constexpr int kLimit = 14400;

std::string Bytes(const QPlainTextEdit& editor) {
    return zapis::EditorBytes(*editor.document());
}

zapis::FindSettings Search(const char* find, const char* replacement = "", bool down = true) {
    zapis::FindSettings settings;
    settings.SetFindText(find);
    settings.SetReplaceText(replacement);
    settings.SetSearchDown(down);
    return settings;
}

} // namespace

class TestFindInEditor : public QObject {
    Q_OBJECT

  private:
    QPlainTextEdit* editor_ = nullptr;

    // Clearing the undo stacks makes undo() in a test take back only the replacement; the caret
    // starts at byte 0.
    void SetText(const std::string& bytes) {
        editor_->setPlainText(zapis::EditorTextFromBytes(bytes));
        editor_->document()->clearUndoRedoStacks();
        zapis::SelectEditorBytes(*editor_, {0, 0});
    }

  private Q_SLOTS:
    void init() {
        editor_ = new QPlainTextEdit;
        editor_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        editor_->resize(400, 300);
        editor_->show();
    }

    void cleanup() { delete editor_; }

    void findSelectsAcrossLineBreaks() {
        SetText("ab\r\nab");
        const zapis::FindSettings settings = Search("ab");
        QVERIFY(zapis::FindNextInEditor(*editor_, settings));
        QCOMPARE(editor_->textCursor().selectedText(), QStringLiteral("ab"));
        QVERIFY(zapis::FindNextInEditor(*editor_, settings));
        QCOMPARE(editor_->textCursor().selectionStart(), 3); // the widget holds one break character
        // Bytes 4 to 6: the two break bytes shift the widget's position 3 by one.
        QCOMPARE(zapis::EditorSelection(*editor_), (zapis::TextRange{4, 6}));
        // When there is no further match the call returns false and keeps the last selection.
        QVERIFY(!zapis::FindNextInEditor(*editor_, settings));
        QCOMPARE(zapis::EditorSelection(*editor_), (zapis::TextRange{4, 6}));
    }

    void upFromTheStartFindsNothing() {
        SetText("ab ab");
        QVERIFY(!zapis::FindNextInEditor(*editor_, Search("ab", "", false)));
        QCOMPARE(zapis::EditorSelection(*editor_), (zapis::TextRange{0, 0}));
    }

    void replaceSelectionReplacesAndSelectsTheNext() {
        SetText("a\r\nb a");
        const zapis::FindSettings settings = Search("a", "aa");
        // With nothing selected, the first call only selects the first a; the second call replaces
        // it.
        auto outcome = zapis::ReplaceSelectionInEditor(*editor_, settings, kLimit);
        QVERIFY(!outcome.edited); // only found
        QCOMPARE(zapis::EditorSelection(*editor_), (zapis::TextRange{0, 1}));
        outcome = zapis::ReplaceSelectionInEditor(*editor_, settings, kLimit);
        QVERIFY(outcome.edited);
        QCOMPARE(Bytes(*editor_), std::string("aa\r\nb a"));
        // In aa CR LF b a, the next a is at bytes 6 to 7.
        QCOMPARE(zapis::EditorSelection(*editor_), (zapis::TextRange{6, 7}));
    }

    void replaceSelectionKeepsTheLimit() {
        SetText(std::string(kLimit - 1, 'x') + "a");
        const zapis::FindSettings settings = Search("a", "aaa");
        zapis::SelectEditorBytes(*editor_, {kLimit - 1, kLimit});
        // Replacing the last a of a text already at the limit by aaa would give 14402 bytes, so
        // nothing is edited, and the outcome is not reported as not found either.
        const auto outcome = zapis::ReplaceSelectionInEditor(*editor_, settings, kLimit);
        QVERIFY(!outcome.edited);
        QVERIFY(!outcome.notFound);
        QCOMPARE(static_cast<int>(Bytes(*editor_).size()), kLimit);
    }

    void replaceAllIsOneEditAndLeavesTheCaretAtTheStart() {
        const std::string text = "a b\r\nx a\r\na";
        SetText(text);
        zapis::SelectEditorBytes(*editor_, {5, 5});
        // The caret at byte 5 and the upward direction do not narrow replace all: every a is
        // replaced, the caret goes to 0 and one undo restores the text.
        const auto outcome = zapis::ReplaceAllInEditor(*editor_, Search("a", "aa", false), kLimit);
        QVERIFY(outcome.edited);
        QCOMPARE(Bytes(*editor_), std::string("aa b\r\nx aa\r\naa"));
        QCOMPARE(zapis::EditorSelection(*editor_), (zapis::TextRange{0, 0}));
        editor_->undo();
        QCOMPARE(Bytes(*editor_), text);
    }

    void replaceAllWithNothingFoundTellsIt() {
        SetText("xyz");
        const auto outcome = zapis::ReplaceAllInEditor(*editor_, Search("a", "b"), kLimit);
        QVERIFY(!outcome.edited);
        QVERIFY(outcome.notFound);
        QCOMPARE(Bytes(*editor_), std::string("xyz"));
    }

    void replaceAllOfLineBreakNeighbours() {
        SetText("a\r\na");
        QVERIFY(zapis::ReplaceAllInEditor(*editor_, Search("a", ""), kLimit).edited);
        // Emptying both lines keeps the break between them, so two blocks remain.
        QCOMPARE(Bytes(*editor_), std::string("\r\n"));
        QCOMPARE(editor_->document()->blockCount(), 2);
    }

    void goToCountsWrappedLines() {
        // The first paragraph wraps into several lines in a narrow editor.
        SetText(std::string(200, 'w').replace(20, 1, " ").replace(60, 1, " ").replace(120, 1, " ") +
                "\r\nend");
        // The editor is narrowed after the text is set, and processEvents lets the layout rewrap
        // before lines are counted.
        editor_->resize(120, 300);
        QCoreApplication::processEvents();
        const QTextDocument& document = *editor_->document();
        const int lines = zapis::WrappedLineCount(document);
        QVERIFY(lines > 2);

        QVERIFY(zapis::GoToLineInEditor(*editor_, 2));
        QCOMPARE(editor_->textCursor().position(), zapis::WrappedLineStart(document, 1));
        QVERIFY(editor_->textCursor().position() > 0);
        QVERIFY(editor_->textCursor().blockNumber() == 0); // still the first paragraph

        QVERIFY(zapis::GoToLineInEditor(*editor_, lines));
        QCOMPARE(editor_->textCursor().block().text(), QStringLiteral("end"));

        const int before = editor_->textCursor().position() + 2;
        QTextCursor cursor = editor_->textCursor();
        cursor.setPosition(before);
        editor_->setTextCursor(cursor);
        QVERIFY(zapis::GoToLineInEditor(*editor_, 0)); // the start of the caret's line
        QCOMPARE(editor_->textCursor().position(), before - 2);

        // Lines past the last one, up to the largest int, fail and leave the caret where it was.
        QVERIFY(!zapis::GoToLineInEditor(*editor_, lines + 1));
        QVERIFY(!zapis::GoToLineInEditor(*editor_, 2147483647));
        QCOMPARE(editor_->textCursor().position(), before - 2);
    }
};

QTEST_MAIN(TestFindInEditor)
#include "tst_find_in_editor.moc"
