// The mouse selection of X11 as a student meets it: Ctrl+Shift+Insert and
// the middle button paste it into a line edit, the middle button into the
// editor, and selecting text with the mouse fills it. Every paste is judged by
// the data it really inserted, and the view's own text of one exercise is
// foreign in the next.

#include "exercise/find_commands.h"
#include "typing_test_support.h"

#include "dialogs/modeless_sheet.h"
#include "platform/text_codec.h"
#include "support/etalon_files.h"
#include "support/private_x_server.h"
#include "support/report_lines_text.h"
#include "view/view_mime_data.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using zapis::testing::PressEnter;
using zapis::testing::TypeText;
using zapis::testing::ViewWithSeams;

namespace {

const QString kOwnText = QStringLiteral("etalon");
const QString kForeignText = QStringLiteral("cudzí text");

void SetForeign(QClipboard::Mode mode) {
    auto* data = new QMimeData;
    data->setText(kForeignText);
    QGuiApplication::clipboard()->setMimeData(data, mode);
}

void SetOwn(const CZapisEditorView& view, QClipboard::Mode mode) {
    auto* data = new ViewMimeData(&view);
    data->setText(kOwnText);
    QGuiApplication::clipboard()->setMimeData(data, mode);
}

} // namespace

class TestSelectionPaste : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<ViewWithSeams> f_;

    QWidget* SheetPage() {
        return f_->exercise.Find().FindSheet().Window()->findChild<QTabWidget*>()->currentWidget();
    }
    QLineEdit* SheetField(const char* name) {
        return SheetPage()->findChild<QLineEdit*>(QLatin1String(name));
    }

    // "Nahradiť vše" of every "x" with what the replacement field holds.
    void ReplaceEveryX() {
        QTest::keyClicks(SheetField("findText"), "x");
        QTest::mouseClick(SheetPage()->findChild<QPushButton*>(QStringLiteral("replaceAllButton")),
                          Qt::LeftButton);
    }

  private Q_SLOTS:
    void initTestCase() {
        if (!QGuiApplication::clipboard()->supportsSelection()) {
            QSKIP("no X server with a mouse selection");
        }
    }

    void init() {
        f_ = std::make_unique<ViewWithSeams>();
        f_->view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f_->view));
    }

    void cleanup() { f_.reset(); }

    // The clipboard and the mouse selection hold different texts, one of
    // them the view's own; what the replacement field took decides.
    void theReplacementFieldIsJudgedByWhatItTook_data() {
        QTest::addColumn<QString>("paste");
        QTest::addColumn<bool>("ownSelection");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<PasteOrigin>("origin");
        QTest::newRow("ctrl_shift_insert_foreign_selection")
            << QStringLiteral("keys") << false << kForeignText << PasteOrigin::foreignText;
        QTest::newRow("ctrl_shift_insert_own_selection")
            << QStringLiteral("keys") << true << kOwnText << PasteOrigin::ownText;
        QTest::newRow("middle_button_foreign_selection")
            << QStringLiteral("middle button") << false << kForeignText << PasteOrigin::foreignText;
        QTest::newRow("middle_button_own_selection")
            << QStringLiteral("middle button") << true << kOwnText << PasteOrigin::ownText;
    }

    void theReplacementFieldIsJudgedByWhatItTook() {
        QFETCH(QString, paste);
        QFETCH(bool, ownSelection);
        QFETCH(QString, taken);
        QFETCH(PasteOrigin, origin);
        TypeText(&f_->view, QStringLiteral("x"));
        if (ownSelection) {
            SetOwn(f_->view, QClipboard::Selection);
            SetForeign(QClipboard::Clipboard);
        } else {
            SetForeign(QClipboard::Selection);
            SetOwn(f_->view, QClipboard::Clipboard);
        }
        f_->exercise.Find().ShowFindSheet(1);
        QLineEdit* replacement = SheetField("replaceText");
        if (paste == QStringLiteral("keys")) {
            QTest::keyClick(replacement, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            QTest::mouseClick(replacement, Qt::MiddleButton);
        }
        QCOMPARE(replacement->text(), taken);
        ReplaceEveryX();
        QCOMPARE(f_->view.TextBytes(), zapis::ToWindows1250(taken));
        QCOMPARE(f_->view.GetPasteOrigin(), origin);
    }

    // A line another program put into the mouse selection: Ctrl+Shift+Insert
    // fills "Nahradiť", Ctrl+Z empties it and Ctrl+Shift+Z fills it again.
    // What comes back is the same pasted line, and the report says so.
    void undoAndRedoOfASelectionPasteKeepItForeign() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(
            zapis::testing::LoadEtalonBytes(f_->session, folder.path(), zapis::ToWindows1250(kForeignText)));
        SetForeign(QClipboard::Selection);
        TypeText(&f_->view, QStringLiteral("x"));
        f_->exercise.Find().ShowFindSheet(1);
        QTest::keyClicks(SheetField("findText"), "x");
        QLineEdit* replacement = SheetField("replaceText");
        QTest::keyClick(replacement, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(replacement->text(), kForeignText);
        QTest::keyClick(replacement, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(replacement->text(), QString());
        QTest::keyClick(replacement, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(replacement->text(), kForeignText);
        QTest::mouseClick(SheetPage()->findChild<QPushButton*>(QStringLiteral("replaceAllButton")),
                          Qt::LeftButton);
        QCOMPARE(f_->view.TextBytes(), zapis::ToWindows1250(kForeignText));
        QCOMPARE(f_->view.GetPasteOrigin(), PasteOrigin::foreignText);

        f_->dialogs.answers = {QDialog::Accepted}; // "Kontrola etalónu": "Vyhodnotiť"
        f_->view.moveCursor(QTextCursor::End);
        PressEnter(&f_->view);
        PressEnter(&f_->view);
        PressEnter(&f_->view);
        const QStringList report = zapis::testing::ReportLinesOf(f_->session.Result());
        QCOMPARE(report.value(zapis::testing::kSpeedLine), zapis::testing::kSpeedNotRated);
        QCOMPARE(report.value(zapis::testing::kNoteLine), zapis::testing::kForeignNote);
    }

    // Text selected with the mouse in one exercise, pasted with the middle
    // button into the next: not the student's own text there.
    void theSelectionOfAnEarlierExerciseIsForeign_data() {
        QTest::addColumn<bool>("intoTheField");
        QTest::newRow("into_the_editor") << false;
        QTest::newRow("into_the_replacement_field") << true;
    }

    void theSelectionOfAnEarlierExerciseIsForeign() {
        QFETCH(bool, intoTheField);
        TypeText(&f_->view, kOwnText);
        QTest::mouseDClick(f_->view.viewport(), Qt::LeftButton, {},
                           f_->view.cursorRect().center() - QPoint(20, 0));
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), kOwnText);

        f_->doc.OpenDocumentFile(QString());
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), kOwnText);
        if (intoTheField) {
            TypeText(&f_->view, QStringLiteral("x"));
            f_->exercise.Find().ShowFindSheet(1);
            QTest::mouseClick(SheetField("replaceText"), Qt::MiddleButton);
            ReplaceEveryX();
        } else {
            QTest::mouseClick(f_->view.viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
        }
        QCOMPARE(f_->view.TextBytes(), zapis::ToWindows1250(kOwnText));
        QCOMPARE(f_->view.GetPasteOrigin(), PasteOrigin::foreignText);
    }
};

// The mouse selection needs a real X server: a private one when it can be
// started; elsewhere the tests skip.
int main(int argc, char** argv) {
    zapis::testing::PrivateXServer server;
    server.StartAndUse();
    QApplication app(argc, argv);
    TestSelectionPaste test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_selection_paste.moc"
