// The ribbon's font box lists the families only when they are wanted, and
// then exactly as Qt's font combo box lists them, the face shown staying.

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QFontComboBox>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <memory>

#include "ribbon/ribbon_font_combo_box.h"

using namespace zapis;

namespace {

const QString kOwnFace = QStringLiteral("Courier New");

std::unique_ptr<RibbonFontComboBox> MakeBox() {
    return std::make_unique<RibbonFontComboBox>(QFontComboBox::MonospacedFonts, QFontDatabase::Latin,
                                                QStringList{kOwnFace}, nullptr);
}

QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) {
        items << box.itemText(i);
    }
    return items;
}

// What Qt's own font combo box lists with the same filters, the own face
// added in its alphabetical place.
QStringList QtsList() {
    QFontComboBox qts;
    qts.setFontFilters(QFontComboBox::MonospacedFonts);
    qts.setWritingSystem(QFontDatabase::Latin);
    QStringList items = Items(qts);
    if (!items.contains(kOwnFace)) {
        int at = 0;
        while (at < items.size() && items.at(at).compare(kOwnFace, Qt::CaseInsensitive) < 0) {
            ++at;
        }
        items.insert(at, kOwnFace);
    }
    return items;
}

// How far to the right the list's delegate draws the entry, drawn on a
// strip far wider than any entry.
int PaintedWidth(QAbstractItemView& list, const QModelIndex& index) {
    QImage strip(2000, 40, QImage::Format_ARGB32);
    strip.fill(Qt::white);
    {
        QPainter painter(&strip);
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.font = list.font();
        option.rect = strip.rect();
        option.state &= ~QStyle::State_Selected;
        option.palette.setColor(QPalette::Text, Qt::black);
        painter.setPen(Qt::black);
        list.itemDelegate()->paint(&painter, option, index);
    }
    for (int x = strip.width() - 1; x >= 0; --x) {
        for (int y = 0; y < strip.height(); ++y) {
            if (strip.pixel(x, y) != QColor(Qt::white).rgb()) {
                return x + 1;
            }
        }
    }
    return 0;
}

} // namespace

class TestRibbonFontComboBox : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void holdsOnlyItsOwnFaceUntilWanted() {
        const auto box = MakeBox();
        QVERIFY(!box->IsListed());
        QCOMPARE(Items(*box), QStringList{kOwnFace});
        QCOMPARE(box->currentText(), kOwnFace);
        QVERIFY(box->isEditable());
    }

    void wantingTheListListsTheFamiliesAsQtDoes_data() {
        QTest::addColumn<std::function<void(RibbonFontComboBox&)>>("want");
        QTest::newRow("opened") << std::function<void(RibbonFontComboBox&)>([](RibbonFontComboBox& box) {
            box.showPopup();
            box.hidePopup();
        });
        QTest::newRow("keyboard taken")
            << std::function<void(RibbonFontComboBox&)>([](RibbonFontComboBox& box) {
                   QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
                   QApplication::sendEvent(&box, &focus);
               });
        QTest::newRow("wheel turned")
            << std::function<void(RibbonFontComboBox&)>([](RibbonFontComboBox& box) {
                   QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                                     Qt::NoModifier, Qt::NoScrollPhase, false);
                   QApplication::sendEvent(&box, &wheel);
               });
    }

    void wantingTheListListsTheFamiliesAsQtDoes() {
        QFETCH(std::function<void(RibbonFontComboBox&)>, want);
        const auto box = MakeBox();
        want(*box);
        QVERIFY(box->IsListed());
        QCOMPARE(Items(*box), QtsList());
        QCOMPARE(box->view()->itemDelegate()->metaObject()->className(),
                 QFontComboBox().view()->itemDelegate()->metaObject()->className());
    }

    void theShownFaceStaysWhenListed_data() {
        QTest::addColumn<QString>("shown");
        QTest::newRow("own face") << kOwnFace;
        QTest::newRow("listed family") << QtsList().constLast();
        QTest::newRow("face the system lacks") << QStringLiteral("Nonexistent Mono");
    }

    // As the view shows a face: the item when listed, else the text.
    void theShownFaceStaysWhenListed() {
        QFETCH(QString, shown);
        const auto box = MakeBox();
        const int item = box->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (item >= 0) {
            box->setCurrentIndex(item);
        } else {
            box->setEditText(shown);
        }
        QSignalSpy activated(box.get(), &QComboBox::activated);
        box->EnsureListed();
        QCOMPARE(box->currentText(), shown);
        const int listed = box->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QCOMPARE(box->currentIndex(), listed >= 0 ? listed : box->findText(kOwnFace));
        QCOMPARE(activated.count(), 0); // listing chooses nothing
    }

    void theListOpensWiderThanTheBox() {
        const auto box = MakeBox();
        box->setFixedWidth(400); // wide enough for every entry
        box->showPopup();
        QCOMPARE(box->view()->window()->width(), 400 * 5 / 3);
        box->hidePopup();
    }

    // A narrow box still opens a list in which every face is whole: its name
    // and the sample drawn after it.
    void theListIsAsWideAsItsWidestEntry() {
        const auto box = MakeBox();
        box->setFixedWidth(60);
        box->showPopup();
        QAbstractItemView* list = box->view();
        int widest = 0;
        for (int row = 0; row < box->count(); ++row) {
            widest = std::max(widest, PaintedWidth(*list, box->model()->index(row, 0)));
        }
        QVERIFY(widest > 60 * 5 / 3); // else the box's own rule would do
        QVERIFY2(list->viewport()->width() >= widest,
                 qPrintable(QStringLiteral("%1 < %2").arg(list->viewport()->width()).arg(widest)));
        box->hidePopup();
    }
};

QTEST_MAIN(TestRibbonFontComboBox)
#include "tst_ribbon_font_combo_box.moc"
