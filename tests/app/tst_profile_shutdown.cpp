// The end of the program with a student profile in use: an open profile is
// saved into its file; a new one is asked about; a profile that cannot be
// saved, a question answered "Storno", or "Áno" without a file chosen, keeps
// the program running.

#include "app/app_in_frame_support.h"

#include "dialogs/student_dlgs.h"
#include "exercise/exercise_commands.h"
#include "exercise/profile_commands.h"
#include "platform/command_router.h"
#include "profiles/profile_codec.h"
#include "profiles/student_profile.h"
#include "resources/command_ids.h"
#include "settings/directory_settings.h"
#include "support/file_size_limit.h"
#include "support/profile_on_disk.h"
#include "support/view_setting.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using zapis::StudentProfile;
using zapis::ViewSettings;
using zapis::testing::AppInFrame;
using zapis::testing::ReadProfile;
namespace cmd = zapis::cmd;

namespace {

// A profile "Jana" of default values in the test's profiles folder, opened
// through "Otvoriť"; its path.
QString OpenDefaultProfile(AppInFrame& f) {
    // Points the profile directory at the test's temporary folder, so the file written below and
    // the one the open command looks for are in the same place.
    f.services.SetDirectory(&zapis::Directories::profile, f.files.path());
    const QString path = f.files.filePath(QStringLiteral("Jana.rpf"));
    // The profile file is written with default values, which is why the last test can compare the
    // untouched file with a default-constructed StudentProfile.
    zapis::testing::WriteProfile(path);
    // The fake file dialog answers the open command's question with this path, so it has to be set
    // before ProfileOpen runs.
    f.fileDialogs.paths = {path};
    f.frame->Commands().Execute(cmd::ProfileOpen);
    return path;
}

} // namespace

class ProfileShutdownTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A profile that already has a file is saved silently on close: no dialog is recorded, and the
    // file carries the value changed after opening.
    void anOpenProfileIsSavedAtTheEnd() {
        AppInFrame f;
        QVERIFY(f.started);
        const QString path = OpenDefaultProfile(f);
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Jana"));
        // The setting is changed only after opening, so the value read back below can only have
        // come from the save made during close.
        zapis::testing::SetViewSetting(*f.frame->Exercise(), &ViewSettings::maxLineChars, 77);

        // close() returns whether the window really closed; true here also means the shutdown save
        // did not stop it.
        QVERIFY(f.frame->close());
        QVERIFY(f.dialogs.asked.isEmpty());
        const std::optional<StudentProfile> saved = ReadProfile(path);
        QVERIFY(saved);
        QCOMPARE(saved->maxLineChars, 77);
    }

    // Columns: the button clicked in the question at close, the file the fake save dialog returns
    // (empty means none chosen), the expected close() result, and whether Petra.rpf exists
    // afterwards. For example, "chyba/Petra.rpf" names a file in a subfolder the test never
    // creates, so nothing can be written there: close() gives false and no Petra.rpf appears at
    // the folder's top level.
    void aNewProfileIsAskedAbout_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("savePath");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Storno keeps the program running") << "cancelButton"
                                                          << "" << false << false;
        QTest::newRow("Nie ends without a file") << "noButton"
                                                 << "" << true << false;
        QTest::newRow("Áno saves and ends") << "okButton"
                                            << "Petra.rpf" << true << true;
        QTest::newRow("Áno, no file chosen, keeps it running") << "okButton"
                                                               << "" << false << false;
        QTest::newRow("Áno, a file that cannot be made, keeps it running")
            << "okButton"
            << "chyba/Petra.rpf" << false << false;
    }
    void aNewProfileIsAskedAbout() {
        QFETCH(QString, button);
        QFETCH(QString, savePath);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        AppInFrame f;
        QVERIFY(f.started);
        f.services.SetDirectory(&zapis::Directories::profile, f.files.path());
        // The first question, the new-profile dialog, is answered Accepted after onAsk has typed
        // the name, so ProfileNew leaves a profile named Petra that has no file yet.
        f.dialogs.answers = {QDialog::Accepted};
        f.dialogs.onAsk = [&](QDialog& dialog) {
            // The name field is looked up by its object name; if it is not found the name stays
            // unset and the comparison on the next line fails.
            if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("1018"))) {
                name->setText(QStringLiteral("Petra"));
            }
        };
        f.frame->Commands().Execute(cmd::ProfileNew);
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Petra"));

        // When savePath is empty the fake save dialog gets no path, which the rows treat as no
        // file chosen.
        if (!savePath.isEmpty()) {
            f.fileDialogs.savePaths = {f.files.filePath(savePath)};
        }
        // This handler replaces the one above. During close the row's button is clicked in each
        // question, and the dialog's resulting code becomes the fake's answer, so the answer
        // follows the button rather than a fixed value.
        f.dialogs.onAsk = [&](QDialog& dialog) {
            dialog.findChild<QPushButton*>(button)->click();
            f.dialogs.answers = {dialog.result()};
        };
        QCOMPARE(f.frame->close(), closed);
        // The list holds both dialogs: the first from ProfileNew and the second from the question
        // at close. Every row reaches that question, whatever button it then clicks.
        QCOMPARE(f.dialogs.asked, (QStringList{"CStudentDlg", "CCheckProfilDlg"}));
        // A refused close must leave the window shown, so isHidden matches the close() result.
        QCOMPARE(f.frame->isHidden(), closed);
        QCOMPARE(QFile::exists(f.files.filePath(QStringLiteral("Petra.rpf"))), saved);
        // When the program keeps running, the new profile, still without a file, stays the one in
        // use.
        if (!closed) {
            QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Petra"));
        }
    }

    // An end that did not happen leaves the panes as they were, so that the
    // next category change keeps the pane switches the student left.
    void anEndThatDidNotHappenKeepsThePanes() {
        AppInFrame f;
        QVERIFY(f.started);
        // The texts pane's dock is found by an object name built from the number of the
        // ShowEtalonDir command.
        auto* texts = f.frame->findChild<QDockWidget*>(QString::number(cmd::ShowEtalonDir));
        QVERIFY(texts);
        // The etalon category shows the texts pane, and the checks below make sure a refused close
        // does not hide it.
        f.frame->ActivateCategory(rcEtalon);
        QVERIFY(!texts->isHidden());
        const QString path = OpenDefaultProfile(f);
        f.dialogs.onAsk = [&](QDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
            f.dialogs.answers = {dialog.result()};
        };
        {
            // The limit lasts only until the closing brace, so it is gone before ProfileSave
            // below, which has to succeed.
            const zapis::testing::FileSizeLimit full(100); // the automatic save fails
            QVERIFY(!f.frame->close());
        }
        QVERIFY(!texts->isHidden());
        // After the category change the pane state must still say the texts pane is on. A close
        // that switched the panes off would show up here.
        f.frame->ActivateCategory(rcEditor);
        QVERIFY(f.frame->ShownPanes().texts);
        f.frame->Commands().Execute(cmd::ProfileSave);
        const std::optional<StudentProfile> saved = ReadProfile(path);
        QVERIFY(saved);
        // The explicit save records the pane switch, and 1 in the file confirms the texts pane was
        // still counted as shown.
        QCOMPARE(saved->showTextsPane, 1);
    }

    void aProfileThatCannotBeSavedKeepsTheProgramRunning() {
        AppInFrame f;
        QVERIFY(f.started);
        const QString path = OpenDefaultProfile(f);
        // The profile has a file, so close takes the path that saves it instead of the one that
        // asks about a new profile.
        QVERIFY(f.frame->Exercise()->Profiles().HoldsProfileFile());

        // It starts as true, so the check below passes only if close() really returned false.
        bool closed = true;
        {
            const zapis::testing::FileSizeLimit full(100);
            f.dialogs.onAsk = [&](QDialog& dialog) {
                dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
                f.dialogs.answers = {dialog.result()};
            };
            closed = f.frame->close();
        }
        QVERIFY(!closed);
        QVERIFY(!f.frame->isHidden());
        // Only the check question is asked; the student dialog seen with a new profile does not
        // appear, because this profile already has a file.
        QCOMPARE(f.dialogs.asked, QStringList{"CCheckProfilDlg"});
        QVERIFY(!f.messages.shown.empty()); // the failed write was reported
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Jana"));
        const std::optional<StudentProfile> kept = ReadProfile(path);
        QVERIFY(kept); // the last saved record, whole
        // The failed write left the earlier file unchanged: it still equals the default profile
        // that OpenDefaultProfile wrote.
        QCOMPARE(*kept, StudentProfile{});
    }
};

QTEST_MAIN(ProfileShutdownTest)
#include "tst_profile_shutdown.moc"
