// The editor text adapter: bytes and editor text, lengths and positions with
// a line break counting two, fitting text into the typing limit, wrapped lines.

#include "document/editor_text.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <string>

using namespace zapis;

namespace {

// Builds the byte values 0 to 255 in order, nul, CR and LF included, so one round trip covers
// every value of a single-byte code page.
std::string AllBytes() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<char>(i));
    }
    return bytes;
}

} // namespace

class EditorTextTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The break rows mix lone CR, lone LF and CR LF in every order, so the exact round trip fails
    // if a lone byte is joined to a neighbour or turned into a pair.
    void bytesSurviveTheEditor_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("every byte") << QByteArray::fromStdString(AllBytes());
        QTest::newRow("CR LF lines") << QByteArray("ab\r\ncd\r\n\r\n");
        QTest::newRow("lone CR and LF") << QByteArray("a\rb\nc\n\rd\r");
        QTest::newRow("CR before CR LF, LF after it") << QByteArray("\r\r\n\n\r\n\r\r\n");
        QTest::newRow("Slovak letters")
            << QByteArray("\x9e\x9a\xe8\x9d\xbe\xfd\xe1\xed\xe9\xfa\xe4\xf4\xf2\xef");
        // The literal is split so the hex escape stops after a0 instead of taking the b, and the
        // length 5 keeps the bytes after the embedded nul.
        QTest::newRow("no-break space and nul") << QByteArray("a\xa0"
                                                              "b\0c",
                                                              5);
    }
    // EditorLength must also equal the byte count, so limits measured in the editor match the size
    // of the file.
    void bytesSurviveTheEditor() {
        QFETCH(QByteArray, bytes);
        QPlainTextEdit editor;
        editor.setPlainText(EditorTextFromBytes(bytes.toStdString()));
        QCOMPARE(EditorBytes(*editor.document()), bytes.toStdString());
        QCOMPARE(EditorLength(*editor.document()), int(bytes.size()));
    }

    // Only the CR LF pair starts a new block; the lone CR stays inside the second line.
    void crLfIsOneBreakOnScreen() {
        QPlainTextEdit editor;
        editor.setPlainText(EditorTextFromBytes("ab\r\ncd\ref"));
        QCOMPARE(editor.document()->blockCount(), 2);
    }

    // Each break form becomes one CR LF, and each character outside the code page becomes one '?',
    // even the one that takes two UTF-16 units.
    void inputLineBreaksAndForeignCharacters_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("LF") << QStringLiteral("a\nb") << QByteArray("a\r\nb");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QByteArray("a\r\nb");
        QTest::newRow("CR") << QStringLiteral("a\rb") << QByteArray("a\r\nb");
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QByteArray("a\r\nb");
        QTest::newRow("not in the code page") << QStringLiteral("a\u4e2d\U0001F600b") << QByteArray("a??b");
        QTest::newRow("Slovak") << QStringLiteral("ľš") << QByteArray("\xbe\x9a");
    }
    void inputLineBreaksAndForeignCharacters() {
        QFETCH(QString, input);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EditorBytesFromText(EditorTextFromInput(input)), bytes.toStdString());
    }

    // br costs two: with room 3, "ab" uses 2 and the break would make 4, so the cut falls before
    // it; room 4 fits the break but not "c".
    void fitting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("fitted");
        const QChar br = QChar::ParagraphSeparator;
        QTest::newRow("everything fits") << QStringLiteral("abc") << 3 << QStringLiteral("abc");
        QTest::newRow("cut") << QStringLiteral("abc") << 2 << QStringLiteral("ab");
        QTest::newRow("no room") << QStringLiteral("abc") << 0 << QString();
        QTest::newRow("break needs two")
            << (QStringLiteral("ab") + br + QStringLiteral("c")) << 3 << QStringLiteral("ab");
        QTest::newRow("break fits") << (QStringLiteral("ab") + br + QStringLiteral("c")) << 4
                                    << (QStringLiteral("ab") + br);
    }
    void fitting() {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(QString, fitted);
        QCOMPARE(FitEditorText(text, room), fitted);
        QVERIFY(EditorLength(FitEditorText(text, room)) <= room);
    }

    // "ab\r\ncd" has length 6, so limit 10 leaves 4; the selection "b", break, "c" is 1 + 2 + 1 =
    // 4 and is replaced by typing, giving 10 − 6 + 4 = 8.
    void roomCountsSelectionAndBreaks() {
        QPlainTextEdit editor;
        editor.setPlainText(EditorTextFromBytes("ab\r\ncd"));
        QTextCursor cursor(editor.document());
        QCOMPARE(RoomForInsert(cursor, 10), 4);
        cursor.setPosition(1);
        cursor.setPosition(4, QTextCursor::KeepAnchor); // "b", break, "c"
        QCOMPARE(SelectionLength(cursor), 4);
        QCOMPARE(RoomForInsert(cursor, 10), 8);
    }

    // A break is one widget position but two bytes: the empty line starts at widget 2 + 1 + 2 + 1
    // = 6 and at byte 2 + 2 + 2 + 2 = 8.
    void positions_data() {
        QTest::addColumn<int>("widget");
        QTest::addColumn<int>("byte");
        // "ab" CR LF "cd" CR LF CR LF "e"
        QTest::newRow("start") << 0 << 0;
        QTest::newRow("end of first line") << 2 << 2;
        QTest::newRow("second line") << 3 << 4;
        QTest::newRow("empty line") << 6 << 8;
        QTest::newRow("last line") << 7 << 10;
        QTest::newRow("end") << 8 << 11;
    }
    void positions() {
        QFETCH(int, widget);
        QFETCH(int, byte);
        QPlainTextEdit editor;
        editor.setPlainText(EditorTextFromBytes("ab\r\ncd\r\n\r\ne"));
        QCOMPARE(BytePosition(*editor.document(), widget), byte);
        QCOMPARE(WidgetPosition(*editor.document(), byte), widget);
    }

    // Byte 3 lies between the CR and the LF and maps to 2, the end of the first line.
    void positionInsideLineBreakIsTheLineEnd() {
        QPlainTextEdit editor;
        editor.setPlainText(EditorTextFromBytes("ab\r\ncd"));
        QCOMPARE(WidgetPosition(*editor.document(), 3), 2);
    }

    // The first line wraps in the narrow widget, and "end" takes one line, so one less than the
    // count is the number of wrapped lines in the first block.
    void wrappedLines() {
        QPlainTextEdit editor;
        editor.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        QFont font(QStringLiteral("Liberation Mono"));
        font.setPixelSize(12);
        editor.setFont(font);
        editor.resize(200, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QString words = QStringLiteral("word word word word word word word word word word word word");
        editor.setPlainText(EditorTextFromBytes((words + QStringLiteral("\r\nend")).toStdString()));
        const QTextDocument& document = *editor.document();
        const int firstBlockLines = WrappedLineCount(document) - 1;
        QVERIFY(firstBlockLines > 1);
        QCOMPARE(WrappedLineOf(document, 0), 0);
        // words.size() is the first block's end, on its last wrapped line; one position further,
        // past the break that counts one, is the "end" line.
        QCOMPARE(WrappedLineOf(document, words.size()), firstBlockLines - 1);
        QCOMPARE(WrappedLineOf(document, words.size() + 1), firstBlockLines);
        QCOMPARE(WrappedLineStart(document, firstBlockLines), int(words.size()) + 1);
        QVERIFY(WrappedLineStart(document, 1) > 0);
        QCOMPARE(WrappedLineOf(document, WrappedLineStart(document, 1)), 1);
        // An index past the last wrapped line gives -1.
        QCOMPARE(WrappedLineStart(document, firstBlockLines + 1), -1);
    }
};

QTEST_MAIN(EditorTextTest)
#include "tst_editor_text.moc"
