#pragma once
// An edit that leaves a block as high as it was makes the editor repaint the
// whole block: in a long paragraph that is most of the window for each key.
// This takes the place of that repaint and covers only the lines whose text
// or breaks changed (normally the line being typed).

#include <QObject>
#include <QRectF>

#include <functional>
#include <vector>

class QPlainTextEdit;
class QTextBlock;

namespace zapis {

class ChangedLinesRepaint final : public QObject {
  public:
    // `blockRect` gives a block's rectangle in the viewport's coordinates.
    using BlockRect = std::function<QRectF(const QTextBlock&)>;

    ChangedLinesRepaint(QPlainTextEdit& editor, BlockRect blockRect);

  private:
    struct Line {
        int start = 0;
        int end = 0; // past the line's last character, its trailing spaces included
    };

    // Before the new layout: the block's lines as they were.
    void RememberLines(int from, int removed, int added);
    // After the new layout of a block whose height stayed.
    void RepaintChangedLines(const QTextBlock& block);
    // `blockArea`: the block's rectangle in the viewport.
    QRectF ChangedLinesRect(const QTextBlock& block, const QRectF& blockArea) const;

    static std::vector<Line> LinesOf(const QTextBlock& block);

    QPlainTextEdit& editor_;
    BlockRect blockRect_;
    // The edit being laid out: where in its block and by how much.
    int blockNumber_ = -1;
    int editStart_ = 0;
    int editRemoved_ = 0;
    int editAdded_ = 0;
    std::vector<Line> linesBefore_;
};

} // namespace zapis
