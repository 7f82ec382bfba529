// How the text-work help sheets look at the scale the test runs with (ctest
// runs it at 1 and at 1.5): the pictures drawn at the screen's own pixels,
// key combinations kept on one line, and the keys of a picture apart from
// its colour legend.

#include "dialogs/help_sheets.h"
#include "dialogs/modeless_sheet.h"
#include "support/sheet_driver.h"

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>

using zapis::testing::Tabs;

namespace {

// The picture of a help page: its name and where it lies in the page's
// text browser, in the viewport's pixels.
struct PlacedPicture {
    QString name;
    QRectF rect;
};

PlacedPicture PictureOf(const QTextBrowser& text) {
    QTextDocument* document = text.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextImageFormat image = fragment.fragment().charFormat().toImageFormat();
            if (!image.isValid()) {
                continue;
            }
            const int inBlock = fragment.fragment().position() - block.position();
            const QTextLine line = block.layout()->lineForTextPosition(inBlock);
            const QPointF blockTop = document->documentLayout()->blockBoundingRect(block).topLeft();
            // The picture is alone in its line, whose bottom is the picture's.
            const QPointF topLeft =
                blockTop + QPointF(line.cursorToX(inBlock), line.y() + line.height() - image.height());
            return {image.name(), QRectF(topLeft, QSizeF(image.width(), image.height()))};
        }
    }
    return {};
}

// The SVG picture `name` of the help sheets drawn `size` device pixels large
// over `background`.
QImage Rendered(const QString& name, QSize size, const QColor& background) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/help/sheets/") + name).render(&painter);
    return image;
}

// The mean difference per channel between `expected` and the part of
// `shown` whose top left is at `offset`.
double MeanDifference(const QImage& shown, QPoint offset, const QImage& expected) {
    double sum = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = shown.pixel(offset.x() + x, offset.y() + y);
            const QRgb b = expected.pixel(x, y);
            sum +=
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * expected.width() * expected.height());
}

// The least mean difference of `expected` placed within `slack` device
// pixels of `at` in `shown`.
double BestDifference(const QImage& shown, QPoint at, const QImage& expected, int slack) {
    double best = 1e9;
    for (int dy = -slack; dy <= slack; ++dy) {
        for (int dx = -slack; dx <= slack; ++dx) {
            const QPoint offset = at + QPoint(dx, dy);
            if (offset.x() < 0 || offset.y() < 0 || offset.x() + expected.width() > shown.width() ||
                offset.y() + expected.height() > shown.height()) {
                continue;
            }
            best = std::min(best, MeanDifference(shown, offset, expected));
        }
    }
    return best;
}

// Whether the character format is that of a key (<kbd>): bold monospace.
bool IsKey(const QTextCharFormat& format) {
    return format.fontWeight() >= QFont::Bold &&
           format.fontFamilies().toStringList().contains(QStringLiteral("monospace"));
}

} // namespace

class TestHelpSheetLook : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QWidget> frame_;
    std::unique_ptr<zapis::HelpSheets> sheets_;

    // The text of page `page` of sheet `sheet`, shown.
    QTextBrowser* ShowPage(int sheet, int page) {
        sheets_->ShowHelpSheet(sheet);
        QDialog* window = sheets_->Sheet(sheet).Window();
        if (!window || !QTest::qWaitForWindowExposed(window)) {
            return nullptr;
        }
        Tabs(sheets_->Sheet(sheet))->setCurrentIndex(page);
        QCoreApplication::processEvents();
        return Tabs(sheets_->Sheet(sheet))->currentWidget()->findChild<QTextBrowser*>(QStringLiteral("text"));
    }

  private Q_SLOTS:
    void init() {
        frame_ = std::make_unique<QWidget>();
        frame_->setGeometry(50, 50, 900, 700);
        frame_->show();
        sheets_ = std::make_unique<zapis::HelpSheets>(frame_.get());
    }

    void cleanup() {
        sheets_.reset();
        frame_.reset();
    }

    void picturesAreDrawnAtTheScreensPixels_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("page");
        QTest::newRow("left hand") << 0 << 0;
        QTest::newRow("right hand") << 0 << 1;
        QTest::newRow("mouse") << 0 << 2;
        QTest::newRow("moving the cursor") << 1 << 0;
        QTest::newRow("moving the cursor with the mouse") << 1 << 1;
        QTest::newRow("selecting with the mouse") << 2 << 1;
        QTest::newRow("clipboard") << 4 << 0;
    }

    // A picture shows as sharp as the screen can draw it: like the picture
    // drawn at the screen's device pixels, not like one drawn at its own
    // size and enlarged.
    void picturesAreDrawnAtTheScreensPixels() {
        QFETCH(int, sheet);
        QFETCH(int, page);
        QTextBrowser* text = ShowPage(sheet, page);
        QVERIFY(text);
        const PlacedPicture picture = PictureOf(*text);
        QVERIFY2(!picture.name.isEmpty(), "the page has no picture");
        const qreal scale = text->viewport()->devicePixelRatioF();
        const QImage shown =
            text->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QColor background = text->viewport()->palette().color(QPalette::Base);
        const QSize deviceSize = (picture.rect.size() * scale).toSize();
        const QImage sharp = Rendered(picture.name, deviceSize, background);
        const QImage enlarged = Rendered(picture.name, picture.rect.size().toSize(), background)
                                    .scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QPoint at = (picture.rect.topLeft() * scale).toPoint();
        const double toSharp = BestDifference(shown, at, sharp, 3);
        const QString numbers =
            QStringLiteral("%1 at scale %2: %3 from the sharp picture, %4 from the enlarged one")
                .arg(picture.name)
                .arg(scale)
                .arg(toSharp)
                .arg(BestDifference(shown, at, enlarged, 3));
        QVERIFY2(toSharp < 1.0, qPrintable(numbers));
    }

    // "Ctrl + C" and every other key or key combination of a page is never
    // broken across two lines, at the page's width or narrower.
    void keyCombinationsStayOnOneLine() {
        int combinations = 0;
        for (int sheet = 0; sheet < zapis::HelpSheets::kSheetCount; ++sheet) {
            sheets_->ShowHelpSheet(sheet);
            QTabWidget* tabs = Tabs(sheets_->Sheet(sheet));
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page); // laid out at its own width
                QCoreApplication::processEvents();
                auto* text = tabs->widget(page)->findChild<QTextBrowser*>(QStringLiteral("text"));
                QVERIFY(text);
                std::unique_ptr<QTextDocument> document(text->document()->clone());
                const qreal shownWidth = text->viewport()->width();
                for (const qreal width : {shownWidth, shownWidth * 0.85}) {
                    document->setTextWidth(width);
                    document->documentLayout(); // laid out at that width
                    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                        for (auto it = block.begin(); !it.atEnd(); ++it) {
                            const QTextFragment fragment = it.fragment();
                            if (!IsKey(fragment.charFormat()) ||
                                !fragment.text().contains(QLatin1Char('+'))) {
                                continue;
                            }
                            combinations += width == shownWidth ? 1 : 0;
                            const int first = fragment.position() - block.position();
                            const int last = first + fragment.length() - 1;
                            const QTextLine start = block.layout()->lineForTextPosition(first);
                            const QTextLine end = block.layout()->lineForTextPosition(last);
                            QVERIFY2(start.lineNumber() == end.lineNumber(),
                                     qPrintable(QStringLiteral("\"%1\" of %2, page %3, at width %4")
                                                    .arg(fragment.text(), tabs->widget(page)->objectName())
                                                    .arg(page)
                                                    .arg(width)));
                        }
                    }
                }
            }
        }
        QVERIFY(combinations >= 20);
    }

    // The keys of a picture and the chips of its colour legend stand apart:
    // no two of them touch, their outlines included.
    void theShapesOfAPictureDoNotTouch() {
        QDirIterator pictures(QStringLiteral(":/help/sheets"), {QStringLiteral("*.svg")});
        int checked = 0;
        while (pictures.hasNext()) {
            const QString path = pictures.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader svg(&file);
            QList<QRectF> shapes;
            int groupDepth = 0;
            while (!svg.atEnd()) {
                svg.readNext();
                if (svg.isEndElement() && svg.name() == QLatin1String("g")) {
                    --groupDepth;
                }
                if (!svg.isStartElement()) {
                    continue;
                }
                if (svg.name() == QLatin1String("g")) {
                    ++groupDepth; // drawn in a coordinate system of its own
                    continue;
                }
                if (svg.name() != QLatin1String("rect") || groupDepth > 0) {
                    continue;
                }
                const QXmlStreamAttributes a = svg.attributes();
                const qreal halfStroke = a.value(QLatin1String("stroke-width")).toDouble() / 2;
                shapes << QRectF(a.value(QLatin1String("x")).toDouble(),
                                 a.value(QLatin1String("y")).toDouble(),
                                 a.value(QLatin1String("width")).toDouble(),
                                 a.value(QLatin1String("height")).toDouble())
                              .adjusted(-halfStroke, -halfStroke, halfStroke, halfStroke);
            }
            for (int i = 0; i < shapes.size(); ++i) {
                for (int j = i + 1; j < shapes.size(); ++j) {
                    const QRectF apart = shapes[i].adjusted(-1, -1, 1, 1);
                    QVERIFY2(!apart.intersects(shapes[j]),
                             qPrintable(QStringLiteral("%1: shapes %2 and %3").arg(path).arg(i).arg(j)));
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 20);
    }
};

QTEST_MAIN(TestHelpSheetLook)
#include "tst_help_sheet_look.moc"
