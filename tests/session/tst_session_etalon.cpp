// Opening an etalon through the session alone: chosen in the dialog with its
// answer, given by path, cancelled, and unreadable, for each use; what stays
// of the etalon and what the caption and the loaded flag say.

#include "session/exercise_session.h"
#include "settings/directory_settings.h"
#include "support/fake_services.h"

#include "document/text_file_reader.h"
#include "evaluation/text_normalization.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zapis;
using namespace zapis::testing;

// Registers EtalonUse as a metatype so it can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(zapis::EtalonUse)

namespace {

// Both texts have CR LF line ends, a tab and bytes above 127; the etalon ends in two spaces before
// its last line end, and the answer differs in its punctuation.
const std::string kEtalon = "Dnes je\r\n\tpekn\xFD de\xF2.  \r\n";
const std::string kAnswer = "Dnes je\r\n\tpekn\xFD de\xF2!\r\n";

// Trims the end first and then normalises, giving the text the session is expected to keep for an
// etalon or an answer.
std::string Normalised(std::string text) {
    TrimTextEnd(text);
    NormalizeText(text);
    return text;
}

// A session on fake services with a folder of its own for the texts.
struct SessionOnFakes {
    // The etalon dialog opens in this temporary folder, set as the text directory.
    SessionOnFakes() {
        services.Use(dialogs);
        services.SetDirectory(&Directories::text, folder.path());
    }

    QString Write(const QString& name, const std::string& bytes) const {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(bytes.data(), qint64(bytes.size()));
        }
        return path;
    }

    // An etalon "Stary" opened for the exercise before the test's own.
    void OpenOldEtalon() {
        // The earlier etalon, "Stary", lets the tests check whether an etalon from before stays
        // after a failed or cancelled opening.
        QCOMPARE(session.OpenEtalon(Write(QStringLiteral("Stary.txt"), "stary text"), EtalonUse::exercise),
                 EtalonOpening::opened);
    }

    QTemporaryDir folder;
    TestServices services;
    FakeFileDialogs dialogs;
    ExerciseSession session{services};
};

// Checks that no paths, title, texts or reference text remain.
void VerifyNoEtalon(const ExerciseSession& session) {
    QVERIFY(session.EtalonFiles().etalonPath.isEmpty());
    QVERIFY(session.EtalonFiles().answerPath.isEmpty());
    QVERIFY(session.EtalonFiles().title.isEmpty());
    QVERIFY(session.EtalonText().empty());
    QVERIFY(session.AnswerText().empty());
    QVERIFY(!session.HasReferenceText());
}

} // namespace

class TestSessionEtalon : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Only an etalon opened for the exercise sets the loaded flag; one for the next or this
    // evaluation does not.
    void chosenWithItsAnswer_data() {
        QTest::addColumn<EtalonUse>("use");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("exercise") << EtalonUse::exercise << true;
        QTest::newRow("next_evaluation") << EtalonUse::nextEvaluation << false;
        QTest::newRow("this_evaluation") << EtalonUse::thisEvaluation << false;
    }
    void chosenWithItsAnswer() {
        QFETCH(EtalonUse, use);
        QFETCH(bool, loaded);
        SessionOnFakes f;
        const QString etalon = f.Write(QStringLiteral("Diktat.txt"), kEtalon);
        // The answer is not chosen; the session finds it beside the etalon, by the name with "_ok"
        // added.
        const QString answer = f.Write(QStringLiteral("Diktat_ok.txt"), kAnswer);
        f.dialogs.paths = {etalon};
        QSignalSpy captions(&f.session, &ExerciseSession::etalonCaptionChanged);

        QCOMPARE(f.session.OpenEtalon(use), EtalonOpening::opened);

        QCOMPARE(f.dialogs.lastCaption, QStringLiteral("Výber etalónu"));
        QCOMPARE(f.dialogs.lastDirectory, f.folder.path());
        QCOMPARE(f.session.EtalonFiles().etalonPath, etalon);
        QCOMPARE(f.session.EtalonFiles().answerPath, answer);
        // The display keeps the file's bytes, while the etalon and answer texts are trimmed and
        // normalised.
        QCOMPARE(f.session.EtalonDisplay(), kEtalon);
        QCOMPARE(f.session.EtalonText(), Normalised(kEtalon));
        QCOMPARE(f.session.AnswerText(), Normalised(kAnswer));
        // With an answer present, the reference text is the answer, not the etalon.
        QCOMPARE(f.session.ReferenceText(), f.session.AnswerText());
        QCOMPARE(f.session.EtalonCaption(), QStringLiteral("Diktat"));
        QCOMPARE(captions.count(), 1);
        QCOMPARE(f.session.IsEtalonLoaded(), loaded);
        QVERIFY(f.services.messages.shown.empty());
    }

    // A path with no answer file beside it: the reference text is the etalon itself and its title
    // replaces "Stary".
    void givenByPath() {
        SessionOnFakes f;
        f.OpenOldEtalon();
        const QString etalon = f.Write(QStringLiteral("Opis.txt"), kEtalon);

        QCOMPARE(f.session.OpenEtalon(etalon, EtalonUse::exercise), EtalonOpening::opened);

        QCOMPARE(f.dialogs.lastCaption, QString()); // no dialog
        QCOMPARE(f.session.EtalonFiles().etalonPath, etalon);
        QVERIFY(f.session.EtalonFiles().answerPath.isEmpty());
        QCOMPARE(f.session.EtalonFiles().title, QStringLiteral("Opis"));
        QCOMPARE(f.session.ReferenceText(), f.session.EtalonText());
        QCOMPARE(f.session.EtalonCaption(), QStringLiteral("Opis"));
        QVERIFY(f.session.IsEtalonLoaded());
    }

    // A cancelled choice keeps the etalon before it, but one that was to be
    // chosen for this evaluation only leaves nothing behind.
    void cancelled_data() {
        QTest::addColumn<EtalonUse>("use");
        QTest::addColumn<bool>("byPath");
        QTest::addColumn<bool>("kept");
        QTest::newRow("exercise") << EtalonUse::exercise << false << true;
        QTest::newRow("exercise_empty_path") << EtalonUse::exercise << true << true;
        QTest::newRow("next_evaluation") << EtalonUse::nextEvaluation << false << true;
        QTest::newRow("this_evaluation") << EtalonUse::thisEvaluation << false << false;
    }
    void cancelled() {
        QFETCH(EtalonUse, use);
        QFETCH(bool, byPath);
        QFETCH(bool, kept);
        SessionOnFakes f;
        f.OpenOldEtalon();
        // The dialog answers an empty path, which counts as cancelling.
        f.dialogs.paths = {QString()};

        const EtalonOpening opening =
            byPath ? f.session.OpenEtalon(QString(), use) : f.session.OpenEtalon(use);

        QCOMPARE(opening, EtalonOpening::cancelled);
        QVERIFY(f.services.messages.shown.empty());
        // In every row the caption still reads "Stary" and the flag stays set, even in the row
        // where the etalon's files and texts are cleared.
        QCOMPARE(f.session.EtalonCaption(), QStringLiteral("Stary"));
        QVERIFY(f.session.IsEtalonLoaded());
        if (kept) {
            QCOMPARE(f.session.EtalonFiles().title, QStringLiteral("Stary"));
            QCOMPARE(f.session.EtalonText(), std::string("stary text"));
        } else {
            VerifyNoEtalon(f.session);
        }
    }

    // Whatever the use, an etalon whose text or answer cannot be read is no
    // etalon: neither it nor the one before it stays, and the user is told.
    void unreadableKeepsNothing_data() {
        QTest::addColumn<EtalonUse>("use");
        QTest::addColumn<QString>("etalonName"); // not written when empty
        QTest::addColumn<QByteArray>("etalonBytes");
        QTest::addColumn<QString>("answerName");
        QTest::addColumn<QByteArray>("answerBytes");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("message");
        // Each of the three uses gets the same three failing cases.
        for (const auto& [use, name] : {std::pair{EtalonUse::exercise, "exercise"},
                                        std::pair{EtalonUse::nextEvaluation, "next_evaluation"},
                                        std::pair{EtalonUse::thisEvaluation, "this_evaluation"}}) {
            // The answer file is chosen, but the etalon it belongs to is never written.
            QTest::addRow("%s_etalon_missing_behind_answer", name)
                << use << QString() << QByteArray() << QStringLiteral("Cvicenie_OK.TXT") << QByteArray("abc")
                << QStringLiteral("Cvicenie_OK.TXT") << kMsgEtalonCannotOpen;
            QTest::addRow("%s_empty_etalon", name)
                << use << QStringLiteral("Opis.txt") << QByteArray() << QString() << QByteArray()
                << QStringLiteral("Opis.txt") << kMsgFileEmpty;
            // The etalon has text, but the answer beside it is empty.
            QTest::addRow("%s_empty_answer", name)
                << use << QStringLiteral("Opis.txt") << QByteArray("abc") << QStringLiteral("Opis_ok.txt")
                << QByteArray() << QStringLiteral("Opis.txt") << kMsgFileEmpty;
        }
    }
    void unreadableKeepsNothing() {
        QFETCH(EtalonUse, use);
        QFETCH(QString, etalonName);
        QFETCH(QByteArray, etalonBytes);
        QFETCH(QString, answerName);
        QFETCH(QByteArray, answerBytes);
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        SessionOnFakes f;
        f.OpenOldEtalon();
        if (!etalonName.isEmpty()) {
            f.Write(etalonName, etalonBytes.toStdString());
        }
        if (!answerName.isEmpty()) {
            f.Write(answerName, answerBytes.toStdString());
        }
        // Counts how often etalonClosed is emitted; one emission is expected for the failed
        // opening.
        QSignalSpy closed(&f.session, &ExerciseSession::etalonClosed);

        QCOMPARE(f.session.OpenEtalon(f.folder.filePath(chosen), use), EtalonOpening::unreadable);

        QCOMPARE(f.services.messages.Texts(), QStringList{message});
        VerifyNoEtalon(f.session);
        // Unlike a cancelled choice, a failed opening clears the caption and the loaded flag along
        // with the earlier etalon.
        QCOMPARE(f.session.EtalonCaption(), QString());
        QVERIFY(!f.session.IsEtalonLoaded());
        QCOMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(TestSessionEtalon)
#include "tst_session_etalon.moc"
