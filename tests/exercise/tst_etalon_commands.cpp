// Choosing, loading and closing the etalon: the exercise's etalon state, the
// commands "Otvoriť" (32873) and "Zatvoriť" (32875) with its enable rule, the
// messages, and a failed load that leaves no half-chosen etalon behind.

#include "support/frame_parts.h"
#include "support/result_log.h"
#include "support/session_test_access.h"
#include "view/view_in_frame_support.h"

#include "document/text_file_reader.h"
#include "evaluation/text_normalization.h"
#include "exercise/etalon_commands.h"
#include "exercise/exercise_commands.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "settings/directory_settings.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QTest>

using zapis::testing::ViewInFrame;
namespace cmd = zapis::cmd;
using namespace zapis::testing;

namespace {

// The end of the text is trimmed first and the text normalised after; this is the form the tests
// expect from EtalonText and AnswerText.
std::string Normalised(std::string text) {
    zapis::TrimTextEnd(text);
    zapis::NormalizeText(text);
    return text;
}

// The etalon and the answer differ in their final punctuation, and only the etalon has trailing
// spaces. Trimming the ends therefore changes only the etalon.
const std::string kEtalon = "Dnes je\r\n\tpekn\xFD de\xF2.  \r\n";
const std::string kAnswer = "Dnes je\r\n\tpekn\xFD de\xF2!\r\n";

zapis::EtalonCommands& Etalon(ViewInFrame& f) {
    return f.frame->Exercise()->Etalon();
}

bool CloseEnabled(ViewInFrame& f) {
    // The commands are refreshed before the action is read, so its enable state reflects the
    // session as it is now, not as it was at the last refresh.
    f.frame->Commands().RefreshAll();
    return f.frame->Commands().Action(cmd::CloseEtalon)->isEnabled();
}

} // namespace

// These tests drive the etalon through the frame's command router, the EtalonCommands handlers and
// direct session calls. Each checks the session's paths, texts, loaded flag and reference text
// together with the caption, the pane, the view and the messages shown.
class TestEtalonCommands : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void openCommandLoadsEtalonAndAnswer() {
        ViewInFrame f;
        QVERIFY(f.loaded);
        // The text directory setting points at the file folder, and the dialog is expected to
        // start there.
        f.services.SetDirectory(&zapis::Directories::text, f.files.path());
        const QString etalon = f.Write(QStringLiteral("Diktat.txt"), kEtalon);
        // An answer named like the etalon plus "_ok", in the same folder, is found without being
        // chosen.
        const QString answer = f.Write(QStringLiteral("Diktat_ok.txt"), kAnswer);
        // The listed path is what the open dialog returns.
        f.dialogs.paths = {etalon};
        // With the Etalón category active, the view shows the etalon as soon as it is loaded.
        f.frame->ActivateCategory(rcEtalon);

        f.frame->Commands().Execute(cmd::OpenEtalon);

        CMainFrame& frame = *f.frame;
        QCOMPARE(f.dialogs.lastDirectory, f.files.path());
        QCOMPARE(f.session.EtalonFiles().etalonPath, etalon);
        QCOMPARE(f.session.EtalonFiles().answerPath, answer);
        QCOMPARE(f.session.EtalonFiles().title, QStringLiteral("Diktat"));
        // The display keeps the bytes exactly as read, while the etalon and answer texts are the
        // normalised forms.
        QCOMPARE(f.session.EtalonDisplay(), kEtalon);
        QCOMPARE(f.session.EtalonText(), Normalised(kEtalon));
        QCOMPARE(f.session.AnswerText(), Normalised(kAnswer));
        QCOMPARE(int(f.session.IsEtalonLoaded()), 1);
        QCOMPARE(frame.EtalonCaption(), QStringLiteral("ETALON: Diktat"));
        QVERIFY(f.session.HasReferenceText());
        QVERIFY(f.messages.shown.empty());
        QCOMPARE(f.view->TextBytes(), kEtalon); // the Etalón category shows it
        QVERIFY(CloseEnabled(f));
    }

    // Three cancellations are tried: the session opening with an empty dialog result, the command
    // handler, and an explicit empty path. Each must leave the earlier "Opis" etalon fully loaded.
    void cancelledDialogKeepsTheEtalon() {
        ViewInFrame f;
        Etalon(f).OpenEtalonByPath(f.Write(QStringLiteral("Opis.txt"), kEtalon));
        // An empty path from the dialog stands for the user cancelling it.
        f.dialogs.paths = {QString()};
        QCOMPARE(f.session.OpenEtalon(zapis::EtalonUse::exercise), zapis::EtalonOpening::cancelled);
        f.dialogs.paths = {QString()};
        Etalon(f).OnOpenEtalon();
        QCOMPARE(f.session.EtalonFiles().title, QStringLiteral("Opis"));
        QCOMPARE(f.session.EtalonText(), Normalised(kEtalon));
        QCOMPARE(int(f.session.IsEtalonLoaded()), 1);
        QCOMPARE(f.session.OpenEtalon(QString(), zapis::EtalonUse::exercise),
                 zapis::EtalonOpening::cancelled);
        QCOMPARE(f.session.EtalonFiles().title, QStringLiteral("Opis"));
    }

    void answerPickedFindsItsEtalonIgnoringCase() {
        ViewInFrame f;
        const QString etalon = f.Write(QStringLiteral("DIKTAT.TXT"), kEtalon);
        const QString answer = f.Write(QStringLiteral("Diktat_ok.txt"), kAnswer);
        // Choosing the answer finds "DIKTAT.TXT" as its etalon despite the difference in case. The
        // title is "Diktat", which matches the answer's name without "_ok" rather than the etalon
        // file's name.
        Etalon(f).OpenEtalonByPath(answer);
        QCOMPARE(f.session.EtalonFiles().etalonPath, etalon);
        QCOMPARE(f.session.EtalonFiles().answerPath, answer);
        QCOMPARE(f.session.EtalonFiles().title, QStringLiteral("Diktat"));
        QCOMPARE(f.session.AnswerText(), Normalised(kAnswer));
        QCOMPARE(int(f.session.IsEtalonLoaded()), 1);
    }

    void failedLoadClosesTheEtalon_data() {
        QTest::addColumn<QString>("etalonName");
        // An empty etalon name writes no etalon file, while a non-empty name with empty bytes
        // writes an empty file.
        QTest::addColumn<QByteArray>("etalonBytes"); // not written when the name is empty
        QTest::addColumn<QString>("answerName");
        QTest::addColumn<QByteArray>("answerBytes");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("message");
        // Only the answer exists here, so the etalon it points to cannot be opened.
        QTest::newRow("etalon_missing_behind_answer")
            << QString() << QByteArray() << QStringLiteral("Cvicenie_OK.TXT") << QByteArray("abc")
            << QStringLiteral("Cvicenie_OK.TXT") << zapis::kMsgEtalonCannotOpen;
        QTest::newRow("empty_etalon") << QStringLiteral("Opis.txt") << QByteArray() << QString()
                                      << QByteArray() << QStringLiteral("Opis.txt") << zapis::kMsgFileEmpty;
        // Line feeds alone normalise to nothing: no text to type against.
        QTest::newRow("line_feeds_only")
            << QStringLiteral("Opis.txt") << QByteArray("\n\n\n") << QString() << QByteArray()
            << QStringLiteral("Opis.txt") << zapis::kMsgFileEmpty;
        // A readable etalon does not save the load: an empty answer makes the whole load fail.
        QTest::newRow("empty_answer")
            << QStringLiteral("Opis.txt") << QByteArray("abc") << QStringLiteral("Opis_ok.txt")
            << QByteArray() << QStringLiteral("Opis.txt") << zapis::kMsgFileEmpty;
    }

    void failedLoadClosesTheEtalon() {
        QFETCH(QString, etalonName);
        QFETCH(QByteArray, etalonBytes);
        QFETCH(QString, answerName);
        QFETCH(QByteArray, answerBytes);
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        ViewInFrame f;
        // A valid etalon is loaded first, so the checks below show that a failed load also clears
        // the etalon that was there before.
        Etalon(f).OpenEtalonByPath(f.Write(QStringLiteral("Stary.txt"), kEtalon));
        QCOMPARE(int(f.session.IsEtalonLoaded()), 1);
        if (!etalonName.isEmpty()) {
            f.Write(etalonName, etalonBytes.toStdString());
        }
        if (!answerName.isEmpty()) {
            f.Write(answerName, answerBytes.toStdString());
        }

        Etalon(f).OpenEtalonByPath(f.files.filePath(chosen));

        const CMainFrame& frame = *f.frame;
        // Exactly one message appears, with the error title and the critical icon, and every
        // etalon field is empty afterwards.
        QCOMPARE(f.messages.Texts(), QStringList{message});
        QCOMPARE(f.messages.shown.front().title, QStringLiteral("ZAPIS: CHYBA"));
        QCOMPARE(f.messages.shown.front().icon, QMessageBox::Critical);
        QVERIFY(f.session.EtalonFiles().etalonPath.isEmpty());
        QVERIFY(f.session.EtalonFiles().answerPath.isEmpty());
        QVERIFY(f.session.EtalonFiles().title.isEmpty());
        QVERIFY(f.session.EtalonText().empty());
        QVERIFY(f.session.AnswerText().empty());
        QCOMPARE(int(f.session.IsEtalonLoaded()), 0);
        QCOMPARE(frame.EtalonCaption(), QStringLiteral("ETALON: "));
        QVERIFY(!f.session.HasReferenceText());
        // With nothing loaded, Close is disabled again.
        QVERIFY(!CloseEnabled(f));
    }

    void tooLongEtalonLoadsItsStart() {
        ViewInFrame f;
        // 14401 bytes is one more than the limit. The load reports that the file is too long,
        // keeps the first 14400 bytes and still counts as loaded.
        Etalon(f).OpenEtalonByPath(f.Write(QStringLiteral("Dlhy.txt"), std::string(14401, 'a')));
        QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Súbor je príliš dlhý")});
        QCOMPARE(f.session.EtalonDisplay().size(), std::size_t{14400});
        QCOMPARE(int(f.session.IsEtalonLoaded()), 1);
    }

    void closeEmptiesTheStateHidesThePaneAndClearsTheEtalonCategory() {
        ViewInFrame f;
        CMainFrame& frame = *f.frame;
        Etalon(f).OpenEtalonByPath(f.Write(QStringLiteral("Opis.txt"), kEtalon));
        frame.ActivateCategory(rcEtalon);
        // The pane is switched on and shown first, so closing has a visible pane to hide.
        SetPaneSwitch(frame, &PaneSwitches::etalon, true);
        EtalonPane(frame)->show();
        // Text is placed in the Etalón view, so clearing it on close can be observed.
        f.view->SetTextBytes("etalon shown");

        frame.Commands().Execute(cmd::CloseEtalon);

        QVERIFY(f.session.EtalonFiles().etalonPath.isEmpty());
        QVERIFY(f.session.EtalonText().empty());
        QVERIFY(f.session.EtalonFiles().title.isEmpty());
        QCOMPARE(frame.EtalonCaption(), QStringLiteral("ETALON: "));
        QCOMPARE(int(f.session.IsEtalonLoaded()), 0);
        QCOMPARE(frame.ShownPanes().etalon, false);
        QVERIFY(EtalonPane(frame)->isHidden());
        QVERIFY(f.view->TextBytes().empty());
        // The text as read stays; it is not shown without an etalon text.
        QCOMPARE(f.session.EtalonDisplay(), kEtalon);
        QVERIFY(!CloseEnabled(f));
    }

    void closeInTheEditorCategoryKeepsTheTypedText() {
        ViewInFrame f;
        Etalon(f).OpenEtalonByPath(f.Write(QStringLiteral("Opis.txt"), kEtalon));
        // No category is activated here. The view's text is treated as typed and must survive the
        // close, while the etalon path is still cleared.
        f.view->SetTextBytes("typed");
        Etalon(f).OnCloseEtalon();
        QCOMPARE(f.view->TextBytes(), std::string("typed"));
        QVERIFY(f.session.EtalonFiles().etalonPath.isEmpty());
    }

    void closeCommandEnableRule_data() {
        QTest::addColumn<bool>("pathSet");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<TypingState>("typingState");
        QTest::addColumn<bool>("enabled");
        // Close is enabled only when an etalon path is set, the etalon was loaded by the command,
        // and the state is empty or typing. Each of the other rows breaks one of these conditions.
        QTest::newRow("empty_document") << true << 1 << TypingState::tsEmpty << true;
        QTest::newRow("typing") << true << 1 << TypingState::tsTyping << true;
        QTest::newRow("evaluated") << true << 1 << TypingState::tsEvaluated << false;
        QTest::newRow("typed_with_header") << true << 1 << TypingState::tsTypedWithHeader << false;
        QTest::newRow("typed_not_evaluated") << true << 1 << TypingState::tsTypedNotEvaluated << false;
        QTest::newRow("loaded_by_the_driver") << true << 0 << TypingState::tsEmpty << false;
        QTest::newRow("no_etalon") << false << 1 << TypingState::tsEmpty << false;
    }

    void closeCommandEnableRule() {
        QFETCH(bool, pathSet);
        QFETCH(int, loaded);
        QFETCH(TypingState, typingState);
        QFETCH(bool, enabled);
        ViewInFrame f;
        if (pathSet) {
            // Rows that count as loaded open the etalon for the exercise; the others open it for
            // the next evaluation only.
            f.session.OpenEtalon(f.Write(QStringLiteral("Opis.txt"), kEtalon),
                                 loaded ? zapis::EtalonUse::exercise : zapis::EtalonUse::nextEvaluation);
        }
        if (loaded) {
            f.session.MarkEtalonLoaded();
        }
        zapis::testing::SetTypingState(f.session, typingState);
        QCOMPARE(CloseEnabled(f), enabled);
    }

    // Opening for the next evaluation loads the texts without setting the loaded flag, so Close
    // stays disabled. A later cancel keeps the reference text, and an answer whose etalon is
    // missing reports unreadable and clears everything.
    void driverOpeningLeavesTheCommandFlagAlone() {
        ViewInFrame f;
        f.dialogs.paths = {f.Write(QStringLiteral("Opis.txt"), kEtalon)};
        QCOMPARE(f.session.OpenEtalon(zapis::EtalonUse::nextEvaluation), zapis::EtalonOpening::opened);
        QCOMPARE(f.session.EtalonText(), Normalised(kEtalon));
        QCOMPARE(int(f.session.IsEtalonLoaded()), 0);
        QVERIFY(!CloseEnabled(f));

        f.dialogs.paths = {QString()};
        QCOMPARE(f.session.OpenEtalon(zapis::EtalonUse::nextEvaluation), zapis::EtalonOpening::cancelled);
        QVERIFY(f.session.HasReferenceText());

        // The dialog returns only the path, so the file can be written after it is listed.
        f.dialogs.paths = {f.files.filePath(QStringLiteral("Chyba_ok.txt"))};
        f.Write(QStringLiteral("Chyba_ok.txt"), "abc");
        QCOMPARE(f.session.OpenEtalon(zapis::EtalonUse::nextEvaluation), zapis::EtalonOpening::unreadable);
        QVERIFY(!f.session.HasReferenceText());
        QVERIFY(f.session.EtalonFiles().etalonPath.isEmpty());
    }

    void driverOpeningWithAnEmptyAnswerCloses() {
        ViewInFrame f;
        f.Write(QStringLiteral("Opis.txt"), kEtalon);
        f.Write(QStringLiteral("Opis_ok.txt"), "");
        f.dialogs.paths = {f.files.filePath(QStringLiteral("Opis.txt"))};
        // Through this path an empty answer also reports unreadable, clears both paths and shows
        // the empty-file message once.
        QCOMPARE(f.session.OpenEtalon(zapis::EtalonUse::nextEvaluation), zapis::EtalonOpening::unreadable);
        QVERIFY(f.session.EtalonFiles().etalonPath.isEmpty());
        QVERIFY(f.session.EtalonFiles().answerPath.isEmpty());
        QCOMPARE(f.messages.Texts(), QStringList{zapis::kMsgFileEmpty});
    }

    void newEtalonWhileAResultIsShown_data() {
        QTest::addColumn<TypingState>("typingState");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("evaluations");
        // While typing nothing is asked. In the other states one question is asked; answer 1
        // discards the result, and answer 0 evaluates again with the result dialog shown.
        QTest::newRow("typing_asks_nothing") << TypingState::tsTyping << 0 << 0 << 0;
        QTest::newRow("evaluated_discarded") << TypingState::tsEvaluated << 1 << 1 << 0;
        QTest::newRow("evaluated_evaluate_again") << TypingState::tsEvaluated << 0 << 1 << 1;
        QTest::newRow("typed_with_header_evaluate") << TypingState::tsTypedWithHeader << 0 << 1 << 1;
        QTest::newRow("typed_not_evaluated_evaluate") << TypingState::tsTypedNotEvaluated << 0 << 1 << 1;
    }

    void newEtalonWhileAResultIsShown() {
        QFETCH(TypingState, typingState);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(int, evaluations);
        ViewInFrame f;
        f.frame->ActivateCategory(rcEtalon);
        zapis::testing::SetTypingState(f.session, typingState);
        // This sets the reply to the question asked when a new etalon arrives while a result is
        // shown.
        f.newEtalonAnswer = answer;
        // Results are counted from here, so only an evaluation run because of the new etalon
        // counts.
        const ResultLog results(f.session);
        Etalon(f).OpenEtalonByPath(f.Write(QStringLiteral("Opis.txt"), kEtalon));
        QCOMPARE(f.newEtalonQuestions, questions);
        QCOMPARE(results.Count(), evaluations);
        QCOMPARE(f.modalDialogs.asked,
                 evaluations ? QStringList{QStringLiteral("CResultDlg")} : QStringList());
        // In every row the Etalón view ends up showing the new etalon, and it counts as loaded.
        QCOMPARE(f.view->TextBytes(), kEtalon);
        QCOMPARE(int(f.session.IsEtalonLoaded()), 1);
    }
};

QTEST_MAIN(TestEtalonCommands)
#include "tst_etalon_commands.moc"
