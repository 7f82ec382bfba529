// The font dialog behind "Písmo": it lists fixed-pitch families only, starts
// from the editor font as drawn, and an unchanged face keeps its stored name.

#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>
#include <QStringListModel>
#include <QTest>

#include "app/qt_translation.h"
#include "dialogs/font_chooser.h"
#include "platform/log_font.h"
#include "support/fake_modal_dialogs.h"

using namespace zapis;

namespace {

// Reads the family names from the dialog's first QListView child and returns an empty list if the
// dialog has none, which makes the non-empty check in the test fail.
QStringList FamilyList(const QFontDialog& dialog) {
    const QList<QListView*> lists = dialog.findChildren<QListView*>();
    if (lists.isEmpty()) {
        return {};
    }
    QStringList families;
    // The family list is taken to be the first list view that findChildren returns.
    const QAbstractItemModel* model = lists.first()->model(); // families, styles, sizes
    for (int row = 0; row < model->rowCount(); ++row) {
        families << model->index(row, 0).data().toString();
    }
    return families;
}

} // namespace

class TestFontChooser : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The program runs with Qt's Slovak translation, which names made-up
    // styles in Slovak.
    void initTestCase() { QVERIFY(InstallQtTranslation(*qApp)); }

    void listsFixedPitchFamiliesAndStartsFromTheDrawnFace() {
        testing::FakeModalDialogs dialogs;
        QStringList families;
        QString current;
        double points = 0;
        QFont font;
        // The dialog is inspected while it is open because the chooser returns no font here.
        dialogs.onAsk = [&](QDialog& dialog) {
            auto& fonts = static_cast<QFontDialog&>(dialog);
            families = FamilyList(fonts);
            font = fonts.currentFont();
            current = font.family();
            points = font.pointSizeF();
        };
        QtFontChooser chooser{dialogs};
        // No answer is queued, so the test expects Choose to return nothing.
        QVERIFY(!chooser.Choose(nullptr, DefaultEditorFont(), 96));

        QVERIFY(!families.isEmpty());
        for (const QString& family : families) {
            QVERIFY2(QFontDatabase::isFixedPitch(family), qPrintable(family));
        }
        QVERIFY(families.contains(QStringLiteral("Liberation Mono")));
        QVERIFY(!families.contains(QStringLiteral("DejaVu Sans")));
        // The dialog starts from the face actually drawn, not from the stored face name.
        QCOMPARE(current, QStringLiteral("Liberation Mono")); // Courier New as drawn
        // A 20-pixel height at 96 dpi gives 20 × 72 / 96 = 15 points.
        QCOMPARE(points, 15.0);                               // 20 pixels at 96 dpi
        QVERIFY(font.bold());
        QVERIFY(!font.italic());
    }

    // An empty pick leaves the dialog untouched. The stored name "Courier New" should then come
    // back, even though the dialog showed another family.
    void okKeepsOrChangesTheFace_data() {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("face");
        QTest::addRow("unchanged") << QString() << QStringLiteral("Courier New");
        QTest::addRow("another family")
            << QStringLiteral("DejaVu Sans Mono") << QStringLiteral("DejaVu Sans Mono");
    }
    void okKeepsOrChangesTheFace() {
        QFETCH(QString, pick);
        QFETCH(QString, face);
        testing::FakeModalDialogs dialogs;
        // One Accepted answer makes the dialog return as if OK were pressed.
        dialogs.answers = {QDialog::Accepted};
        dialogs.onAsk = [&](QDialog& dialog) {
            auto& fonts = static_cast<QFontDialog&>(dialog);
            if (!pick.isEmpty()) {
                QFont font = fonts.currentFont();
                // Only the family changes, so the size, weight and slant checks below hold for
                // both rows.
                font.setFamilies({pick});
                fonts.setCurrentFont(font);
            }
        };
        QtFontChooser chooser{dialogs};
        const std::optional<ChosenFont> chosen = chooser.Choose(nullptr, DefaultEditorFont(), 96);
        QVERIFY(chosen);
        QCOMPARE(QString::fromStdString(chosen->font.faceName), face);
        // 15 points are stored in tenths as 150, and the height stays -20 pixels at 96 dpi.
        QCOMPARE(chosen->pointSizeTenths, 150);
        QCOMPARE(chosen->font.height, -20);
        // Bold is expected back as weight 700, and no italic as 0.
        QCOMPARE(chosen->font.weight, 700);
        QCOMPARE(chosen->font.italic, 0);
    }
};

QTEST_MAIN(TestFontChooser)
#include "tst_font_chooser.moc"
