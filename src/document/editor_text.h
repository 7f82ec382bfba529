#pragma once
// The editor text adapter. Files and the evaluation hold Windows-1250 bytes
// with CR LF line breaks; the editor widget holds Unicode with paragraph
// breaks. Positions and lengths that the program reasons about count a line
// break as two characters, as the bytes do; "line" means a line as wrapped on
// screen.
//
// The conversion is lossless for every byte string: CR LF becomes a paragraph
// break, and a CR or LF that is not part of a CR LF pair becomes a private-use
// character, so that it neither breaks the line nor changes on the way back.

#include <QString>

#include <string>
#include <string_view>

class QTextCursor;
class QTextDocument;

namespace zapis {

// The most characters the student can bring into the editor, a line break
// counting as two.
inline constexpr int kEditorTextLimit = 14400;

// Bytes to editor text and back.
QString EditorTextFromBytes(std::string_view bytes);
std::string EditorBytesFromText(const QString& editorText);

// The editor's text as bytes.
std::string EditorBytes(const QTextDocument& document);

// Text from outside (keys, input method, clipboard, drop) as the editor holds
// it: any line break (CR LF, CR, LF, line or paragraph separator) becomes a
// paragraph break, and a character the code page lacks becomes '?'.
QString EditorTextFromInput(const QString& input);

// Lengths with a line break counted as two.
int EditorLength(const QTextDocument& document);
int EditorLength(const QString& editorText);
int SelectionLength(const QTextCursor& cursor);

// The longest start of `editorText` whose length fits into `room`; a line
// break that no longer fits is dropped with everything after it.
QString FitEditorText(const QString& editorText, int room);

// What `cursor` may insert in place of its selection without the editor
// holding more than `limit` characters.
int RoomForInsert(const QTextCursor& cursor, int limit = kEditorTextLimit);

// Widget positions and byte positions (a line break counting two).
int BytePosition(const QTextDocument& document, int widgetPosition);
int WidgetPosition(const QTextDocument& document, int bytePosition);

// The zero-based wrapped line that holds `widgetPosition`, and the widget
// position where a wrapped line starts (-1 beyond the last line).
int WrappedLineOf(const QTextDocument& document, int widgetPosition);
int WrappedLineStart(const QTextDocument& document, int line);
int WrappedLineCount(const QTextDocument& document);

} // namespace zapis
