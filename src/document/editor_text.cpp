/*
 * Converts between the Windows-1250 bytes of files and the Unicode text of the editor widget, and
 * maps lengths and positions between the two. In bytes a line break is CR LF, two units. In the
 * widget it is one paragraph separator, or one block boundary. EditorTextFromBytes and
 * EditorBytesFromText are inverse passes. The length, fitting and room functions count each break
 * as two so the limit matches the saved size. BytePosition and WidgetPosition add or remove one
 * unit per preceding block. The wrapped-line functions sum laid-out lines block by block.
 */
#include "document/editor_text.h"

#include "evaluation/cp1250.h"
#include "platform/text_codec.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace zapis {
namespace {

constexpr QChar kParagraph = QChar::ParagraphSeparator;
// A lone CR becomes U+E00D and a lone LF U+E00A (base plus the control's code).
constexpr char16_t kLoneControlBase = 0xE000; // lone CR and LF live here

bool IsLineBreak(QChar c) {
    return c == kParagraph || c == QChar::LineSeparator || c == u'\n' || c == u'\r';
}

// Lines of one block as laid out at the editor's width (at least 1).
int LinesOf(const QTextDocument& document, const QTextBlock& block) {
    QTextLayout* layout = block.layout();
    // A block not yet laid out reports zero lines; asking for its bounding rect forces the layout
    // so the count is real.
    if (layout && layout->lineCount() == 0 && document.documentLayout()) {
        document.documentLayout()->blockBoundingRect(block); // lays the block out
    }
    return layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
}

} // namespace

QString EditorTextFromBytes(std::string_view bytes) {
    // One pass in place: a CR LF pair becomes one character, so what is
    // written never overtakes what is still to be read.
    QString text = FromWindows1250(bytes);
    QChar* const chars = text.data();
    const qsizetype size = text.size();
    qsizetype written = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = chars[i];
        // Only CR directly followed by LF forms a paragraph; LF CR gives two private-use
        // characters.
        if (c == u'\r' && i + 1 < size && chars[i + 1] == u'\n') {
            chars[written++] = kParagraph;
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            chars[written++] = QChar(char16_t(kLoneControlBase + c.unicode()));
        } else {
            chars[written++] = c;
        }
    }
    text.truncate(written);
    return text;
}

std::string EditorBytesFromText(const QString& editorText) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(editorText.size()) + 64);
    for (const QChar c : editorText) {
        if (c == kParagraph) {
            bytes += "\r\n";
        } else if (c == QChar(char16_t(kLoneControlBase + u'\r')) ||
                   c == QChar(char16_t(kLoneControlBase + u'\n'))) {
            // Subtracting the base restores the original CR or LF byte.
            bytes.push_back(static_cast<char>(c.unicode() - kLoneControlBase));
        } else {
            const auto byte = UnicodeToCp1250(c.unicode());
            // Characters the code page lacks are written as '?'.
            bytes.push_back(byte ? static_cast<char>(*byte) : '?');
        }
    }
    return bytes;
}

std::string EditorBytes(const QTextDocument& document) {
    return EditorBytesFromText(document.toRawText());
}

QString EditorTextFromInput(const QString& input) {
    QString out;
    out.reserve(input.size());
    // Working on code points lets a surrogate pair be looked up in the code page as one character.
    const auto codePoints = input.toUcs4();
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        if (c == u'\r' && i + 1 < codePoints.size() && codePoints[i + 1] == u'\n') {
            continue; // the LF that follows makes the break
        }
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            out.append(kParagraph);
            continue;
        }
        const auto byte = UnicodeToCp1250(c);
        // The round trip through the code page maps each accepted character to the form
        // EditorTextFromBytes would produce from its byte.
        out.append(byte ? QChar(Cp1250ToUnicode(*byte)) : QChar(u'?'));
    }
    return out;
}

int EditorLength(const QTextDocument& document) {
    // characterCount() holds one separator per block, the last one included.
    return document.characterCount() - 1 + document.blockCount() - 1;
}

int EditorLength(const QString& editorText) {
    int length = 0;
    for (const QChar c : editorText) {
        // Private-use lone CR and LF count one, as their single bytes do.
        length += IsLineBreak(c) ? 2 : 1;
    }
    return length;
}

int SelectionLength(const QTextCursor& cursor) {
    return cursor.hasSelection() ? EditorLength(cursor.selectedText()) : 0;
}

QString FitEditorText(const QString& editorText, int room) {
    int used = 0;
    for (qsizetype i = 0; i < editorText.size(); ++i) {
        const int cost = IsLineBreak(editorText[i]) ? 2 : 1;
        // With room 3 and "ab", break, "c": a and b use 2, and the break would make 4, so "ab" is
        // returned.
        if (used + cost > room) {
            QString fitted = editorText.left(i);
            // Never keep half of a surrogate pair.
            if (!fitted.isEmpty() && fitted.back().isHighSurrogate()) {
                fitted.chop(1);
            }
            return fitted;
        }
        used += cost;
    }
    return editorText;
}

int RoomForInsert(const QTextCursor& cursor, int limit) {
    const QTextDocument* document = cursor.document();
    // The selection is replaced by the insert, so its length is freed.
    const int kept = (document ? EditorLength(*document) : 0) - SelectionLength(cursor);
    return std::max(0, limit - kept);
}

int BytePosition(const QTextDocument& document, int widgetPosition) {
    const int last = document.characterCount() - 1;
    widgetPosition = std::clamp(widgetPosition, 0, last);
    // Each earlier block adds one, the second byte of its CR LF: widget position 3 in "ab|cd" lies
    // in block 1 and becomes byte 4.
    return widgetPosition + document.findBlock(widgetPosition).blockNumber();
}

int WidgetPosition(const QTextDocument& document, int bytePosition) {
    bytePosition = std::max(bytePosition, 0);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int blockStart = block.position() + block.blockNumber(); // in bytes
        // block.length() includes the block separator, so the end is the widget length of the text
        // plus one.
        const int blockEnd = blockStart + block.length() - 1;          // before its CR LF
        if (bytePosition <= blockEnd || !block.next().isValid()) {
            // In the last block any larger byte position is clamped to the end of the text.
            return block.position() + std::min(std::max(bytePosition - blockStart, 0), block.length() - 1);
        }
        if (bytePosition < blockEnd + 2) {
            // For "ab" followed by a break, byte 3 (the LF) maps back to widget 2, the end of
            // "ab".
            return block.position() + block.length() - 1; // inside the CR LF: end of the line
        }
    }
    return 0;
}

int WrappedLineOf(const QTextDocument& document, int widgetPosition) {
    const QTextBlock target =
        document.findBlock(std::clamp(widgetPosition, 0, document.characterCount() - 1));
    int line = 0;
    for (QTextBlock block = document.begin(); block.isValid() && block != target; block = block.next()) {
        line += LinesOf(document, block);
    }
    if (!target.isValid()) {
        return line;
    }
    // Called for its side effect, so the target block is laid out before asking for its line.
    LinesOf(document, target);
    const QTextLayout* layout = target.layout();
    const QTextLine textLine =
        layout ? layout->lineForTextPosition(widgetPosition - target.position()) : QTextLine();
    return line + (textLine.isValid() ? textLine.lineNumber() : 0);
}

int WrappedLineStart(const QTextDocument& document, int line) {
    if (line < 0) {
        return -1;
    }
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int lines = LinesOf(document, block);
        if (line < lines) {
            const QTextLayout* layout = block.layout();
            const QTextLine textLine =
                layout && layout->lineCount() > line ? layout->lineAt(line) : QTextLine();
            return block.position() + (textLine.isValid() ? textLine.textStart() : 0);
        }
        line -= lines;
    }
    // Reached when `line` is at or past the total count.
    return -1;
}

int WrappedLineCount(const QTextDocument& document) {
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lines += LinesOf(document, block);
    }
    return lines;
}

} // namespace zapis
