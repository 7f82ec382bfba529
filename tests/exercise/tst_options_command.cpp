// "Možnosti" of the exercise: the directories it takes over, stores and refills
// the panes for, the error unit, and limits that grade the next evaluation.

#include "exercise/options_commands.h"
#include "support/session_test_access.h"
#include "view/typing_test_support.h"

#include "session/exercise_session.h"
#include "settings/directory_settings.h"
#include "support/fake_settings_store.h"
#include "support/scripted_modal_dialogs.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <functional>

using zapis::testing::ScriptedModalDialogs;
using zapis::testing::ViewWithSeams;

namespace {

using Fields = std::map<QString, QString>; // object name -> text

// The four directories of the test's context in a folder of their own.
class TestDirectories {
  public:
    // Five folders are created but only four are registered. "ine" is left free as a target to
    // type into the sheet. The program directory is the root itself, so a relative "ine" resolves
    // to the same folder as "@/ine".
    TestDirectories(zapis::testing::TestServices& services, const QString& root) : services_(services) {
        for (const char* name : {"profily", "archiv", "texty", "edity", "ine"}) {
            QDir(root).mkpath(QString::fromLatin1(name));
        }
        services.SetDirectory(&zapis::Directories::profile, root + QStringLiteral("/profily"));
        services.SetDirectory(&zapis::Directories::archive, root + QStringLiteral("/archiv"));
        services.SetDirectory(&zapis::Directories::text, root + QStringLiteral("/texty"));
        services.SetDirectory(&zapis::Directories::edit, root + QStringLiteral("/edity"));
        services.SetDirectory(&zapis::Directories::program, root);
    }
    // The order profile, archive, text, edit is the one that the index column of
    // changedDirectoriesAreTakenOver refers to.
    QStringList Current() const {
        const zapis::Directories& now = services_.directories();
        return {now.profile, now.archive, now.text, now.edit};
    }

  private:
    // Held by reference. OptionsView builds its base, which owns the services, before this member,
    // so the reference is in place for the member's whole life.
    zapis::testing::TestServices& services_;
};

// The sheet answered with OK after the fields of `fields` were typed.
void AcceptSheet(ScriptedModalDialogs& modal, const Fields& fields) {
    modal.steps.push_back([fields](QDialog& sheet) {
        for (const auto& [name, text] : fields) {
            sheet.findChild<QLineEdit*>(name)->setText(text);
        }
        sheet.accept();
        return sheet.result();
    });
}

// Members are built in declaration order, so root exists before directories reads root.path(). The
// constructor then routes the settings store and the modal dialogs through the shared services.
struct OptionsView : ViewWithSeams {
    OptionsView() {
        services.Use(store);
        services.Use(modal);
    }
    QTemporaryDir root;
    TestDirectories directories{services, root.path()};
    zapis::testing::FakeSettingsStore store;
    ScriptedModalDialogs modal;
};

} // namespace

class OptionsCommandTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // An accepted sheet in which nothing was typed moves no directory, sends no write to the
    // store, refills neither pane and shows no message.
    void nothingChangedWritesAndRefillsNothing() {
        OptionsView f;
        const QStringList before = f.directories.Current();
        AcceptSheet(f.modal, {});
        f.exercise.Options().OnOptions();
        QCOMPARE(f.modal.asked, QStringList{"COptionsSheet"});
        QCOMPARE(f.directories.Current(), before);
        QVERIFY(f.store.attemptedWrites.isEmpty());
        QCOMPARE(f.host.textsRefills, 0);
        QCOMPARE(f.host.archiveRefills, 0);
        QVERIFY(f.messages.shown.empty());
    }

    // The step types a directory and picks a radio button but returns Rejected without calling
    // accept(). evalType staying at etCharacter shows that the radio button was ignored too.
    void aCancelledSheetChangesNothing() {
        OptionsView f;
        const QStringList before = f.directories.Current();
        f.modal.steps.push_back([](QDialog& sheet) {
            sheet.findChild<QLineEdit*>(QStringLiteral("1008"))->setText(QStringLiteral("ine"));
            sheet.findChild<QRadioButton*>(QStringLiteral("1067"))->setChecked(true);
            return int(QDialog::Rejected);
        });
        f.exercise.Options().OnOptions();
        QCOMPARE(f.directories.Current(), before);
        QCOMPARE(f.exercise.Settings().evalType, etCharacter);
        QVERIFY(f.store.attemptedWrites.isEmpty());
    }

    // In `typed`, '@' is replaced by the temporary root. failWrites lists store keys whose writes
    // fail. index selects the directory in Current() that should change.
    void changedDirectoriesAreTakenOver_data() {
        QTest::addColumn<QString>("field"); // the edit typed into
        QTest::addColumn<QString>("typed"); // '@' the temporary root
        QTest::addColumn<int>("index");     // profiles, archive, texts, work files
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QStringList>("failWrites");
        QTest::addColumn<int>("textsRefills");
        QTest::addColumn<int>("archiveRefills");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        QTest::newRow("texts") << "1008"
                               << "@/ine" << 2 << true << none << 1 << 0 << none;
        QTest::newRow("texts relative to the program") << "1008"
                                                       << "ine" << 2 << true << none << 1 << 0 << none;
        QTest::newRow("archive") << "1006"
                                 << "@/ine" << 1 << true << none << 0 << 1 << none;
        QTest::newRow("profiles") << "1010"
                                  << "@/ine" << 0 << true << none << 0 << 0 << none;
        // A directory that does not exist is refused with a message. Nothing is taken and nothing
        // is written.
        QTest::newRow("work files missing")
            << "1005"
            << "@/chyba" << 3 << false << none << 0 << 0
            << QStringList{"Nastavený adresár pre pracovné súbory neexistuje!"};
        // The store fails on the profile key. The directory is still taken for the session, and a
        // message is shown.
        QTest::newRow("the store refuses")
            << "1005"
            << "@/ine" << 3 << true << QStringList{"ZapisEditorPathProfile"} << 0 << 0
            << QStringList{"Na trvalé nastavenie adresárov použite používateľa s právom administrátora!"};
    }
    void changedDirectoriesAreTakenOver() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, index);
        QFETCH(bool, taken);
        QFETCH(QStringList, failWrites);
        QFETCH(int, textsRefills);
        QFETCH(int, archiveRefills);
        QFETCH(QStringList, messages);
        OptionsView f;
        f.store.failWrites = failWrites;
        QStringList expected = f.directories.Current();
        if (taken) {
            expected[index] = f.root.path() + QStringLiteral("/ine");
        }
        // Recorded to show that resolving the relative "ine" against the program directory leaves
        // the process's current directory unchanged.
        const QString workingDirectory = QDir::currentPath();
        AcceptSheet(f.modal, {{field, QString(typed).replace(QLatin1Char('@'), f.root.path())}});
        f.exercise.Options().OnOptions();
        QCOMPARE(f.directories.Current(), expected);
        QCOMPARE(QDir::currentPath(), workingDirectory);
        QCOMPARE(f.host.textsRefills, textsRefills);
        QCOMPARE(f.host.archiveRefills, archiveRefills);
        QCOMPARE(f.messages.Texts(), messages);
        // On success all four keys are written in this order, not only the changed one. The texts
        // key stores the directory now in use.
        if (taken && failWrites.isEmpty()) {
            QCOMPARE(f.store.attemptedWrites, (QStringList{"ZapisEditorPathProfile", "ZapisEditorPathArchive",
                                                           "ZapisEditorPathOwn", "ZapisEditorPathEdit"}));
            QCOMPARE(f.store.Stored(QStringLiteral("ZapisEditorPathOwn")), f.services.directories().text);
        }
        if (!taken) {
            QVERIFY(f.store.attemptedWrites.isEmpty());
        }
        // A refused store write is reported first, with this title and the critical icon.
        if (!failWrites.isEmpty()) {
            QCOMPARE(f.messages.shown.front().title, QStringLiteral("ZAPIS: INFO"));
            QCOMPARE(f.messages.shown.front().icon, QMessageBox::Critical);
        }
    }

    // A speed value of 140 is refused with one message, so speedLimits keep 160, 150, 135 and 120.
    // The error unit chosen in the same sheet is still taken.
    void theErrorUnitIsTakenAlsoWhenTheLimitsAreNot() {
        OptionsView f;
        f.modal.steps.push_back([](QDialog& sheet) {
            sheet.findChild<QRadioButton*>(QStringLiteral("1065"))->setChecked(true);
            sheet.findChild<QLineEdit*>(QStringLiteral("1058"))
                ->setText(QStringLiteral("140")); // below grade 2
            sheet.accept();
            return sheet.result();
        });
        f.exercise.Options().OnOptions();
        QCOMPARE(f.exercise.Settings().evalType, etSixGroup);
        QCOMPARE(f.messages.Texts(), QStringList{"Chválitebný má prísnejšie kritérium než výborný"});
        QCOMPARE(f.session.Result().gradeThresholds.speedLimits, (std::array<int, 4>{160, 150, 135, 120}));
    }

    // The same typing is graded before and after the sheet changes the limits. Only the thresholds
    // differ between the two evaluations.
    void newLimitsGradeTheNextEvaluation() {
        OptionsView f;
        // 200 strokes with one wrong character in 10 seconds: 0.5 per cent
        // of errors, far above every speed limit.
        const std::string etalon(200, 'a');
        std::string typed = etalon;
        typed[100] = 'b';
        const QString etalonPath = QDir(f.root.path()).filePath(QStringLiteral("e.txt"));
        // Rewrites the etalon file and runs the whole evaluation on every call, with the time
        // fixed at 10 000 ms. The second call therefore grades with the thresholds in force at
        // that moment.
        auto evaluate = [&] {
            QFile file(etalonPath);
            file.open(QIODevice::WriteOnly);
            file.write(etalon.data(), qint64(etalon.size()));
            file.close();
            f.session.OpenEtalon(etalonPath, zapis::EtalonUse::nextEvaluation);
            f.session.KeepTypedText(typed);
            f.session.PrepareTypedText();
            f.session.CompareWithReference();
            zapis::testing::SetElapsedMs(f.session, 10'000);
            f.session.ComputeResult(etCharacter, false);
            return f.session.Result().gradeThresholds.lastGrade;
        };
        const int before = evaluate();
        // The grade before the change must be worse than 1, or the final comparison would prove
        // nothing. The grade is printed on failure.
        QVERIFY2(before > 1, qPrintable(QString::number(before)));

        // With these four fields set to 1, the error limits read back as 100 each, and the same
        // typing then earns grade 1.
        AcceptSheet(f.modal, {{"1057", "1"}, {"1068", "1"}, {"1070", "1"}, {"1071", "1"}});
        f.exercise.Options().OnOptions();
        QVERIFY(f.messages.shown.empty());
        QCOMPARE(f.session.Result().gradeThresholds.errorLimits, (std::array<float, 4>{100, 100, 100, 100}));
        QCOMPARE(evaluate(), 1);
    }
};

QTEST_MAIN(OptionsCommandTest)
#include "tst_options_command.moc"
