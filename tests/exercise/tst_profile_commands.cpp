// Student profiles through the program's own window: New, Save, Close and
// Open with every setting a profile carries, the question before an unsaved
// or unsavable profile is replaced, the file lock, and files that are not
// whole profiles.

#include "exercise/profile_frame_support.h"
#include "support/session_test_access.h"

#include "platform/editor_font.h"
#include "profiles/profile_codec.h"
#include "profiles/profile_file.h"
#include "ribbon/ribbon.h"
#include "session/exercise_session.h"
#include "support/file_size_limit.h"
#include "support/foreign_link.h"
#include "support/profile_on_disk.h"
#include "support/view_setting.h"

#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QSpinBox>
#include <QTest>

#include <optional>

using zapis::StudentProfile;
using zapis::ViewSettings;
using zapis::testing::ProfileFrame;
using zapis::testing::ReadProfile;
using zapis::testing::SetViewSetting;
using zapis::testing::UnusualProfile;
using zapis::testing::WriteProfile;
using zapis::testing::WriteProfileBytes;
namespace cmd = zapis::cmd;

namespace {

// The student name in force when no profile is open. Closing, or a refused load, returns
// Settings().studentName to it.
const QString kNoStudent = QStringLiteral("ZapisEditor");

// Saves `profile` as "Jana" in the profiles folder and opens it through
// "Otvoriť"; the file's path, empty when it could not be written.
QString OpenSavedProfile(ProfileFrame& f, const StudentProfile& profile = {}) {
    const QString path = f.ProfilePath(QStringLiteral("Jana"));
    if (!WriteProfile(path, profile)) {
        return {};
    }
    f.fileDialogs.paths = {path};
    f.Run(cmd::ProfileOpen);
    return path;
}

// The settings of `p` put in place as the user would change them.
void ChangeSettings(ProfileFrame& f, const StudentProfile& p) {
    // Changes the live objects through the program's own setters, not through a file, so a later
    // save can be compared with EncodeProfile of the same profile. Integer flags become bools
    // through != 0, and evalType is cast from the stored integer.
    ViewSettings s = f.frame->Exercise()->Settings();
    s.profileHead = p.profileHead;
    s.lineLengthMode = p.lineLengthMode;
    s.maxLineChars = p.maxLineChars;
    s.leftMargin = p.leftMargin;
    s.rightMargin = p.rightMargin;
    s.evaluationOn = p.evaluationOn != 0;
    s.evalType = static_cast<EvalType>(p.evalType);
    s.showHeader = p.showHeader != 0;
    s.etalonSync = p.etalonSync != 0;
    s.signature = p.signature != 0;
    s.showUntyped = p.showUntyped != 0;
    f.frame->Exercise()->SetSettings(s);
    GradeThresholds grades;
    grades.errorLimits = p.errorLimits;
    grades.speedLimits = p.speedLimits;
    f.session.SetGradeThresholds(grades);
    f.session.SetShowProgress(p.showProgress != 0);
    // The pane switches go in the order texts, etalon, archive.
    f.frame->SetShownPanes({p.showTextsPane != 0, p.showEtalonPane != 0, p.showArchivePane != 0});
    f.frame->SetEditorFont(p.font);
    f.frame->OnApplicationLook(p.look);
}

} // namespace

class ProfilesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void newSaveCloseOpenBringsEverySettingBack() {
        ProfileFrame f;
        QVERIFY(f.view);
        // With no profile open, Save and Close are disabled.
        QVERIFY(!f.Enabled(cmd::ProfileSave));
        QVERIFY(!f.Enabled(cmd::ProfileClose));

        f.NewProfile(QStringLiteral("Jana"));
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Jana"));
        QCOMPARE(f.frame->StudentCaption(), QStringLiteral("STUDENT: Jana"));
        QVERIFY(f.Enabled(cmd::ProfileSave));
        QVERIFY(f.Enabled(cmd::ProfileClose));
        // A new profile has no file yet. HoldsProfileFile becomes true only after the first save
        // succeeds.
        QVERIFY(!f.Profiles().HoldsProfileFile());

        const StudentProfile unusual = UnusualProfile();
        ChangeSettings(f, unusual);
        const QString path = f.ProfilePath(QStringLiteral("Jana"));
        // The save dialog answers with this path. lastDirectory shows that the dialog was offered
        // the same path as the suggested name.
        f.fileDialogs.paths = {path};
        f.Run(cmd::ProfileSave);
        QCOMPARE(f.fileDialogs.lastDirectory, path); // the suggested name
        QVERIFY(f.Profiles().HoldsProfileFile());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // The file must equal EncodeProfile byte for byte, which shows that every changed setting
        // was gathered for the save.
        const std::vector<std::uint8_t> expected = zapis::EncodeProfile(unusual);
        QCOMPARE(bytes,
                 QByteArray(reinterpret_cast<const char*>(expected.data()), qsizetype(expected.size())));

        // Close returns the name, the line format, the thresholds and the font to their defaults.
        f.Run(cmd::ProfileClose);
        QCOMPARE(f.frame->Exercise()->Settings().studentName, kNoStudent);
        QCOMPARE(f.frame->StudentCaption(), QStringLiteral("STUDENT: ZapisEditor"));
        QVERIFY(!f.Enabled(cmd::ProfileSave));
        QVERIFY(!f.Enabled(cmd::ProfileClose));
        const StudentProfile defaults;
        const ViewSettings& s = f.frame->Exercise()->Settings();
        QCOMPARE(s.profileHead, defaults.profileHead);
        QCOMPARE(s.lineLengthMode, 0);
        QCOMPARE(s.maxLineChars, 52);
        QCOMPARE(s.leftMargin, 2);
        QCOMPARE(s.rightMargin, 0);
        QVERIFY(s.evaluationOn);
        QCOMPARE(f.session.Result().gradeThresholds.errorLimits, defaults.errorLimits);
        QCOMPARE(f.session.Result().gradeThresholds.speedLimits, defaults.speedLimits);
        QCOMPARE(f.frame->EditorFont(), zapis::DefaultEditorFont());
        QCOMPARE(f.view->font().family(), zapis::EditorQFont(zapis::DefaultEditorFont()).family());
        // What closing leaves as it was: the error unit, the look, the switches.
        QCOMPARE(s.evalType, etWord);
        QCOMPARE(f.frame->AppLook(), 32988);
        QVERIFY(s.showUntyped);
        QVERIFY(!f.session.TimedWriting().showProgress);

        // Everything else back to the start, then the profile opened again.
        ChangeSettings(f, StudentProfile{});
        f.fileDialogs.paths = {path};
        f.Run(cmd::ProfileOpen);
        // The open dialog is offered the rpf suffix and starts in the profiles folder.
        QCOMPARE(f.fileDialogs.lastDefaultSuffix, QStringLiteral("rpf"));
        QCOMPARE(f.fileDialogs.lastDirectory, f.profileDir);
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Jana"));
        QCOMPARE(f.frame->Exercise()->Settings().profilePath, path);
        QCOMPARE(f.frame->StudentCaption(), QStringLiteral("STUDENT: Jana"));
        // Live() gathers the running settings as a profile. Equality with `unusual` means every
        // field came back, including those that closing left alone.
        QCOMPARE(f.Live(), unusual);
        QCOMPARE(f.frame->AppLook(), 32988);
        QCOMPARE(f.frame->ShownPanes(), (PaneSwitches{false, false, true}));
        QCOMPARE(f.view->font().italic(), true);
        QCOMPARE(f.frame->FontSize(), 12); // 16 pixels at 96 dots per inch
        QVERIFY(f.Enabled(cmd::ProfileSave));
        // No queued dialog step is left over.
        QVERIFY(f.modal.steps.empty());
    }

    // answer is the button clicked in the check dialog. For the okButton rows, a second
    // file-dialog answer is queued for Petra's save, and an empty savePath means that dialog was
    // cancelled.
    void theQuestionBeforeAnUnsavedProfileIsReplaced_data() {
        QTest::addColumn<QString>("answer");    // button of "Kontrola profilu"
        QTest::addColumn<QString>("savePath");  // answer of the save dialog, "" cancelled
        QTest::addColumn<QString>("nameAfter"); // student after the open
        QTest::addColumn<bool>("petraSaved");
        QTest::newRow("Storno keeps the new profile") << "cancelButton"
                                                      << ""
                                                      << "Petra" << false;
        QTest::newRow("Nie drops it") << "noButton"
                                      << ""
                                      << "Iny" << false;
        QTest::newRow("Áno saves it") << "okButton"
                                      << "Petra"
                                      << "Iny" << true;
        QTest::newRow("Áno, then no file chosen, keeps it") << "okButton"
                                                            << ""
                                                            << "Petra" << false;
    }
    void theQuestionBeforeAnUnsavedProfileIsReplaced() {
        QFETCH(QString, answer);
        QFETCH(QString, savePath);
        QFETCH(QString, nameAfter);
        QFETCH(bool, petraSaved);
        ProfileFrame f;
        const QString other = f.ProfilePath(QStringLiteral("Iny"));
        QVERIFY(WriteProfile(other));
        // Petra is new and was never saved, so opening another profile must ask first.
        f.NewProfile(QStringLiteral("Petra"));

        f.modal.Click(answer);
        // The open dialog is answered first, so `other` goes to it. The path pushed next is taken
        // only by the save that okButton starts.
        f.fileDialogs.paths = {other};
        if (answer == QLatin1String("okButton")) {
            f.fileDialogs.paths.push_back(savePath.isEmpty() ? QString() : f.ProfilePath(savePath));
        }
        f.Run(cmd::ProfileOpen);
        // CStudentDlg comes from NewProfile, and the check dialog is asked exactly once.
        QCOMPARE(f.modal.asked, (QStringList{"CStudentDlg", "CCheckProfilDlg"}));
        // Storno, or a save with no file chosen, keeps Petra. Nie, or a completed save, lets Iny
        // load.
        QCOMPARE(f.frame->Exercise()->Settings().studentName, nameAfter);
        QCOMPARE(QFile::exists(f.ProfilePath(QStringLiteral("Petra"))), petraSaved);
        QVERIFY(f.messages.shown.empty());
    }

    void aFailedAutomaticSaveAsks_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("nameAfter");
        QTest::newRow("Storno stays with the profile") << "cancelButton" << false << "Jana";
        QTest::newRow("Nie drops the changes") << "noButton" << true << "ZapisEditor";
        QTest::newRow("Áno saves into another file") << "okButton" << true << "ZapisEditor";
    }
    // The open profile holds its file, so after the change to 99, Close saves on its own. The size
    // limit makes that save fail, which raises the check dialog.
    void aFailedAutomaticSaveAsks() {
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QFETCH(QString, nameAfter);
        ProfileFrame f;
        const QString path = OpenSavedProfile(f);
        QVERIFY(!path.isEmpty());
        QVERIFY(f.Profiles().HoldsProfileFile());
        SetViewSetting(*f.frame->Exercise(), &ViewSettings::maxLineChars, 99);

        const QString elsewhere = f.ProfilePath(QStringLiteral("Jana2"));
        std::optional<zapis::testing::FileSizeLimit> full;
        full.emplace(100); // the record no longer fits
        // The step lifts the limit before clicking, so the save that okButton starts can write. It
        // also sets the file-dialog answer that the save will take.
        f.modal.steps.push_back([&](QDialog& dialog) {
            full.reset(); // room again for what the answer does
            f.fileDialogs.paths = {elsewhere};
            dialog.findChild<QPushButton*>(answer)->click();
            return dialog.result();
        });
        f.Run(cmd::ProfileClose);
        QCOMPARE(f.modal.asked, QStringList{"CCheckProfilDlg"});
        QCOMPARE(f.frame->Exercise()->Settings().studentName, nameAfter);
        // The name is kNoStudent exactly when the profile was closed.
        QCOMPARE(f.frame->Exercise()->Settings().studentName == kNoStudent, closed);
        QVERIFY(!f.messages.shown.empty()); // the failed write was reported
        const std::optional<StudentProfile> kept = ReadProfile(path);
        QVERIFY(kept); // the last saved record, whole
        // The failed automatic save left the file as OpenSavedProfile wrote it: a default profile.
        QCOMPARE(*kept, StudentProfile{});
        if (answer == QLatin1String("okButton")) {
            const std::optional<StudentProfile> saved = ReadProfile(elsewhere);
            QVERIFY(saved);
            // The okButton row wrote the changed 99 into the other file.
            QCOMPARE(saved->maxLineChars, 99);
        }
        if (!closed) {
            QCOMPARE(f.frame->Exercise()->Settings().maxLineChars, 99); // nothing lost
        }
    }

    void aFailedFirstSaveLeavesTheProfileNew() {
        ProfileFrame f;
        f.NewProfile(QStringLiteral("Karol"));
        // The save to this path fails. It shows the error message and title, and the profile stays
        // new, with no file held.
        f.fileDialogs.paths = {f.files.filePath(QStringLiteral("chyba/Karol.rpf"))};
        f.Run(cmd::ProfileSave);
        QCOMPARE(f.messages.Texts(), QStringList{"Chybný súbor profilu"});
        QCOMPARE(f.messages.shown.front().title, QStringLiteral("ZAPIS: CHYBA"));
        QVERIFY(!f.Profiles().HoldsProfileFile());
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Karol"));
        // Closing it asks, as for any new profile; Storno stops the close.
        f.modal.Click(QStringLiteral("cancelButton"));
        f.Run(cmd::ProfileClose);
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Karol"));
        // New asks first too, and stops the same way.
        f.modal.NameStudent(QStringLiteral("Eva"));
        f.modal.Click(QStringLiteral("cancelButton"));
        f.Run(cmd::ProfileNew);
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Karol"));
        // Each attempt records the name dialog and the check dialog. Storno on the check stops
        // both Close and New.
        QCOMPARE(f.modal.asked,
                 (QStringList{"CStudentDlg", "CCheckProfilDlg", "CStudentDlg", "CCheckProfilDlg"}));
    }

    // The size limit is in force only for the save. The failure shows one warning box and leaves
    // neither the profile nor any other entry in the folder.
    void aFailedFirstSaveLeavesNoFile() {
        ProfileFrame f;
        f.NewProfile(QStringLiteral("Karol"));
        const QString path = f.ProfilePath(QStringLiteral("Karol"));
        f.fileDialogs.paths = {path};
        {
            const zapis::testing::FileSizeLimit full(100);
            f.Run(cmd::ProfileSave);
        }
        QCOMPARE(f.messages.shown.size(), std::size_t(1)); // the system's words
        QCOMPARE(f.messages.shown.front().icon, QMessageBox::Warning);
        QVERIFY(!QFile::exists(path));
        // Hidden entries are listed too, so a leftover partial file would be seen.
        QVERIFY(
            QDir(f.profileDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(!f.Profiles().HoldsProfileFile());
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Karol"));

        // Nothing stands in the way of that name afterwards.
        f.modal.Click(QStringLiteral("noButton"));
        // Nie discards the unsaved profile, so New can be run again without a question.
        f.Run(cmd::ProfileClose);
        f.NewProfile(QStringLiteral("Karol"));
        // No new message: the name Karol is free because no file was left behind.
        QCOMPARE(f.messages.shown.size(), std::size_t(1));
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Karol"));
        f.fileDialogs.paths = {path};
        // Without the limit, the same save now writes a readable profile.
        f.Run(cmd::ProfileSave);
        QVERIFY(ReadProfile(path));
    }

    void aSaveIntoAFileNoLongerAtItsPathIsRefused_data() {
        QTest::addColumn<bool>("otherFileThere"); // false: deleted
        QTest::newRow("deleted") << false;
        QTest::newRow("another file moved over it") << true;
    }
    // The file the program holds is deleted, or replaced by another profile whose maxLineChars is
    // 70. Save must refuse rather than write 99 over whatever is now at the path.
    void aSaveIntoAFileNoLongerAtItsPathIsRefused() {
        QFETCH(bool, otherFileThere);
        ProfileFrame f;
        const QString path = OpenSavedProfile(f);
        QVERIFY(!path.isEmpty());
        QVERIFY(f.Profiles().HoldsProfileFile());
        QVERIFY(QFile::remove(path));
        StudentProfile other;
        other.maxLineChars = 70;
        if (otherFileThere) {
            const QString aside = f.ProfilePath(QStringLiteral("Iny"));
            QVERIFY(WriteProfile(aside, other));
            // rename puts a different file under the same path.
            QVERIFY(QFile::rename(aside, path));
        }
        SetViewSetting(*f.frame->Exercise(), &ViewSettings::maxLineChars, 99);

        f.Run(cmd::ProfileSave);
        QCOMPARE(f.messages.Texts(), QStringList{"Súbor profilu bol zmazaný alebo nahradený"});
        QCOMPARE(f.messages.shown.front().title, QStringLiteral("ZAPIS: CHYBA"));
        QCOMPARE(QFile::exists(path), otherFileThere);
        if (otherFileThere) {
            // The replacing profile is left intact.
            QCOMPARE(*ReadProfile(path), other);
        }
        // Closing asks, as after any failed automatic save; Storno keeps it all.
        f.modal.Click(QStringLiteral("cancelButton"));
        f.Run(cmd::ProfileClose);
        // After the refused save, Close asks the check question as it does after any failed
        // automatic save.
        QCOMPARE(f.modal.asked, QStringList{"CCheckProfilDlg"});
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Jana"));
        QCOMPARE(f.frame->Exercise()->Settings().maxLineChars, 99);
    }

    // Values typed into the ribbon, including 400, -5 and letters, are stored as this column lists
    // (letters give 0). Each value must survive a save, a close and an open.
    void aLineLengthFromTheRibbonComesBack_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("30") << QStringLiteral("30") << 30;
        QTest::newRow("400") << QStringLiteral("400") << 400;
        QTest::newRow("-5") << QStringLiteral("-5") << -5;
        QTest::newRow("letters") << QStringLiteral("abc") << 0;
    }
    void aLineLengthFromTheRibbonComesBack() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        ProfileFrame f;
        // The spin box is found by its command number.
        auto* edit = f.frame->RibbonBar()->FindElement<QSpinBox>(cmd::LineLengthChars);
        QVERIFY(edit);
        f.NewProfile(QStringLiteral("Jana"));
        // Selecting everything makes the keystrokes replace the shown value instead of adding to
        // it.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        // Return commits the text to the settings.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(f.frame->Exercise()->Settings().maxLineChars, stored);
        const QString path = f.ProfilePath(QStringLiteral("Jana"));
        f.fileDialogs.paths = {path};
        f.Run(cmd::ProfileSave);
        f.Run(cmd::ProfileClose);
        // Close resets the value to 52, so the later comparison can only pass through the file.
        QCOMPARE(f.frame->Exercise()->Settings().maxLineChars, 52);

        f.fileDialogs.paths = {path};
        f.Run(cmd::ProfileOpen);
        QCOMPARE(f.frame->Exercise()->Settings().maxLineChars, stored);
        // The edit shows the loaded value after the open.
        QCOMPARE(edit->text(), QString::number(stored));
        QVERIFY(f.messages.shown.empty());
    }

    // The Študent panel sits in the Etalón category: a pane switch that a
    // profile brings applies to the pane of the category in use at once, and
    // only the student's own change makes the next save write it otherwise.
    void aLoadedPaneSwitchTakesEffectAtOnce_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("toggle"); // the pane's command
        QTest::addColumn<int>("offset"); // of the switch in the file
        QTest::addColumn<bool>("loaded");
        QTest::newRow("texts pane off") << int(rcEtalon) << int(cmd::ShowEtalonDir) << 84 << false;
        QTest::newRow("texts pane on") << int(rcEtalon) << int(cmd::ShowEtalonDir) << 84 << true;
        QTest::newRow("archive pane on") << int(rcResult) << int(cmd::ShowArchiveDir) << 92 << true;
        QTest::newRow("archive pane off") << int(rcResult) << int(cmd::ShowArchiveDir) << 92 << false;
    }
    // The dock widget carries its command number as object name. The pane is first shown the
    // opposite way from what the profile brings, so the load has to change it. The switch is then
    // checked again after a category change and after a save.
    void aLoadedPaneSwitchTakesEffectAtOnce() {
        QFETCH(int, category);
        QFETCH(int, toggle);
        QFETCH(int, offset);
        QFETCH(bool, loaded);
        ProfileFrame f;
        auto* pane = f.frame->findChild<QDockWidget*>(QString::number(toggle));
        QVERIFY(pane);
        f.frame->ActivateCategory(RibbonCategory(category));
        if (pane->isHidden() != loaded) {
            f.Run(toggle); // the pane shown the other way first
        }
        QCOMPARE(pane->isHidden(), loaded);

        StudentProfile profile;
        // Only the switch under test takes the row's value. The other switch keeps 1 for texts and
        // 0 for archive.
        profile.showTextsPane = offset == 84 ? int(loaded) : 1;
        profile.showArchivePane = offset == 92 ? int(loaded) : 0;
        const QString path = OpenSavedProfile(f, profile);
        QVERIFY(!path.isEmpty());
        QCOMPARE(pane->isHidden(), !loaded);
        QCOMPARE(f.Checked(toggle), loaded);

        // Leaving the category and coming back must not restore the state the pane had before the
        // load.
        f.frame->ActivateCategory(rcEditor);
        f.frame->ActivateCategory(RibbonCategory(category));
        QCOMPARE(pane->isHidden(), !loaded);
        QCOMPARE(f.Checked(toggle), loaded);
        f.Run(cmd::ProfileSave);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The save writes the switch as a four-byte little-endian 1 or 0 at that offset.
        QCOMPARE(file.readAll().mid(offset, 4), QByteArray::fromHex(loaded ? "01000000" : "00000000"));
    }

    void namesAreChecked_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<QStringList>("messages");
        const QStringList forbidden{"Meno študenta obsahuje nepovolený znak"};
        QTest::newRow("plain") << "Ján Novák"
                               << "Ján Novák" << QStringList{};
        QTest::newRow("colon and question mark") << "a:b?"
                                                 << "a:b?" << QStringList{};
        QTest::newRow("empty") << ""
                               << "ZapisEditor" << QStringList{};
        for (const char* bad : {"a/b", "a\\b", "a#b", "a%b", "a;b"}) {
            QTest::newRow(bad) << QString::fromLatin1(bad) << "ZapisEditor" << forbidden;
        }
        QTest::newRow("control character") << QStringLiteral("a\tb") << "ZapisEditor" << forbidden;
        const QStringList tooLong{"Meno študenta je príliš dlhé"};
        // Each ž takes two bytes in UTF-8, so 126 of them make 252 bytes. With ".rpf" added the
        // file name is 256 bytes, one past 255.
        QTest::newRow("file name past 255 bytes") << QString(126, QChar(0x17E)) << "ZapisEditor" << tooLong;
        // 304 single-byte letters are well past 255 bytes.
        QTest::newRow("304 letters") << QString(304, QLatin1Char('a')) << "ZapisEditor" << tooLong;
    }
    void namesAreChecked() {
        QFETCH(QString, name);
        QFETCH(QString, nameAfter);
        QFETCH(QStringList, messages);
        ProfileFrame f;
        f.NewProfile(name);
        QCOMPARE(f.frame->Exercise()->Settings().studentName, nameAfter);
        QCOMPARE(f.messages.Texts(), messages);
    }

    void theLockKeepsOthersOut() {
        ProfileFrame f;
        const QString path = f.ProfilePath(QStringLiteral("Jana"));
        QVERIFY(WriteProfile(path, UnusualProfile()));

        // Another open of the file holds it: the load is refused.
        {
            // While `other` is in scope it holds the file. Leaving the block releases it.
            zapis::ProfileFile other;
            QVERIFY(other.OpenExisting(path));
            f.fileDialogs.paths = {path};
            f.Run(cmd::ProfileOpen);
            QCOMPARE(f.messages.Texts(), QStringList{"Profil práve používa iný program"});
            QCOMPARE(f.messages.shown.front().title, QStringLiteral("ZAPIS: CHYBA"));
            QCOMPARE(f.frame->Exercise()->Settings().studentName, kNoStudent);
            QCOMPARE(f.frame->Exercise()->Settings().maxLineChars, 52);
            // A new profile of that name counts as not existing; its first
            // save into the held file is refused the same way.
            f.NewProfile(QStringLiteral("Jana"));
            QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Jana"));
            f.fileDialogs.paths = {path};
            f.Run(cmd::ProfileSave);
            QCOMPARE(f.messages.Texts(),
                     (QStringList{"Profil práve používa iný program", "Profil práve používa iný program"}));
            // The refused first save leaves the profile new, and the file still holds
            // UnusualProfile.
            QVERIFY(!f.Profiles().HoldsProfileFile());
            QCOMPARE(*ReadProfile(path), UnusualProfile());
            // Nie closes the unsaved Jana. The messages are cleared so that later comparisons
            // start from none.
            f.modal.Click(QStringLiteral("noButton"));
            f.Run(cmd::ProfileClose);
            f.messages.shown.clear();
        }

        f.fileDialogs.paths = {path};
        f.Run(cmd::ProfileOpen);
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Jana"));
        // After a successful open the program holds the lock, so another open with a lock fails.
        QVERIFY(!zapis::ProfileFile::CanOpenAndLock(path));
        f.Run(cmd::ProfileSave);
        QVERIFY(!zapis::ProfileFile::CanOpenAndLock(path)); // the save kept it
        f.Run(cmd::ProfileClose);
        QVERIFY(!zapis::ProfileFile::CanOpenAndLock(path)); // closing does not release it
        QVERIFY(f.Profiles().HoldsProfileFile());

        // Closing kept the lock, so New with the same name is refused as already existing and
        // leaves no student. New also lets the held file go, so the file can be locked again.
        f.NewProfile(QStringLiteral("Jana"));
        QCOMPARE(f.messages.Texts(), QStringList{"Profil daného mena už existuje"});
        QCOMPARE(f.frame->Exercise()->Settings().studentName, kNoStudent);
        QVERIFY(!f.Profiles().HoldsProfileFile()); // New let it go
        QVERIFY(zapis::ProfileFile::CanOpenAndLock(path));
    }

    // A profile link in a shared profiles folder, to a file only this user
    // may read and write. Another account's link is not loaded by "Otvoriť"
    // nor written through by the first "Uložiť" (New takes its name as free);
    // both say "Chybný súbor profilu". One's own link is loaded and saved.
    void aLinkToAProfileFile_data() {
        // save picks the first save instead of the open. nobodysLink means the link was planted by
        // another account. sticky sets the sticky bit on the shared folder.
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("nobodysLink");
        QTest::addColumn<bool>("sticky");
        QTest::newRow("open, another account's link, sticky folder") << false << true << true;
        QTest::newRow("open, another account's link, folder without sticky bit") << false << true << false;
        QTest::newRow("first save, another account's link, sticky folder") << true << true << true;
        QTest::newRow("first save, another account's link, folder without sticky bit")
            << true << true << false;
        QTest::newRow("open, own link") << false << false << true;
        QTest::newRow("first save, own link") << true << false << true;
    }
    void aLinkToAProfileFile() {
        QFETCH(bool, save);
        QFETCH(bool, nobodysLink);
        QFETCH(bool, sticky);
        // Planting another account's link needs the right to act as that account. Without it the
        // row is skipped.
        if (nobodysLink && !zapis::testing::CanActAsAnotherAccount()) {
            QSKIP(zapis::testing::kNeedsRoot);
        }
        ProfileFrame f;
        // Both folder variants, with and without the sticky bit, must refuse another account's
        // link.
        QVERIFY(
            !zapis::testing::MakeSharedFolder(f.files.path(), QStringLiteral("profily"), sticky).isEmpty());
        const QString secret = f.files.filePath(QStringLiteral("tajne.rpf"));
        const std::vector<std::uint8_t> record = zapis::EncodeProfile(UnusualProfile());
        const QByteArray stored(reinterpret_cast<const char*>(record.data()), qsizetype(record.size()));
        // The target holds an encoded UnusualProfile that only this user may read and write.
        QVERIFY(zapis::testing::WritePrivateFile(secret, stored));
        const QString link = f.ProfilePath(QStringLiteral("Eva"));
        QVERIFY(nobodysLink ? zapis::testing::PlantLinkAsNobody(secret, link) : QFile::link(secret, link));

        if (save) {
            f.modal.NameStudent(QStringLiteral("Eva"));
            f.Run(cmd::ProfileNew);
            // Another account's link is taken as a free name, with no message. The own link counts
            // as an existing profile.
            QCOMPARE(f.messages.Texts(), nobodysLink
                                             ? QStringList{}
                                             : QStringList{QStringLiteral("Profil daného mena už existuje")});
            f.messages.shown.clear();
            if (!nobodysLink) {
                // The own file counts as taken: a profile of another name is saved into it.
                f.NewProfile(QStringLiteral("Iva"));
            }
            f.fileDialogs.paths = {link};
            f.Run(cmd::ProfileSave);
        } else {
            f.fileDialogs.paths = {link};
            f.Run(cmd::ProfileOpen);
        }

        // The link is still a link after the command; nothing replaced it.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(f.Profiles().HoldsProfileFile(), !nobodysLink);
        if (nobodysLink) {
            QCOMPARE(f.messages.Texts(), QStringList{"Chybný súbor profilu"});
            QCOMPARE(f.messages.shown.front().title, QStringLiteral("ZAPIS: CHYBA"));
            QFile file(secret);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The target is unchanged byte for byte.
            QCOMPARE(file.readAll(), stored);
            // A refused first save keeps Eva as a new profile. A refused open leaves no student
            // and the default line length.
            QCOMPARE(f.frame->Exercise()->Settings().studentName, save ? QStringLiteral("Eva") : kNoStudent);
            if (!save) {
                QCOMPARE(f.Live().maxLineChars, StudentProfile{}.maxLineChars);
            }
            return;
        }
        QVERIFY(f.messages.shown.empty());
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("Eva"));
        if (save) {
            // The own link was saved through into the target, which now reads as the live
            // settings.
            QCOMPARE(*ReadProfile(secret), f.Live());
        } else {
            QCOMPARE(f.Live().maxLineChars, UnusualProfile().maxLineChars);
        }
    }

    void aFileThatIsNotAWholeProfileLeavesTheDefaults_data() {
        QTest::addColumn<int>("length");
        // The encoded UnusualProfile is cut to each listed length, including 0.
        for (const int length : {0, 4, 28, 96, 300, 460, 487, 488, 495}) {
            QTest::newRow(qPrintable(QString::number(length))) << length;
        }
    }
    // Every length gives the same warning about reading past the end, naming the path. The
    // settings are reset to the defaults, except look and evalType, which a reset leaves as they
    // were. No lock is kept on the file.
    void aFileThatIsNotAWholeProfileLeavesTheDefaults() {
        QFETCH(int, length);
        ProfileFrame f;
        std::vector<std::uint8_t> bytes = zapis::EncodeProfile(UnusualProfile());
        bytes.resize(std::size_t(length));
        const QString path = f.ProfilePath(QStringLiteral("Kratky"));
        QVERIFY(WriteProfileBytes(path, bytes));
        f.fileDialogs.paths = {path};
        f.Run(cmd::ProfileOpen);
        QCOMPARE(f.messages.Texts(),
                 QStringList{QStringLiteral("Attempted to access %1 past its end.").arg(path)});
        QCOMPARE(f.messages.shown.front().icon, QMessageBox::Warning);
        QCOMPARE(f.frame->Exercise()->Settings().studentName, kNoStudent);
        StudentProfile expected; // the defaults, with what a reset leaves alone
        const StudentProfile live = f.Live();
        expected.look = live.look;
        expected.evalType = live.evalType;
        QCOMPARE(live, expected);
        QVERIFY(!f.Profiles().HoldsProfileFile());
        QVERIFY(zapis::ProfileFile::CanOpenAndLock(path));
    }

    // A result evaluated before a profile is created, then closed without saving, must keep its
    // strokes, errors and grade. It must keep them also after switching to the result category.
    void closingAProfileLeavesAnEvaluatedResultAlone() {
        ProfileFrame f;
        QCOMPARE(f.session.OpenEtalon(f.Write(QStringLiteral("Diktat.txt"), "abc"),
                                      zapis::EtalonUse::nextEvaluation),
                 zapis::EtalonOpening::opened);
        f.session.KeepTypedText("axc");
        f.session.PrepareTypedText();
        f.session.CompareWithReference();
        f.session.ComputeResult(etCharacter, false);
        // The evaluated state makes this result the one on show when the profile is closed.
        zapis::testing::SetTypingState(f.session, TypingState::tsEvaluated);
        const CResultRecord before = f.session.Result();
        QVERIFY(before.strokes > 0);

        f.NewProfile(QStringLiteral("Jana"));
        // Nie closes the unsaved profile without writing it.
        f.modal.Click(QStringLiteral("noButton"));
        f.Run(cmd::ProfileClose);
        QCOMPARE(f.frame->Exercise()->Settings().studentName, kNoStudent);
        const CResultRecord& after = f.session.Result();
        QCOMPARE(after.strokes, before.strokes);
        QCOMPARE(after.countedErrors, before.countedErrors);
        QCOMPARE(after.rawErrors, before.rawErrors);
        QCOMPARE(after.gradeThresholds.lastGrade, before.gradeThresholds.lastGrade);
        f.frame->ActivateCategory(rcResult);
        QCOMPARE(f.session.Result().strokes, before.strokes);
        QCOMPARE(f.session.Result().countedErrors, before.countedErrors);
    }
};

QTEST_MAIN(ProfilesTest)
#include "tst_profile_commands.moc"
