// The editor's repaint after an edit within one block: only the lines whose
// text or breaks changed are painted again, and what the window then shows is
// what a full repaint shows.

#include "view/changed_lines_repaint.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>

namespace {

// An editor with the view's repaint of changed lines.
class LinesEditor final : public QPlainTextEdit {
  public:
    LinesEditor() {
        QFont font(QStringLiteral("Liberation Mono"));
        font.setPixelSize(16);
        setFont(font);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        new zapis::ChangedLinesRepaint(*this, [this](const QTextBlock& block) {
            return blockBoundingGeometry(block).translated(contentOffset());
        });
    }
};

// The painted area of a widget, over all its paint events.
class PaintedArea final : public QObject {
  public:
    explicit PaintedArea(QWidget& widget) { widget.installEventFilter(this); }
    QRegion area;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            area |= static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// Words of one length, so that a line's break moves by whole words; the
// last line has room for the words the edits push down.
QString Paragraph(int words) {
    QString text;
    for (int word = 0; word < words; ++word) {
        text += QStringLiteral("slovo ");
    }
    return text;
}

QImage ShownViewport(const LinesEditor& editor) {
    const QWidget* viewport = editor.viewport();
    const QPoint origin = viewport->mapTo(editor.window(), QPoint(0, 0));
    QScreen* screen = editor.window()->windowHandle()->screen();
    return screen
        ->grabWindow(editor.window()->winId(), origin.x(), origin.y(), viewport->width(), viewport->height())
        .toImage();
}

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestChangedLines : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        editor_ = std::make_unique<LinesEditor>();
        editor_->resize(420, 600);
        editor_->setPlainText(Paragraph(100));
        editor_->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor_.get()));
        Settle();
    }
    void cleanup() { editor_.reset(); }

    void typingAtTheEndOfAParagraphPaintsItsLastLine() {
        editor_->setPlainText(Paragraph(400));
        QTextCursor cursor = editor_->textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("x")); // the last line is on screen now
        editor_->setTextCursor(cursor);
        editor_->ensureCursorVisible();
        Settle();
        const QTextBlock block = editor_->document()->firstBlock();
        QVERIFY(block.layout()->lineCount() > 20);

        PaintedArea painted(*editor_->viewport());
        QTest::keyClick(editor_.get(), Qt::Key_A);
        Settle();
        const int lineHeight = QFontMetrics(editor_->font()).lineSpacing();
        QVERIFY(!painted.area.isEmpty());
        QVERIFY2(painted.area.boundingRect().height() <= 2 * lineHeight + 4,
                 qPrintable(
                     QStringLiteral("painted %1 px for one key").arg(painted.area.boundingRect().height())));
    }

    void theWindowShowsWhatAFullRepaintShows_data() {
        using Edit = std::function<void(QTextCursor&)>;
        QTest::addColumn<Edit>("edit");
        const auto lineStart = [](const QTextCursor& cursor, int line) {
            return cursor.block().layout()->lineAt(line).textStart();
        };
        QTest::newRow("two letters in the second line push a word down on each line after it")
            << Edit([lineStart](QTextCursor& c) {
                   c.setPosition(lineStart(c, 1) + 2);
                   c.insertText(QStringLiteral("xy"));
               });
        QTest::newRow("a word taken from the first line pulls a word up on each line after it")
            << Edit([](QTextCursor& c) {
                   c.setPosition(6);
                   c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 6);
                   c.removeSelectedText();
               });
        QTest::newRow("a letter at the end") << Edit([](QTextCursor& c) {
            c.movePosition(QTextCursor::End);
            c.insertText(QStringLiteral("z"));
        });
        QTest::newRow("the break before the third line deleted") << Edit([lineStart](QTextCursor& c) {
            c.setPosition(lineStart(c, 2));
            c.deletePreviousChar();
        });
        QTest::newRow("a selection replaced by as many letters") << Edit([](QTextCursor& c) {
            c.setPosition(100);
            c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 5);
            c.insertText(QStringLiteral("ABCDE"));
        });
    }

    // Each edit keeps the paragraph's number of lines: the editor then repaints
    // no more than the changed lines.
    void theWindowShowsWhatAFullRepaintShows() {
        QFETCH(std::function<void(QTextCursor&)>, edit);
        const QTextBlock block = editor_->document()->firstBlock();
        const int lines = block.layout()->lineCount();
        QVERIFY(lines > 10);
        QTextCursor cursor(editor_->document());
        edit(cursor);
        Settle();
        QCOMPARE(block.layout()->lineCount(), lines);
        const QImage afterEdit = ShownViewport(*editor_);
        QVERIFY(!afterEdit.isNull());

        editor_->viewport()->repaint();
        Settle();
        QCOMPARE(afterEdit, ShownViewport(*editor_));
    }

  private:
    std::unique_ptr<LinesEditor> editor_;
};

QTEST_MAIN(TestChangedLines)
#include "tst_changed_lines.moc"
