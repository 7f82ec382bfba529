#include "view/changed_lines_repaint.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace zapis {

ChangedLinesRepaint::ChangedLinesRepaint(QPlainTextEdit& editor, BlockRect blockRect)
    : QObject(&editor), editor_(editor), blockRect_(std::move(blockRect)) {
    QTextDocument* document = editor.document();
    // The document announces an edit before its layout takes it in.
    connect(document, &QTextDocument::contentsChange, this, &ChangedLinesRepaint::RememberLines);
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    disconnect(layout, &QAbstractTextDocumentLayout::updateBlock, nullptr, nullptr);
    connect(layout, &QAbstractTextDocumentLayout::updateBlock, this,
            &ChangedLinesRepaint::RepaintChangedLines);
}

std::vector<ChangedLinesRepaint::Line> ChangedLinesRepaint::LinesOf(const QTextBlock& block) {
    std::vector<Line> lines;
    const QTextLayout* layout = block.layout();
    if (!layout) {
        return lines;
    }
    lines.reserve(static_cast<std::size_t>(layout->lineCount()));
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        lines.push_back({line.textStart(), line.textStart() + line.textLength()});
    }
    return lines;
}

void ChangedLinesRepaint::RememberLines(int from, int removed, int added) {
    const QTextBlock block = editor_.document()->findBlock(from);
    linesBefore_ = LinesOf(block);
    blockNumber_ = block.isValid() && !linesBefore_.empty() ? block.blockNumber() : -1;
    editStart_ = from - block.position();
    editRemoved_ = removed;
    editAdded_ = added;
}

void ChangedLinesRepaint::RepaintChangedLines(const QTextBlock& block) {
    const QRectF blockArea = blockRect_(block);
    const QRectF rect = block.blockNumber() == blockNumber_ ? ChangedLinesRect(block, blockArea) : blockArea;
    blockNumber_ = -1;
    linesBefore_.clear();
    if (rect.isEmpty()) {
        return;
    }
    // Whole rows: a line may have become shorter than it was.
    const QRect viewport = editor_.viewport()->rect();
    const QRect area = rect.toAlignedRect().adjusted(0, -1, 0, 1);
    editor_.viewport()->update(QRect(viewport.left(), area.top(), viewport.width(), area.height()));
}

// A line is unchanged when it lies wholly before the edit with the same ends,
// or wholly after it with both ends moved by what the edit added; every other
// line is in the returned rectangle. Lines keep their heights here, so an
// unchanged line also kept its place.
QRectF ChangedLinesRepaint::ChangedLinesRect(const QTextBlock& block, const QRectF& blockArea) const {
    const std::vector<Line> lines = LinesOf(block);
    if (lines.size() != linesBefore_.size()) {
        return blockArea;
    }
    const int shift = editAdded_ - editRemoved_;
    const int editEnd = editStart_ + editAdded_;
    const QTextLayout* layout = block.layout();
    QRectF changed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& now = lines[i];
        const Line& before = linesBefore_[i];
        const bool sameBefore = now.end <= editStart_ && now.start == before.start && now.end == before.end;
        const bool sameAfter =
            now.start >= editEnd && now.start == before.start + shift && now.end == before.end + shift;
        if (sameBefore || sameAfter) {
            continue;
        }
        const QRectF line = layout->lineAt(static_cast<int>(i)).rect();
        changed |= QRectF(blockArea.left(), blockArea.top() + line.top(), blockArea.width(), line.height());
    }
    return changed;
}

} // namespace zapis
