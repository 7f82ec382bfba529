/*
 * Tests the result dialog CResultDlg: which grade icon it shows, the message it raises for a grade
 * with no icon of its own, how each way of closing it sets result() and previewRequested, and how
 * its texts, caption and buttons look. Each test fills dialog.results between construction and
 * show(), because the checked effects appear once the dialog is shown. A messages seam is passed
 * in, so any message box is recorded rather than shown. Widgets are looked up by object name
 * through the helpers below.
 */
#include "dialogs/result_dlg.h"

#include "platform/messages.h"
#include "platform/text_codec.h"
#include "support/fake_seams.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using zapis::testing::FakeMessages;

namespace {

// Records whether the dialog was already on screen when a message came.
class OrderedMessages final : public zapis::Messages {
  public:
    // The dialog is watched once it exists.
    void Watch(const QWidget* watched) { watched_ = watched; }

    // Records every message in call order instead of showing it and always answers Ok; Watch must
    // already have been called, because the visibility entry dereferences watched_.
    QMessageBox::StandardButton Show(QWidget*, QMessageBox::Icon icon, const QString& title,
                                     const QString& text, QMessageBox::StandardButtons) override {
        texts << text;
        titles << title;
        icons << icon;
        // False here means the message came before show() made the dialog visible.
        dialogVisibleAtMessage << watched_->isVisible();
        return QMessageBox::Ok;
    }

    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;
    QList<bool> dialogVisibleAtMessage;

  private:
    const QWidget* watched_ = nullptr;
};

// Yields a null image when no gradeIcon label exists, so the comparison fails instead of crashing.
QImage ShownIcon(const CResultDlg& dialog) {
    const auto* icon = dialog.findChild<QLabel*>(QStringLiteral("gradeIcon"));
    return icon ? icon->pixmap().toImage() : QImage();
}

// Renders the icon the dialog should show for grade through the same path lookup and renderer the
// dialog is compared against.
QImage ExpectedIcon(int grade) {
    return zapis::RenderGradeIcon(zapis::GradeIconPath(grade)).toImage();
}

// A missing label gives the marker text, so the comparison reports the name instead of
// dereferencing null.
QString LabelText(const CResultDlg& dialog, const char* name) {
    const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

QPushButton* Button(const CResultDlg& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

class TestResultDlg : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void gradeShowsItsIcon_data();
    void gradeShowsItsIcon();
    void unknownGradeSaysBadMarkFirst_data();
    void unknownGradeSaysBadMarkFirst();
    void iconsDifferFromEachOther();
    void closingDecidesThePreviewRequest_data();
    void closingDecidesThePreviewRequest();
    void previewEndsAModalRunWithOk();
    void showsTheSixTextsAsPlainText();
    void captionAndButtons();
};

void TestResultDlg::gradeShowsItsIcon_data() {
    QTest::addColumn<int>("grade");
    QTest::addColumn<QString>("resource");
    QTest::newRow("grade_1") << 1 << ":/icons/grade_1.svg";
    QTest::newRow("grade_2") << 2 << ":/icons/grade_2.svg";
    QTest::newRow("grade_3") << 3 << ":/icons/grade_3.svg";
    QTest::newRow("grade_4") << 4 << ":/icons/grade_4.svg";
    // Grade 6 shares the grade 5 file, while grade 5 itself appears in the unknown-grade table.
    QTest::newRow("below_limits_6_shown_as_5") << 6 << ":/icons/grade_5.svg";
}

void TestResultDlg::gradeShowsItsIcon() {
    QFETCH(int, grade);
    QFETCH(QString, resource);
    QCOMPARE(zapis::GradeIconPath(grade), resource);
    // The path must also resolve to a compiled-in resource, not only match the table.
    QVERIFY(QFile::exists(resource));

    FakeMessages messages;
    CResultDlg dialog(messages, nullptr);
    dialog.results.grade = grade;
    dialog.show();
    // A grade with its own icon raises no message.
    QVERIFY(messages.shown.empty());
    QCOMPARE(ShownIcon(dialog), zapis::RenderGradeIcon(resource).toImage());
    QCOMPARE(ShownIcon(dialog).size(), QSize(32, 32));
}

// None of these grades has an icon of its own; 5 counts as unknown even though 6 uses the grade 5
// file.
void TestResultDlg::unknownGradeSaysBadMarkFirst_data() {
    QTest::addColumn<int>("grade");
    QTest::newRow("five") << 5;
    QTest::newRow("zero") << 0;
    QTest::newRow("seven") << 7;
    QTest::newRow("negative") << -1;
}

void TestResultDlg::unknownGradeSaysBadMarkFirst() {
    QFETCH(int, grade);
    OrderedMessages messages;
    CResultDlg dialog(messages, nullptr);
    // Watch comes before show(), because any message raised during show() reads the watched
    // widget.
    messages.Watch(&dialog);
    dialog.results.grade = grade;
    dialog.show();

    QCOMPARE(messages.texts, QStringList{QStringLiteral("Bad mark!")});
    QCOMPARE(messages.icons.front(), QMessageBox::NoIcon);
    // Exactly one message, and it came while the dialog was still hidden: for grade 7 the lists
    // are {"Bad mark!"} and {false}.
    QCOMPARE(messages.dialogVisibleAtMessage, QList<bool>{false});
    QVERIFY(dialog.isVisible());
    // After the message the dialog still opens and falls back to the grade 1 icon.
    QCOMPARE(ShownIcon(dialog), ExpectedIcon(1));
}

void TestResultDlg::iconsDifferFromEachOther() {
    const QList<int> grades{1, 2, 3, 4, 6};
    QList<QImage> images;
    for (const int grade : grades) {
        const QImage image = ExpectedIcon(grade);
        QCOMPARE(image.size(), QSize(32, 32));
        // Something is drawn: at least a quarter of the pixels are opaque.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A pixel counts as drawn when its alpha exceeds 128.
                opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
            }
        }
        // 32 * 32 / 4 is 256, so more than 256 of the 1024 pixels must be drawn.
        QVERIFY2(opaque > 32 * 32 / 4, qPrintable(QStringLiteral("grade %1 is nearly empty").arg(grade)));
        images << image;
    }
    // Compares each pair once: five grades give ten comparisons.
    for (int i = 0; i < images.size(); ++i) {
        for (int j = i + 1; j < images.size(); ++j) {
            QVERIFY2(images[i] != images[j],
                     qPrintable(QStringLiteral("grades %1 and %2 look alike").arg(grades[i]).arg(grades[j])));
        }
    }
}

// Only the preview button sets previewRequested; Escape and the close box reject, and the other
// ways accept.
void TestResultDlg::closingDecidesThePreviewRequest_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("previewRequested");
    QTest::newRow("ok_button") << "ok" << int(QDialog::Accepted) << false;
    QTest::newRow("preview_button") << "preview" << int(QDialog::Accepted) << true;
    QTest::newRow("enter_key") << "enter" << int(QDialog::Accepted) << false;
    QTest::newRow("escape_key") << "escape" << int(QDialog::Rejected) << false;
    QTest::newRow("close_box") << "close" << int(QDialog::Rejected) << false;
}

void TestResultDlg::closingDecidesThePreviewRequest() {
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(bool, previewRequested);

    FakeMessages messages;
    CResultDlg dialog(messages, nullptr);
    dialog.results.grade = 2;
    QVERIFY(!dialog.previewRequested);
    dialog.show();
    // Waits until the window is mapped so the clicks and keys below reach it.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Keys go to the focused child, where a real keypress would land, or to the dialog if nothing
    // has focus.
    QWidget* keyTarget = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    if (how == QLatin1String("ok")) {
        QTest::mouseClick(Button(dialog, "okButton"), Qt::LeftButton);
    } else if (how == QLatin1String("preview")) {
        QTest::mouseClick(Button(dialog, "previewButton"), Qt::LeftButton);
    } else if (how == QLatin1String("enter")) {
        // Return activates the default button, okButton, so the dialog is accepted without a
        // preview request.
        QTest::keyClick(keyTarget, Qt::Key_Return);
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(keyTarget, Qt::Key_Escape);
    } else {
        // close() acts like the close box and leaves the result Rejected.
        dialog.close();
    }

    QVERIFY(dialog.isHidden());
    QCOMPARE(dialog.result(), result);
    QCOMPARE(dialog.previewRequested, previewRequested);
}

void TestResultDlg::previewEndsAModalRunWithOk() {
    FakeMessages messages;
    CResultDlg dialog(messages, nullptr);
    dialog.results.grade = 1;
    // A zero-delay timer fires only once the event loop inside exec() runs, so the click happens
    // during the modal run.
    QTimer::singleShot(0, &dialog, [&dialog] { Button(dialog, "previewButton")->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(dialog.previewRequested);
}

void TestResultDlg::showsTheSixTextsAsPlainText() {
    FakeMessages messages;
    CResultDlg dialog(messages, nullptr);
    dialog.results.grade = 3;
    dialog.results.etalonText = "lekcia01.txt";
    // The results fields hold encoded byte strings; each label must show the decoded text given in
    // the comparisons below.
    dialog.results.errorsText = "Po\xE8"
                                "et ch\xFD"
                                "b (zapo\xE8\xEDtan\xFD):  5 (3)";
    dialog.results.speedText = "R\xFD"
                               "chlos\x9D:   nehodnoten\xE1";
    dialog.results.accuracyText = "Presnos\x9D:   99.333  percent";
    dialog.results.slowestCharsText = "Najpomal\x9Aie znaky:  k a medzera";
    // The "<" and "&" here would be taken as markup if the label rendered rich text.
    dialog.results.wrongCharsText = "Chybn\xE9 znaky:  <b & medzera";
    dialog.show();

    QCOMPARE(LabelText(dialog, "etalonText"), QStringLiteral("lekcia01.txt"));
    QCOMPARE(LabelText(dialog, "errorsText"), QStringLiteral("Počet chýb (započítaný):  5 (3)"));
    QCOMPARE(LabelText(dialog, "speedText"), QStringLiteral("Rýchlosť:   nehodnotená"));
    QCOMPARE(LabelText(dialog, "accuracyText"), QStringLiteral("Presnosť:   99.333  percent"));
    QCOMPARE(LabelText(dialog, "slowestCharsText"), QStringLiteral("Najpomalšie znaky:  k a medzera"));
    QCOMPARE(LabelText(dialog, "wrongCharsText"), QStringLiteral("Chybné znaky:  <b & medzera"));
    const auto* wrong = dialog.findChild<QLabel*>(QStringLiteral("wrongCharsText"));
    // Plain text format keeps the wrong characters literal.
    QCOMPARE(wrong->textFormat(), Qt::PlainText);
}

void TestResultDlg::captionAndButtons() {
    FakeMessages messages;
    CResultDlg dialog(messages, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Výsledky snímky"));
    QCOMPARE(Button(dialog, "okButton")->text(), QStringLiteral("OK"));
    QCOMPARE(Button(dialog, "previewButton")->text(), QStringLiteral("Náhľad"));
    // OK is the default button, which is why Return in the closing test accepts without a preview.
    QVERIFY(Button(dialog, "okButton")->isDefault());
}

QTEST_MAIN(TestResultDlg)
#include "tst_result_dlg.moc"
