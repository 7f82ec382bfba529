// The program's SVG icons draw every size, mode and state exactly as Qt's
// own SVG icons of the same pictures, and one picture is one icon.

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "ribbon/svg_icon.h"

using namespace zapis;

class TestSvgIcon : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // One row for each SVG picture in the :/icons resource, named by its path.
    void drawsAsQtsOwnSvgIcon_data() {
        QTest::addColumn<QString>("path");
        QDirIterator pictures(QStringLiteral(":/icons"), {QStringLiteral("*.svg")});
        while (pictures.hasNext()) {
            const QString path = pictures.next();
            QTest::newRow(qPrintable(path)) << path;
        }
    }

    void drawsAsQtsOwnSvgIcon() {
        QFETCH(QString, path);
        const QIcon ours = SvgIcon(path);
        // The same picture loaded as a plain QIcon from its path is the reference each check
        // compares against.
        const QIcon qts(path);
        QVERIFY(!ours.isNull());
        // The sizes include a non-square 10x16 and an odd 45x45, each tried in all four modes and
        // both states.
        for (const QSize size : {QSize(10, 10), QSize(16, 16), QSize(32, 32), QSize(10, 16), QSize(45, 45)}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                    const QString where = QStringLiteral("%1x%2 mode %3 state %4")
                                              .arg(size.width())
                                              .arg(size.height())
                                              .arg(int(mode))
                                              .arg(int(state));
                    // Both icons must report the same size, give the same pixmap pixel for pixel,
                    // and paint the same image.
                    QCOMPARE(ours.actualSize(size, mode, state), qts.actualSize(size, mode, state));
                    QVERIFY2(ours.pixmap(size, mode, state).toImage() ==
                                 qts.pixmap(size, mode, state).toImage(),
                             qPrintable(where));
                    QVERIFY2(Painted(ours, size, mode, state) == Painted(qts, size, mode, state),
                             qPrintable(where));
                }
            }
        }
    }

    void onePictureIsOneIcon() {
        const QString path = QStringLiteral(":/icons/help.svg");
        // Asking twice for the same path gives icons with the same cache key, while another
        // picture gives a different one.
        QCOMPARE(SvgIcon(path).cacheKey(), SvgIcon(path).cacheKey());
        QVERIFY(SvgIcon(path).cacheKey() != SvgIcon(QStringLiteral(":/icons/about.svg")).cacheKey());
    }

    void missingPictureDrawsNothing() {
        // A path with no picture behind it gives a null pixmap and an empty actual size.
        const QIcon icon = SvgIcon(QStringLiteral(":/icons/no_such_picture.svg"));
        QVERIFY(icon.pixmap(16, 16).isNull());
        QCOMPARE(icon.actualSize(QSize(16, 16)), QSize());
    }

  private:
    // Paints on a white image two pixels larger on every side, with the icon centred in the middle
    // rectangle, so drawing that spills past the rectangle also shows in the comparison.
    static QImage Painted(const QIcon& icon, QSize size, QIcon::Mode mode, QIcon::State state) {
        QImage image(size + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        icon.paint(&painter, QRect(QPoint(2, 2), size), Qt::AlignCenter, mode, state);
        return image;
    }
};

QTEST_MAIN(TestSvgIcon)
#include "tst_svg_icon.moc"
