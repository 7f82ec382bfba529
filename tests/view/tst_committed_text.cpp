// Text an input method commits into the editor: what one key gives, with a
// dead key before it at most its accent besides, is typed and recorded as
// the keys would type it; anything longer (a compose sequence of the
// student's own that gives a whole line) is text from elsewhere, like a
// paste from another window: inserted, never recorded as keystrokes, and the
// report leaves the speed unrated with the copy note.

#include "typing_test_support.h"

#include "evaluation/clock.h"
#include "evaluation/cp1250.h"
#include "platform/text_codec.h"
#include "support/etalon_files.h"
#include "support/report_lines_text.h"
#include "view/committed_text.h"

#include <QInputMethodEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <memory>

using zapis::testing::PressEnter;
using zapis::testing::TypeText;
using zapis::testing::ViewWithSeams;

namespace {

// An etalon line of 264 characters, as a compose table of the student's own
// might give it for two keys.
QString LongLine() {
    const QString words = QStringLiteral("Mama ma emu, ocko pije kavu a teta pecie kolac. ");
    QString line;
    while (line.size() < 264) {
        line += words;
    }
    line.truncate(264);
    return line;
}

int RecordedStrokes(const zapis::ExerciseSession& session) {
    int strokes = 0;
    for (const auto& record : session.KeyStats().chars) {
        strokes += record.count;
    }
    return strokes;
}

void Commit(QWidget* widget, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(widget, &commit);
}

} // namespace

class TestCommittedText : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<zapis::FakeClock> clock_;
    std::unique_ptr<ViewWithSeams> f_;

  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        clock_ = std::make_unique<zapis::FakeClock>();
        f_ = std::make_unique<ViewWithSeams>();
        f_->services.Use(*clock_);
    }
    void cleanup() {
        f_.reset();
        clock_.reset();
    }

    // The rule itself, on the commit as it arrives.
    void oneKeyAtMost_data() {
        QTest::addColumn<QString>("commit");
        QTest::addColumn<bool>("oneKey");
        QTest::newRow("nothing") << QString() << true;
        QTest::newRow("a letter") << QStringLiteral("a") << true;
        QTest::newRow("a composed letter") << QStringLiteral("č") << true;
        QTest::newRow("a letter only Unicode has") << QStringLiteral("ǘ") << true;
        QTest::newRow("a letter and its combining accent") << QStringLiteral("a\u0301") << true;
        QTest::newRow("an accent and a letter it does not take") << QStringLiteral("´j") << true;
        QTest::newRow("a caron and a digit") << QStringLiteral("ˇ1") << true;
        QTest::newRow("a blank") << QStringLiteral(" ") << true;
        QTest::newRow("two letters") << QStringLiteral("ab") << false;
        QTest::newRow("a letter and an accent") << QStringLiteral("j´") << false;
        QTest::newRow("an accent and two letters") << QStringLiteral("´ab") << false;
        QTest::newRow("a letter and a line break") << QStringLiteral("a\n") << false;
        QTest::newRow("a line of 264") << LongLine() << false;
        // Each accent a dead key types on its own, before a letter it does not take.
        for (const QChar accent : QStringLiteral("`´^~˘˙¨°˝ˇ¸˛")) {
            QTest::newRow(qPrintable(QStringLiteral("the accent %1 and a letter").arg(accent)))
                << (accent + QStringLiteral("j")) << true;
        }
        QTest::newRow("a mark no dead key types and a letter") << QStringLiteral("¤j") << false;
    }
    void oneKeyAtMost() {
        QFETCH(QString, commit);
        QFETCH(bool, oneKey);
        QCOMPARE(zapis::IsCommitOfOneKey(commit), oneKey);
        QCOMPARE(zapis::IsComposedCommitOfOneKey(commit.normalized(QString::NormalizationForm_C)), oneKey);
    }

    // What one key gives is typed: inserted and recorded as the keys would
    // be, nothing pasted.
    void aCommitOfOneKeyIsTyped_data() {
        QTest::addColumn<QString>("commit");
        QTest::addColumn<int>("deadKey"); // the keys that type it: a dead key (0: none) and a letter
        QTest::addColumn<QString>("letter");
        QTest::newRow("a letter") << QStringLiteral("a") << 0 << QStringLiteral("a");
        QTest::newRow("a composed letter")
            << QStringLiteral("á") << int(Qt::Key_Dead_Acute) << QStringLiteral("a");
        QTest::newRow("a letter and its combining accent")
            << QStringLiteral("a\u0301") << int(Qt::Key_Dead_Acute) << QStringLiteral("a");
        QTest::newRow("an accent and a letter")
            << QStringLiteral("´j") << int(Qt::Key_Dead_Acute) << QStringLiteral("j");
    }
    void aCommitOfOneKeyIsTyped() {
        QFETCH(QString, commit);
        QFETCH(int, deadKey);
        QFETCH(QString, letter);
        TypeText(&f_->view, QStringLiteral("x"));
        clock_->Advance(400);
        Commit(&f_->view, commit);

        ViewWithSeams byKeys;
        zapis::FakeClock keysClock;
        byKeys.services.Use(keysClock);
        TypeText(&byKeys.view, QStringLiteral("x"));
        keysClock.Advance(400);
        if (deadKey != 0) {
            zapis::testing::SendKey(&byKeys.view, deadKey);
        }
        TypeText(&byKeys.view, letter);

        QCOMPARE(f_->view.TextBytes(), byKeys.view.TextBytes());
        QVERIFY(RecordedStrokes(f_->session) > 1);
        for (int c = 0; c < 256; ++c) {
            QCOMPARE(f_->session.KeyStats().chars[c].count, byKeys.session.KeyStats().chars[c].count);
        }
        QCOMPARE(f_->view.GetPasteOrigin(), PasteOrigin::nothing);
    }

    // A longer commit is text from elsewhere, wherever it comes: in the
    // middle of the typing or as the first change of the text.
    void aLongerCommitIsPastedText_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("commit");
        QTest::newRow("two letters") << QStringLiteral("x") << QStringLiteral("ab");
        QTest::newRow("a line of 264") << QStringLiteral("x") << LongLine();
        QTest::newRow("a line of 264 first") << QString() << LongLine();
    }
    void aLongerCommitIsPastedText() {
        QFETCH(QString, before);
        QFETCH(QString, commit);
        TypeText(&f_->view, before);
        PressEnter(&f_->view); // an Enter before it: the run is broken
        Commit(&f_->view, commit);
        QCOMPARE(zapis::FromWindows1250(f_->view.TextBytes()), before + QStringLiteral("\r\n") + commit);
        QCOMPARE(RecordedStrokes(f_->session), before.size());
        QCOMPARE(f_->view.GetPasteOrigin(), PasteOrigin::foreignText);
        QVERIFY(f_->session.TypedText().typingStarted);
        QCOMPARE(f_->view.EnterCount(), 0);
    }

    // The two-key line of the student's own compose table, evaluated.
    void aCommittedLineIsNotRated() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(
            zapis::testing::LoadEtalonBytes(f_->session, folder.path(), zapis::ToWindows1250(LongLine())));
        Commit(&f_->view, LongLine());
        clock_->Advance(1250);
        f_->dialogs.answers = {QDialog::Accepted}; // "Kontrola etalónu": "Vyhodnotiť"
        PressEnter(&f_->view);
        PressEnter(&f_->view);
        PressEnter(&f_->view);
        const QStringList report = zapis::testing::ReportLinesOf(f_->session.Result());
        QCOMPARE(report.value(zapis::testing::kSpeedLine), zapis::testing::kSpeedNotRated);
        QCOMPARE(report.value(zapis::testing::kNoteLine), zapis::testing::kForeignNote);
    }

    void aCommitIntoAReadOnlyTextIsDropped() {
        f_->view.setReadOnly(true);
        Commit(&f_->view, LongLine());
        QCOMPARE(f_->view.TextBytes(), std::string());
        QCOMPARE(f_->view.GetPasteOrigin(), PasteOrigin::nothing);
    }
};

QTEST_MAIN(TestCommittedText)
#include "tst_committed_text.moc"
