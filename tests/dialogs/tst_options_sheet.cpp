// The options sheet "Možnosti": its fields, the checks that keep a refused
// field in focus, the "..." folder choice, and what is taken over after OK.

#include "dialogs/number_fields.h"
#include "dialogs/options_sheet.h"
#include "dialogs/options_takeover.h"
#include "dialogs/page_dir.h"
#include "support/fake_modal_dialogs.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using zapis::OptionsOutcome;
using zapis::OptionsSettings;
using zapis::OptionsSheetValues;

namespace {

using Errors = std::array<double, 4>;
using Speeds = std::array<int, 4>;
using Flags = std::array<bool, 4>;
using Stored = std::array<float, 4>;

// A folder chooser that records what it was asked.
class RecordingFileDialogs final : public zapis::FileDialogs {
  public:
    // Both answer like a cancelled dialog, with an empty name.
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override {
        return {};
    }
    // Records the caption and starting folder of each folder choice, in call order, and returns
    // the prepared answer.
    QString ExistingDirectory(QWidget*, const QString& caption, const QString& directory) override {
        captions << caption;
        directories << directory;
        return answer;
    }

    QString answer; // empty: cancelled
    QStringList captions;
    QStringList directories;
};

// Builds settings whose four directories lie under root, in the index order profiles, archive,
// texts, work files. These are folders that initTestCase creates; every other setting keeps its
// default.
OptionsSettings Settings(const QString& root) {
    OptionsSettings settings;
    settings.directories = {root + QStringLiteral("/profily"), root + QStringLiteral("/archiv"),
                            root + QStringLiteral("/texty"), root + QStringLiteral("/edity")};
    return settings;
}

// Sheet values built from settings, with the error limits and speeds replaced, so that
// TakeOverOptions can be fed without showing the sheet.
OptionsSheetValues Chosen(const OptionsSettings& settings, Errors errors, Speeds speeds) {
    OptionsSheetValues values = zapis::SheetValuesOf(settings);
    values.errorLimitPercents = errors;
    values.speedLimits = speeds;
    return values;
}

// Finds a line edit by its object name, giving null when there is none.
QLineEdit* Edit(QWidget& sheet, const char* name) {
    return sheet.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Exit codes of the child that runs a check as an ordinary user.
constexpr int kChildPassed = 0;
constexpr int kChildFailed = 1;
// The child ran as root and could not give up root.
constexpr int kChildCannotDropRoot = 2;
// The ordinary user cannot reach the temporary folder, so the check could not run at all.
constexpr int kChildOutOfReach = 3;
constexpr uid_t kNobody = 65534;

// Runs `check` in a child process as an ordinary user: the test's own user,
// or, when the test runs as root (who may enter any folder), the nobody
// account. The child's exit code.
template <class Check> int RunAsOrdinaryUser(Check check) {
    // In the child, a root process first clears its supplementary groups, then sets the group id
    // and only then the user id. Once the user id is no longer root, the group id could not be
    // changed. _exit ends the child without running the handlers and destructors it shares with
    // the test process.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(kChildCannotDropRoot);
        }
        ::_exit(check());
    }
    int status = 0;
    // A failed fork, a failed wait or a child ended by a signal gives -1, which never equals any
    // of the exit codes above.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

} // namespace

class OptionsSheetTest : public QObject {
    Q_OBJECT

  private:
    // Folder tree shared by all tests of this class; it is removed when the test object is
    // destroyed.
    QTemporaryDir m_root;
    // Given to TakeOverOptions as the program folder, against which relative directories are
    // resolved.
    QString m_programDir;

  private Q_SLOTS:
    // Creates the folders that Settings names, plus "ine" as a second existing target and a plain
    // file "subor". "texty" exists both under the root and under program, while "archiv" exists
    // only under the root. This lets the rows below tell a relative path resolved against the
    // program folder from a missing one.
    void initTestCase() {
        QVERIFY(m_root.isValid());
        m_programDir = m_root.path() + QStringLiteral("/program");
        for (const char* name : {"program", "program/texty", "profily", "archiv", "texty", "edity", "ine"}) {
            QVERIFY(QDir(m_root.path()).mkpath(QString::fromLatin1(name)));
        }
        // Opening the file for writing creates it empty; it is closed when file goes out of scope.
        QFile file(m_root.path() + QStringLiteral("/subor"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Checks that the sheet shows the stored settings. Error limits are stored as percents and
    // shown divided by 100, so 15 is shown as 0.15, 12.3 as 0.123 and 1000 as 10. etWord checks
    // radio "1067".
    void fieldsFromTheSettings() {
        zapis::testing::TestServices services;
        COptionsSheet sheet(services);
        OptionsSettings settings = Settings(m_root.path());
        settings.errorUnit = etWord;
        settings.errorLimits = {15.0f, 12.3f, 50.0f, 1000.0f};
        sheet.SetValues(zapis::SheetValuesOf(settings));
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Možnosti"));
        auto* tabs = sheet.findChild<QTabWidget*>(QStringLiteral("pages"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Adresáre"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Vyhodnocení"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Klasifikácia"));
        QCOMPARE(Edit(sheet, "1010")->text(), settings.directories[zapis::odProfiles]);
        QCOMPARE(Edit(sheet, "1006")->text(), settings.directories[zapis::odArchive]);
        QCOMPARE(Edit(sheet, "1008")->text(), settings.directories[zapis::odTexts]);
        QCOMPARE(Edit(sheet, "1005")->text(), settings.directories[zapis::odEdits]);
        QVERIFY(sheet.findChild<QRadioButton*>(QStringLiteral("1067"))->isChecked());
        QCOMPARE(Edit(sheet, "1057")->text(), QStringLiteral("0.15"));
        QCOMPARE(Edit(sheet, "1068")->text(), QStringLiteral("0.123"));
        QCOMPARE(Edit(sheet, "1070")->text(), QStringLiteral("0.5"));
        QCOMPARE(Edit(sheet, "1071")->text(), QStringLiteral("10"));
        QCOMPARE(Edit(sheet, "1058")->text(), QStringLiteral("160"));
        QCOMPARE(Edit(sheet, "1074")->text(), QStringLiteral("120"));
    }

    // FormatDecimalNumber follows printf's %g: six significant digits, trailing zeros dropped, and
    // exponent form below 1e-4 or from 1e6. For example, 1234567 becomes 1.23457e+06.
    void limitsAreShownAsPrintfG_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("default") << 0.15 << "0.15";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("whole") << 10.0 << "10";
        QTest::newRow("six digits") << 0.123456789 << "0.123457";
        QTest::newRow("small") << 0.00001 << "1e-05";
        QTest::newRow("large") << 1234567.0 << "1.23457e+06";
        // The float 12.3 is not exactly 12.3, so it divided by 100 is slightly off 0.123; rounding
        // to six significant digits still shows 0.123.
        QTest::newRow("float of 12.3 per hundred") << double(12.3f) / 100.0 << "0.123";
    }
    void limitsAreShownAsPrintfG() {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(zapis::FormatDecimalNumber(value), shown);
        // Every shown text must also parse back as a number.
        QCOMPARE(zapis::ParseDecimalNumber(shown).has_value(), true);
    }

    // Each row gives a field's object name, the text typed into it, and the expected message, or
    // an empty message when OK accepts.
    void okChecksEveryLimitField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // empty: accepted
        const QString number = QStringLiteral("Enter a number.");
        const QString integer = QStringLiteral("Enter an integer.");
        const QString range = QStringLiteral("Enter an integer between 100 and 999.");
        // Limits take plain decimals with a point, blanks around them, a sign and an exponent.
        QTest::newRow("limit with a point") << "1057"
                                            << "0.15" << QString();
        QTest::newRow("limit with blanks and a sign") << "1068"
                                                      << " +0.3 " << QString();
        QTest::newRow("limit with an exponent") << "1071"
                                                << "8e-1" << QString();
        // Refused with "Enter a number.": a decimal comma, nan or infinity in any case or sign, a
        // value beyond the range of a double, text after the number, an empty field, letters, or
        // two signs.
        QTest::newRow("limit with a decimal comma") << "1057"
                                                    << "0,15" << number;
        QTest::newRow("limit nan") << "1068"
                                   << "nan" << number;
        QTest::newRow("limit NAN") << "1068"
                                   << "NAN" << number;
        QTest::newRow("limit inf") << "1070"
                                   << "inf" << number;
        QTest::newRow("limit -infinity") << "1070"
                                         << "-infinity" << number;
        QTest::newRow("limit beyond a double") << "1071"
                                               << "1e999" << number;
        QTest::newRow("limit with text after it") << "1057"
                                                  << "0.15 %" << number;
        QTest::newRow("limit empty") << "1057"
                                     << "" << number;
        QTest::newRow("limit letters") << "1057"
                                       << "abc" << number;
        QTest::newRow("limit two signs") << "1057"
                                         << "+-1" << number;
        // Speeds must be integers from 100 to 999 inclusive. Out-of-range integers get the range
        // message, anything that is not an integer gets the integer message.
        QTest::newRow("speed 100") << "1058"
                                   << "100" << QString();
        QTest::newRow("speed 999") << "1074"
                                   << "999" << QString();
        QTest::newRow("speed 99") << "1072"
                                  << "99" << range;
        QTest::newRow("speed 1000") << "1073"
                                    << "1000" << range;
        QTest::newRow("speed negative") << "1058"
                                        << "-150" << range;
        QTest::newRow("speed with a fraction") << "1058"
                                               << "150.5" << integer;
        QTest::newRow("speed empty") << "1074"
                                     << "" << integer;
        QTest::newRow("speed letters") << "1072"
                                       << "sto" << integer;
    }
    // The sheet is shown and made active so that keyboard focus can be checked. After a refusal
    // the sheet must have turned to page 2 with the refused field focused, while the stored values
    // keep the defaults from the settings.
    void okChecksEveryLimitField() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        zapis::testing::FakeMessages messages;
        zapis::testing::TestServices services;
        services.Use(messages);
        COptionsSheet sheet(services);
        sheet.SetValues(zapis::SheetValuesOf(Settings(m_root.path())));
        sheet.show();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        QLineEdit* edit = sheet.findChild<QLineEdit*>(field);
        edit->setText(text);
        // OK is pressed while page 0 is current, so any refusal must turn to the fields' page by
        // itself.
        sheet.findChild<QPushButton*>(QStringLiteral("okButton"))->click(); // from the first page
        if (message.isEmpty()) {
            QCOMPARE(sheet.result(), int(QDialog::Accepted));
            QVERIFY(messages.shown.empty());
            return;
        }
        QVERIFY(sheet.isVisible());
        QCOMPARE(messages.Texts(), QStringList{message});
        QCOMPARE(sheet.findChild<QTabWidget*>(QStringLiteral("pages"))->currentIndex(), 2);
        QCOMPARE(QApplication::focusWidget(), edit);
        // Nothing of the page was taken.
        QCOMPARE(sheet.Values().errorLimitPercents, (Errors{0.15, 0.3, 0.5, 0.8}));
        QCOMPARE(sheet.Values().speedLimits, (Speeds{160, 150, 135, 120}));
    }

    // Leaving the page while a field is refused keeps the page, shows one message and focuses the
    // field. Once every field is valid, the page can be left and its values are taken, here 0.1
    // for the first error limit.
    void aRefusedFieldKeepsItsPage() {
        zapis::testing::FakeMessages messages;
        zapis::testing::TestServices services;
        services.Use(messages);
        COptionsSheet sheet(services);
        sheet.SetValues(zapis::SheetValuesOf(Settings(m_root.path())));
        sheet.show();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        auto* tabs = sheet.findChild<QTabWidget*>(QStringLiteral("pages"));
        tabs->setCurrentIndex(2);
        QCOMPARE(tabs->currentIndex(), 2);
        Edit(sheet, "1072")->setText(QStringLiteral("inf"));
        // The switch is refused while "inf" sits in a speed field.
        tabs->setCurrentIndex(0);
        QCOMPARE(tabs->currentIndex(), 2);
        QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Enter an integer.")});
        QCOMPARE(QApplication::focusWidget(), Edit(sheet, "1072"));

        Edit(sheet, "1072")->setText(QStringLiteral("150"));
        Edit(sheet, "1057")->setText(QStringLiteral("0.1"));
        tabs->setCurrentIndex(1);
        QCOMPARE(tabs->currentIndex(), 1);
        // The second, successful switch adds no message.
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QCOMPARE(sheet.Values().errorLimitPercents[0], 0.1);
    }

    // Each row gives a "..." button, the edit it fills, the directory index whose stored folder
    // the chooser starts in, and the chooser's caption.
    void theFolderChoiceChangesOnlyItsOwnField_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("directory");
        QTest::addColumn<QString>("caption");
        QTest::newRow("profiles") << "1036"
                                  << "1010" << int(zapis::odProfiles)
                                  << QStringLiteral("Výber adresára pre profily");
        QTest::newRow("archive") << "1032"
                                 << "1006" << int(zapis::odArchive)
                                 << QStringLiteral("Výber adresára pre archívy");
        QTest::newRow("texts") << "1034"
                               << "1008" << int(zapis::odTexts)
                               << QStringLiteral("Výber adresára pre etalóny");
        QTest::newRow("work files") << "1030"
                                    << "1005" << int(zapis::odEdits)
                                    << QStringLiteral("Výber adresára pre pracovné súbory");
    }
    // Types its own text into every directory field, then presses one "...". A cancelled choice
    // must change nothing; a chosen folder must replace only that button's field. Both times the
    // chooser is asked with the same caption.
    void theFolderChoiceChangesOnlyItsOwnField() {
        QFETCH(QString, button);
        QFETCH(QString, edit);
        QFETCH(int, directory);
        QFETCH(QString, caption);
        RecordingFileDialogs dialogs;
        zapis::testing::TestServices services;
        services.Use(dialogs);
        const OptionsSettings settings = Settings(m_root.path());
        COptionsSheet sheet(services);
        sheet.SetValues(zapis::SheetValuesOf(settings));
        const char* fields[] = {"1010", "1006", "1008", "1005"};
        for (const char* field : fields) {
            Edit(sheet, field)->setText(QStringLiteral("typed ") + QString::fromLatin1(field));
        }
        const QString chosen = m_root.path() + QStringLiteral("/ine");

        // An empty answer is how RecordingFileDialogs reports a cancelled chooser.
        dialogs.answer.clear(); // cancelled: nothing changes
        sheet.findChild<QPushButton*>(button)->click();
        QCOMPARE(sheet.findChild<QLineEdit*>(edit)->text(), QStringLiteral("typed ") + edit);

        dialogs.answer = chosen;
        sheet.findChild<QPushButton*>(button)->click();
        QCOMPARE(dialogs.captions, (QStringList{caption, caption}));
        // The chooser opens on the page's directory, not on the typed text.
        QCOMPARE(dialogs.directories.last(), settings.directories[directory]);
        for (const char* field : fields) {
            const QString expected =
                edit == QLatin1String(field) ? chosen : QStringLiteral("typed ") + QString::fromLatin1(field);
            QCOMPARE(Edit(sheet, field)->text(), expected);
        }
    }

    // Each row gives error limits as fractions and speeds, the expected refusal message or empty,
    // and the percents that must end up stored.
    void limitsAreTakenOverInOrder_data() {
        QTest::addColumn<Errors>("errors");
        QTest::addColumn<Speeds>("speeds");
        QTest::addColumn<QString>("message"); // empty: taken
        QTest::addColumn<Stored>("stored");
        // The stored percents of the default settings, expected whenever the limits are refused.
        const Stored unchanged{15.0f, 30.0f, 50.0f, 80.0f};
        QTest::newRow("0.15 is stored as 15") << Errors{0.15, 0.3, 0.5, 0.8} << Speeds{160, 150, 135, 120}
                                              << QString() << Stored{15.0f, 30.0f, 50.0f, 80.0f};
        // Percents are the fraction times 100, capped at 1000: 12 gives 1200, which becomes 1000.
        // All four then end up equal, and equal neighbours pass the order check.
        QTest::newRow("above 10 clamped, equal pass") << Errors{12, 20, 30, 40} << Speeds{160, 150, 135, 120}
                                                      << QString() << Stored{1000, 1000, 1000, 1000};
        // Negative values become 0, and 0.25 gives 25; 1e300 also ends at the cap of 1000.
        QTest::newRow("below 0 clamped") << Errors{-1, 0, 0.25, 1e300} << Speeds{160, 150, 135, 120}
                                         << QString() << Stored{0, 0, 25, 1000};
        QTest::newRow("equal speeds pass") << Errors{0.15, 0.3, 0.5, 0.8} << Speeds{160, 160, 135, 120}
                                           << QString() << Stored{15.0f, 30.0f, 50.0f, 80.0f};
        QTest::newRow("speed 2 above speed 1")
            << Errors{0.15, 0.3, 0.5, 0.8} << Speeds{150, 160, 135, 120}
            << QStringLiteral("Chválitebný má prísnejšie kritérium než výborný") << unchanged;
        QTest::newRow("error 1 above error 2")
            << Errors{0.3, 0.2, 0.5, 0.8} << Speeds{160, 150, 135, 120}
            << QStringLiteral("Chválitebný má prísnejšie kritérium než výborný") << unchanged;
        QTest::newRow("error 2 above error 3")
            << Errors{0.1, 0.6, 0.5, 0.8} << Speeds{160, 150, 135, 120}
            << QStringLiteral("Dobrý má prísnejšie kritérium než chválitebný") << unchanged;
        QTest::newRow("speed 4 above speed 3")
            << Errors{0.15, 0.3, 0.5, 0.8} << Speeds{160, 150, 135, 140}
            << QStringLiteral("Dostatočný má prísnejšie kritérium než dobrý") << unchanged;
        // Both the error limits and the speeds break the order at every pair, yet only one message
        // appears, the one for the first pair of neighbouring grades.
        QTest::newRow("only the first fault")
            << Errors{0.9, 0.3, 0.2, 0.1} << Speeds{100, 150, 160, 170}
            << QStringLiteral("Chválitebný má prísnejšie kritérium než výborný") << unchanged;
    }
    // Calls TakeOverOptions directly. Error limits must not fall and speeds must not rise from one
    // grade to the next. On the first pair that breaks this, one critical message is shown and the
    // limits and speeds keep their current values.
    void limitsAreTakenOverInOrder() {
        QFETCH(Errors, errors);
        QFETCH(Speeds, speeds);
        QFETCH(QString, message);
        QFETCH(Stored, stored);
        zapis::testing::FakeMessages messages;
        const OptionsSettings current = Settings(m_root.path());
        OptionsSheetValues chosen = Chosen(current, errors, speeds);
        chosen.errorUnit = etSixGroup;
        const OptionsOutcome outcome =
            zapis::TakeOverOptions(messages, current, chosen, m_programDir, nullptr);
        // The error unit is taken over even when the limits are refused.
        QCOMPARE(outcome.settings.errorUnit, etSixGroup); // whatever the limits
        QCOMPARE(outcome.settings.errorLimits, stored);
        QCOMPARE(outcome.limitsTaken, message.isEmpty());
        QCOMPARE(outcome.settings.speedLimits, message.isEmpty() ? speeds : current.speedLimits);
        if (message.isEmpty()) {
            QVERIFY(messages.shown.empty());
        } else {
            QCOMPARE(messages.shown.size(), std::size_t{1});
            QCOMPARE(messages.shown.front().title, QStringLiteral("CHYBA nastavení"));
            QCOMPARE(messages.shown.front().icon, QMessageBox::Critical);
            QCOMPARE(messages.shown.front().text, message);
        }
    }

    // The "@" in a typed path stands for the root folder and is replaced before the call.
    void directoriesAreTestedAndTakenOver_data() {
        QTest::addColumn<QStringList>("typed"); // profiles, archive, texts, work files; "=" keeps the current
        QTest::addColumn<Flags>("changed");
        QTest::addColumn<QStringList>("taken"); // expected, relative to the root; "=" the current
        QTest::addColumn<QStringList>("messages");
        const QStringList same{"=", "=", "=", "="};
        QTest::newRow("nothing changed") << same << Flags{} << same << QStringList{};
        QTest::newRow("work files to an existing folder")
            << QStringList{"=", "=", "=", "@/ine"} << Flags{false, false, false, true}
            << QStringList{"=", "=", "=", "ine"} << QStringList{};
        QTest::newRow("work files to a missing folder")
            << QStringList{"=", "=", "=", "@/chyba"} << Flags{} << same
            << QStringList{"Nastavený adresár pre pracovné súbory neexistuje!"};
        // A relative path is resolved against the program folder: "texty" becomes program/texty,
        // which exists.
        QTest::newRow("relative to the program")
            << QStringList{"=", "=", "texty", "="} << Flags{false, false, true, false}
            << QStringList{"=", "=", "program/texty", "="} << QStringList{};
        // "archiv" exists only under the root, so relative to the program folder it is missing.
        QTest::newRow("relative and missing") << QStringList{"archiv", "=", "=", "="} << Flags{} << same
                                              << QStringList{"Nastavený adresár pre profily neexistuje!"};
        // A trailing slash or a detour through ".." that leads to the current folder does not
        // count as a change.
        QTest::newRow("the same folder written differently")
            << QStringList{"@/profily/", "@/archiv/../archiv", "=", "="} << Flags{} << same << QStringList{};
        // A plain file or an empty field is refused with the same message as a missing folder.
        QTest::newRow("a file, not a folder") << QStringList{"=", "@/subor", "=", "="} << Flags{} << same
                                              << QStringList{"Nastavený adresár pre archívy neexistuje!"};
        QTest::newRow("emptied") << QStringList{"=", "=", "", "="} << Flags{} << same
                                 << QStringList{"Nastavený adresár pre voľné texty neexistuje!"};
        // Each refused folder gets its own message, in directory order, and an acceptable folder
        // among them is still taken.
        QTest::newRow("all four, some missing")
            << QStringList{"@/x1", "@/ine", "@/x3", "@/x4"} << Flags{false, true, false, false}
            << QStringList{"=", "ine", "=", "="}
            << QStringList{"Nastavený adresár pre profily neexistuje!",
                           "Nastavený adresár pre voľné texty neexistuje!",
                           "Nastavený adresár pre pracovné súbory neexistuje!"};
    }
    // Besides the outcome, it checks that TakeOverOptions leaves the process's current folder as
    // it found it. It also checks that every message carries the same title and that the limits,
    // left unchanged, are taken.
    void directoriesAreTestedAndTakenOver() {
        QFETCH(QStringList, typed);
        QFETCH(Flags, changed);
        QFETCH(QStringList, taken);
        QFETCH(QStringList, messages);
        zapis::testing::FakeMessages shown;
        const QString root = m_root.path();
        const OptionsSettings current = Settings(root);
        OptionsSheetValues chosen = zapis::SheetValuesOf(current);
        for (int i = 0; i < 4; ++i) {
            if (typed[i] != QLatin1String("=")) {
                // Copied first, because replace changes the string it is called on.
                chosen.directories[i] = QString(typed[i]).replace(QLatin1Char('@'), root);
            }
        }
        const QString workingDirectory = QDir::currentPath();
        const OptionsOutcome outcome = zapis::TakeOverOptions(shown, current, chosen, m_programDir, nullptr);
        QCOMPARE(QDir::currentPath(), workingDirectory);
        QCOMPARE(outcome.directoryChanged, changed);
        QCOMPARE(outcome.AnyDirectoryChanged(), changed != Flags{});
        for (int i = 0; i < 4; ++i) {
            // "=" expects the current directory; anything else is expected under the root.
            const QString expected =
                taken[i] == QLatin1String("=") ? current.directories[i] : root + QLatin1Char('/') + taken[i];
            QCOMPARE(outcome.settings.directories[i], expected);
        }
        QCOMPARE(shown.Texts(), messages);
        for (const auto& message : shown.shown) {
            QCOMPARE(message.title, QStringLiteral("ZAPIS: CHYBA"));
        }
        QVERIFY(outcome.limitsTaken);
    }

    // A folder this user cannot list or enter is of no use to the program:
    // it is refused with the message of a missing one.
    void aFolderThatCannotBeEnteredIsRefused_data() {
        // Each row gives a folder's permission bits and whether the folder is taken: 0444 allows
        // only listing, 0111 only entering, and only 0555, which allows both, is accepted.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("taken");
        QTest::newRow("no rights") << 0000 << false;
        QTest::newRow("list only") << 0444 << false;
        QTest::newRow("enter only") << 0111 << false;
        QTest::newRow("list and enter") << 0555 << true;
    }
    void aFolderThatCannotBeEnteredIsRefused() {
        QFETCH(int, mode);
        QFETCH(bool, taken);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Lets other users enter the temporary folder, so that the nobody account can reach the
        // test folders.
        QVERIFY(::chmod(QFile::encodeName(root.path()).constData(), 0755) == 0);
        const QString folder = root.filePath(QStringLiteral("profily"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)) == 0);
        const OptionsSettings current = Settings(m_root.path());
        OptionsSheetValues chosen = zapis::SheetValuesOf(current);
        chosen.directories[zapis::odProfiles] = folder;
        // The temporary folder itself is always listable and enterable, so the archive must be
        // taken in every row, even when profiles is refused.
        chosen.directories[zapis::odArchive] = root.path();

        // The check runs in a child as an ordinary user, because root passes the permission checks
        // whatever the mode bits say. Test macros cannot report from the child, so the result
        // comes back as an exit code.
        const int result = RunAsOrdinaryUser([&] {
            if (::access(QFile::encodeName(root.path()).constData(), R_OK | X_OK) != 0) {
                return kChildOutOfReach;
            }
            zapis::testing::FakeMessages shown;
            const OptionsOutcome outcome =
                zapis::TakeOverOptions(shown, current, chosen, m_programDir, nullptr);
            const QStringList expected =
                taken ? QStringList{} : QStringList{"Nastavený adresár pre profily neexistuje!"};
            // Only the profiles flag depends on the row; archive must always be changed and taken.
            const bool passed = outcome.directoryChanged == Flags{taken, true, false, false} &&
                                outcome.settings.directories[zapis::odArchive] == root.path() &&
                                shown.Texts() == expected;
            return passed ? kChildPassed : kChildFailed;
        });
        // Restores the rights before the skip or compare below can return, so that the temporary
        // folder can still be removed.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0); // for the clean-up
        if (result == kChildOutOfReach) {
            QSKIP("the temporary folder lies where an ordinary user cannot reach it");
        }
        QCOMPARE(result, kChildPassed);
    }

    // RunOptionsSheet shows the sheet through the modal seam. Without a prepared answer the sheet
    // counts as cancelled and gives no outcome. When the sheet is accepted, the edited values are
    // taken over.
    void theSheetRunsThroughTheModalSeam() {
        zapis::testing::FakeModalDialogs modal;
        zapis::testing::FakeMessages messages;
        zapis::testing::TestServices services;
        services.Use(modal);
        services.Use(messages);
        const OptionsSettings current = Settings(m_root.path());

        QVERIFY(!zapis::RunOptionsSheet(services, current, m_programDir, nullptr).has_value()); // cancelled

        // The prepared answer is used together with onAsk, which edits the sheet before it is
        // accepted.
        modal.answers = {QDialog::Accepted};
        modal.onAsk = [](QDialog& sheet) {
            sheet.findChild<QRadioButton*>(QStringLiteral("1065"))->setChecked(true);
            sheet.findChild<QLineEdit*>(QStringLiteral("1057"))->setText(QStringLiteral("0.1"));
            sheet.findChild<QLineEdit*>(QStringLiteral("1005"))->setText(QStringLiteral("texty"));
            sheet.accept();
        };
        const std::optional<OptionsOutcome> outcome =
            zapis::RunOptionsSheet(services, current, m_programDir, nullptr);
        QVERIFY(outcome.has_value());
        // The seam records the class name of each dialog it was asked to show.
        QCOMPARE(modal.asked.last(), QStringLiteral("COptionsSheet"));
        QCOMPARE(outcome->settings.errorUnit, etSixGroup);
        // The typed 0.1 is stored as 10 percent; the other limits keep the defaults.
        QCOMPARE(outcome->settings.errorLimits, (Stored{10.0f, 30.0f, 50.0f, 80.0f}));
        QCOMPARE(outcome->directoryChanged, (Flags{false, false, false, true}));
        // The relative "texty" typed for the work files is resolved against the program folder,
        // which has such a subfolder, so the change is taken.
        QCOMPARE(outcome->settings.directories[zapis::odEdits], m_programDir + QStringLiteral("/texty"));
        QVERIFY(messages.shown.empty());
    }
};

QTEST_MAIN(OptionsSheetTest)
#include "tst_options_sheet.moc"
