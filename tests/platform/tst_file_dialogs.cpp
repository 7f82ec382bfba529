// The real file dialogs behind the seam, driven offscreen as the user drives
// them: default extensions, the overwrite question and names with wildcards.

#include "platform/file_dialogs.h"
#include "support/file_dialog_driver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using zapis::testing::AnswerMessageBox;
using zapis::testing::ChooseFileType;
using zapis::testing::FileNameEdit;
using zapis::testing::GiveUp;
using zapis::testing::TypeNameAndEnter;
using zapis::testing::WhileModal;

namespace {

// A filter with a single type: its extension is what a bare name in these dialogs receives.
const QString kTextFilter = QStringLiteral("Textové súbory (*.txt)");
// Two types joined by ";;". Their order is the index that ChooseFileType picks.
const QString kArchiveFilter = QStringLiteral("Text (*.txt);;PDF (*.pdf)");

// A one-byte file is enough where only existence matters. QVERIFY returns from this void helper on
// failure, and the test is then marked failed.
void Touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// The flush comes before setFileTime so that no pending write lands later and moves the
// modification time the test sets.
void Touch(const QString& path, qint64 size, const QDateTime& modified) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// What the dialog's detail view shows in each column for each entry, by name,
// in the view's order.
using ShownRows = QList<QStringList>;

// Reads the detail view of Qt's own dialog through its object name "treeView", one row per entry
// of the folder shown (the view's root index). As this file reads it, column 0 is the name, 1 the
// size and 3 the date. Without that view it returns no rows.
ShownRows RowsShown(QFileDialog* dialog) {
    const auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ShownRows rows;
    if (!view || !view->model()) {
        return rows;
    }
    const QAbstractItemModel* model = view->model();
    const QModelIndex folder = view->rootIndex();
    for (int row = 0; row < model->rowCount(folder); ++row) {
        QStringList texts;
        for (int column = 0; column < model->columnCount(folder); ++column) {
            texts << model->index(row, column, folder).data().toString();
        }
        rows << texts;
    }
    return rows;
}

// The rows of the next file dialog once it lists `count` entries; then the
// script's `act` runs on it and the dialog is closed.
ShownRows ListedRows(const std::function<void(zapis::QtFileDialogs&)>& open, int count,
                     const std::function<void(QFileDialog*)>& act = {}) {
    // The script must be registered before open() is called, because open blocks in the dialog's
    // own modal loop until the script closes it.
    ShownRows rows;
    int turns = 0;
    // As used throughout this file, returning true from the script asks to run it again on a later
    // turn, and returning false ends it. Any modal that is not a file dialog is given up.
    WhileModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            GiveUp(modal);
            return true;
        }
        // The dialog fills its list from the disk asynchronously, so the script waits for count
        // entries. It gives up waiting after 500 turns so that a short list still ends the test.
        if (RowsShown(dialog).size() < count && ++turns < 500) {
            return true; // the folder is still being read
        }
        if (act) {
            act(dialog);
        }
        // Rows are read after act, so a sort or other change that act makes is reflected in them.
        rows = RowsShown(dialog);
        dialog->reject();
        return false;
    });
    zapis::QtFileDialogs dialogs;
    open(dialogs);
    return rows;
}

// The program's file dialogs, each as the program opens it.
struct ProgramDialog {
    // Open keys its call on this text: anything other than "open" or "save" opens a folder
    // chooser.
    QString kind; // "open", "save" or "folder"
    QString caption;
    QString filter;
    // Passed only to the open dialog. The save dialog takes its extension from the chosen filter
    // instead.
    QString defaultSuffix;
};

// Repeats each program call with the test folder. The save dialog receives "novy" inside that
// folder as its suggested name, and the folder chooser ignores the filter.
void Open(zapis::QtFileDialogs& dialogs, const ProgramDialog& dialog, const QString& folder) {
    if (dialog.kind == QLatin1String("open")) {
        dialogs.OpenFileName(nullptr, dialog.caption, folder, dialog.filter, dialog.defaultSuffix);
    } else if (dialog.kind == QLatin1String("save")) {
        dialogs.SaveFileName(nullptr, dialog.caption, folder + QStringLiteral("/novy"), dialog.filter,
                             nullptr);
    } else {
        dialogs.ExistingDirectory(nullptr, dialog.caption, folder);
    }
}

// The entries of the detail view's `column` that do not fit in it, the
// heading when it does not, and the column itself when the view, scrolled to
// its left, does not show it whole: each with the width it needs.
QStringList CutInColumn(QFileDialog* dialog, int column) {
    const auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    QStringList cut;
    if (!view || !view->model()) {
        // Without a detail view, a non-empty answer is returned so that the test fails instead of
        // passing on an empty list.
        return {QStringLiteral("(no detail view)")};
    }
    const int width = view->header()->sectionSize(column);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    const QModelIndex folder = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(folder); ++row) {
        const QModelIndex entry = view->model()->index(row, column, folder);
        const int needed = view->itemDelegate()->sizeHint(option, entry).width();
        if (needed > width) {
            cut << QStringLiteral("%1 (%2 > %3)").arg(entry.data().toString()).arg(needed).arg(width);
        }
    }
    // The heading is checked too, since a heading wider than its column is also cut.
    if (view->header()->sectionSizeHint(column) > width) {
        cut << QStringLiteral("heading (%1 > %2)").arg(view->header()->sectionSizeHint(column)).arg(width);
    }
    const int end = view->header()->sectionPosition(column) + width;
    if (end > view->viewport()->width()) {
        cut << QStringLiteral("beyond the view (%1 > %2)").arg(end).arg(view->viewport()->width());
    }
    return cut;
}

} // namespace

// Registers ProgramDialog with Qt's meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(ProgramDialog)

class FileDialogsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Test mode points QStandardPaths at test locations. The Slovak default locale fixes the
    // formats that every expected size and date in this file is written in.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    }
    void init() {
        // init runs before each test function and each data row, so every row starts from a new,
        // empty folder.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // Qt's file dialog keeps its column widths between runs: each test
        // starts from Qt's own.
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
    }
    // Dropping the pointer removes the folder and everything the row wrote into it.
    void cleanup() { dir_.reset(); }

    // The suffix is taken from the first pattern of the filter. A bare "*" has no extension and
    // gives an empty string.
    void filterSuffix_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("text") << QStringLiteral("Text (*.txt)") << QStringLiteral("txt");
        QTest::newRow("pdf") << QStringLiteral("PDF (*.pdf)") << QStringLiteral("pdf");
        QTest::newRow("first of two") << QStringLiteral("Texty (*.txt *.text)") << QStringLiteral("txt");
        QTest::newRow("any file") << QStringLiteral("Všetko (*)") << QString();
    }
    void filterSuffix() {
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QCOMPARE(zapis::FilterSuffix(filter), suffix);
    }

    // "b" typed in an open dialog whose default extension is "TXT" opens the
    // file that exists, whatever the letter case of its extension.
    void openTakesTheDefaultExtension_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened");
        QTest::newRow("lower-case file") << QStringList{"b.txt"} << "b"
                                         << "b.txt";
        QTest::newRow("upper-case file") << QStringList{"b.TXT"} << "b"
                                         << "b.TXT";
        QTest::newRow("mixed-case file") << QStringList{"b.Txt"} << "b"
                                         << "b.Txt";
        QTest::newRow("exact case first") << QStringList{"b.txt", "b.TXT"} << "b"
                                          << "b.TXT";
        QTest::newRow("typed with extension") << QStringList{"b.txt", "b"} << "b.txt"
                                              << "b.txt";
        QTest::newRow("other name's case is not matched") << QStringList{"B.txt", "b.txt"} << "b"
                                                          << "b.txt";
    }
    // Each row's files are made before the dialog opens in the folder. The second time the script
    // runs, it gives up, so the dialog cannot wait forever.
    void openTakesTheDefaultExtension() {
        QFETCH(QStringList, files);
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        for (const QString& file : files) {
            Touch(dir_->filePath(file));
        }
        bool typedOnce = false;
        WhileModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog || typedOnce) {
                GiveUp(modal);
                return true;
            }
            typedOnce = true;
            TypeNameAndEnter(dialog, typed);
            return true;
        });
        zapis::QtFileDialogs dialogs;
        QCOMPARE(dialogs.OpenFileName(nullptr, QStringLiteral("Výber súboru"), dir_->path(), kTextFilter,
                                      QStringLiteral("TXT")),
                 dir_->filePath(opened));
    }

    // A name without a file stays refused; the dialog waits for another.
    void openRefusesANameWithoutFile() {
        // Only "c.txt" exists. The first try types "b", whose refusal message box is answered Ok.
        // The dialog then comes back, takes "c" and closes, so tries stops at 2.
        Touch(dir_->filePath(QStringLiteral("c.txt")));
        int tries = 0;
        QString titleSeen;
        WhileModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                AnswerMessageBox(QMessageBox::Ok);
                return true;
            }
            titleSeen = dialog->windowTitle();
            if (++tries > 2) {
                GiveUp(dialog);
                return false;
            }
            TypeNameAndEnter(dialog, tries == 1 ? QStringLiteral("b") : QStringLiteral("c"));
            return true;
        });
        zapis::QtFileDialogs dialogs;
        QCOMPARE(dialogs.OpenFileName(nullptr, QStringLiteral("Výber etalónu"), dir_->path(), kTextFilter,
                                      QStringLiteral("TXT")),
                 dir_->filePath(QStringLiteral("c.txt")));
        QCOMPARE(tries, 2);
        // The dialog shows the caption passed by the caller.
        QCOMPARE(titleSeen, QStringLiteral("Výber etalónu"));
    }

    // The name typed without extension is the final one before the dialog
    // closes, so replacing "name.txt" is asked about.
    void saveAsksBeforeReplacingTheFinalName() {
        const QString existing = dir_->filePath(QStringLiteral("name.txt"));
        Touch(existing);
        // The stages run as follows: 0 types the name; 1 answers No to the question; 2 types it
        // again; 3 answers Yes and ends. A file dialog met at stage 1 or 3 means no question came,
        // and it is given up.
        int stage = 0;
        QStringList questions;
        WhileModal([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (stage == 0 || stage == 2) {
                    ++stage; // before Enter, which waits for the question
                    TypeNameAndEnter(dialog, QStringLiteral("name"));
                } else {
                    GiveUp(dialog); // no question came
                }
                return true;
            }
            QString question;
            const bool second = stage == 3;
            stage = second ? 4 : 2;
            if (AnswerMessageBox(second ? QMessageBox::Yes : QMessageBox::No, &question)) {
                questions << question;
            }
            return !second;
        });
        zapis::QtFileDialogs dialogs;
        // The save dialog opens with "x.txt" suggested, but the result is the existing "name.txt",
        // after two questions that both name it.
        QCOMPARE(dialogs.SaveFileName(nullptr, QStringLiteral("Uloženie súboru"), dir_->filePath("x.txt"),
                                      kTextFilter, nullptr),
                 existing);
        QCOMPARE(questions.size(), 2);
        QVERIFY2(questions.first().contains(QStringLiteral("name.txt")), qPrintable(questions.first()));
    }

    // A bare name takes the chosen type's own extension, in lower case.
    void saveAppendsTheChosenTypesExtension_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("chosenFilter");
        QTest::newRow("text") << kTextFilter << 0 << "neu.txt" << kTextFilter;
        QTest::newRow("archive as text") << kArchiveFilter << 0 << "neu.txt"
                                         << "Text (*.txt)";
        QTest::newRow("archive as PDF") << kArchiveFilter << 1 << "neu.pdf"
                                        << "PDF (*.pdf)";
    }
    void saveAppendsTheChosenTypesExtension() {
        QFETCH(QString, filter);
        QFETCH(int, type);
        QFETCH(QString, saved);
        QFETCH(QString, chosenFilter);
        bool typedOnce = false;
        WhileModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog || typedOnce) {
                GiveUp(modal);
                return true;
            }
            typedOnce = true;
            ChooseFileType(dialog, type);
            TypeNameAndEnter(dialog, QStringLiteral("neu"));
            return true;
        });
        zapis::QtFileDialogs dialogs;
        QString selected;
        // The suggested "x_vtx" has no extension, so only the chosen type supplies one.
        QCOMPARE(dialogs.SaveFileName(nullptr, QStringLiteral("Uloženie súboru"), dir_->filePath("x_vtx"),
                                      filter, &selected),
                 dir_->filePath(saved));
        QCOMPARE(selected, chosenFilter);
    }

    // A suggested name with "*" or "?" is not put into the name field, which is left empty. A
    // plain name is shown as given.
    void saveSuggestsNoWildcardName_data() {
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("shown");
        QTest::newRow("untitled document") << "*.txt"
                                           << "";
        QTest::newRow("question mark") << "a?.txt"
                                       << "";
        QTest::newRow("plain name") << "cvicenie_vtx"
                                    << "cvicenie_vtx";
    }
    void saveSuggestsNoWildcardName() {
        QFETCH(QString, suggested);
        QFETCH(QString, shown);
        QString nameShown = QStringLiteral("(not shown)");
        QString folderShown;
        // The script reads the dialog once and cancels it, so SaveFileName returns an empty
        // string. The folder of the suggested name is still the one opened.
        WhileModal([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                nameShown = FileNameEdit(dialog)->text();
                folderShown = dialog->directory().absolutePath();
                dialog->reject();
            }
            return false;
        });
        zapis::QtFileDialogs dialogs;
        QCOMPARE(dialogs.SaveFileName(nullptr, QStringLiteral("Uloženie súboru"), dir_->filePath(suggested),
                                      kTextFilter, nullptr),
                 QString());
        QCOMPARE(nameShown, shown);
        QCOMPARE(folderShown, QDir(dir_->path()).absolutePath());
    }

    // A typed pattern is never a file name: the dialog stays open.
    void saveRefusesTypedWildcards_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("star with extension") << "*.txt";
        QTest::newRow("star") << "*";
        QTest::newRow("question mark") << "a?b";
        QTest::newRow("in a sub-folder") << "sub/*.txt";
    }
    void saveRefusesTypedWildcards() {
        QFETCH(QString, typed);
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("sub")));
        int tries = 0;
        WhileModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                AnswerMessageBox(QMessageBox::No);
                return true;
            }
            if (++tries > 2) {
                GiveUp(dialog);
                return false;
            }
            TypeNameAndEnter(dialog, tries == 1 ? typed : QStringLiteral("dobre"));
            return true;
        });
        zapis::QtFileDialogs dialogs;
        QCOMPARE(dialogs.SaveFileName(nullptr, QStringLiteral("Uloženie súboru"), dir_->filePath("x.txt"),
                                      kTextFilter, nullptr),
                 dir_->filePath(QStringLiteral("dobre.txt")));
        QCOMPARE(tries, 2);
        // Only the folder "sub" exists afterwards: no typed pattern created a file.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
    }

    // Every dialog writes sizes and dates in the program's locale, whatever
    // the system's is.
    void listsSizesAndDatesInTheProgramsLocale_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("open") << "open";
        QTest::newRow("save") << "save";
        QTest::newRow("folder") << "folder";
    }
    void listsSizesAndDatesInTheProgramsLocale() {
        QFETCH(QString, kind);
        // 2000 bytes is 2000 / 1024 = 1.953 KiB, which the Slovak locale writes as "1,95 KiB".
        const QDateTime modified(QDate(2024, 3, 5), QTime(14, 7));
        Touch(dir_->filePath(QStringLiteral("a.txt")), 2000, modified);
        const QString folder = dir_->filePath(QStringLiteral("sub"));
        QVERIFY(QDir().mkdir(folder));
        const ShownRows rows = ListedRows(
            [&](zapis::QtFileDialogs& dialogs) {
                if (kind == QLatin1String("open")) {
                    dialogs.OpenFileName(nullptr, QStringLiteral("Výber súboru"), dir_->path(), kTextFilter,
                                         QStringLiteral("TXT"));
                } else if (kind == QLatin1String("save")) {
                    dialogs.SaveFileName(nullptr, QStringLiteral("Uloženie súboru"), dir_->filePath("x.txt"),
                                         kTextFilter, nullptr);
                } else {
                    dialogs.ExistingDirectory(nullptr, QStringLiteral("Výber priečinka"), dir_->path());
                }
            },
            kind == QLatin1String("folder") ? 1 : 2);
        const QString date = QStringLiteral("5. 3. 2024 14:07");
        // Checking the locale's own formatting first means a change in Qt's formats fails here
        // rather than in the row comparison.
        QCOMPARE(QLocale().toString(modified, QLocale::ShortFormat), date);
        const QString size = QStringLiteral("1,95 KiB");
        QCOMPARE(QLocale().formattedDataSize(2000), size);
        // Name, size and date of each entry listed; the type is Qt's own.
        QStringList shown;
        for (const QStringList& row : rows) {
            // The type column (2) is skipped. Rows are sorted below because the view's order is
            // not what is being tested.
            shown << QStringList{row.value(0), row.value(1), row.value(3)}.join(u'|');
        }
        shown.sort();
        // A folder has no size, and its date is whatever the disk reports for "sub", written in
        // the same short format.
        QStringList expected{QStringLiteral("sub||") +
                             QLocale().toString(QFileInfo(folder).lastModified(), QLocale::ShortFormat)};
        if (kind != QLatin1String("folder")) {
            expected.prepend(QStringLiteral("a.txt|") + size + u'|' + date);
        }
        QCOMPARE(shown, expected);
    }

    // A size in bytes is counted in Slovak: 1 bajt, 2 to 4 bajty, else
    // bajtov; larger sizes keep their units' symbols.
    void sizesAreCountedInSlovak_data() {
        // Slovak plural forms apply to byte counts: 1 gives "bajt", 2 to 4 give "bajty", and 0, 5
        // and up give "bajtov". 1023 is grouped with a no-break space, and 1572864 is 1.5 ×
        // 1048576, shown as "1,50 MiB".
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << qint64(0) << QStringLiteral("0 bajtov");
        QTest::newRow("1") << qint64(1) << QStringLiteral("1 bajt");
        QTest::newRow("2") << qint64(2) << QStringLiteral("2 bajty");
        QTest::newRow("4") << qint64(4) << QStringLiteral("4 bajty");
        QTest::newRow("5") << qint64(5) << QStringLiteral("5 bajtov");
        QTest::newRow("22") << qint64(22) << QStringLiteral("22 bajtov");
        QTest::newRow("36") << qint64(36) << QStringLiteral("36 bajtov");
        QTest::newRow("300") << qint64(300) << QStringLiteral("300 bajtov");
        QTest::newRow("1023") << qint64(1023) << QStringLiteral("1\u00a0023 bajtov");
        QTest::newRow("1 KiB") << qint64(1024) << QStringLiteral("1,00 KiB");
        QTest::newRow("2000") << qint64(2000) << QStringLiteral("1,95 KiB");
        QTest::newRow("1,5 MiB") << qint64(1572864) << QStringLiteral("1,50 MiB");
    }
    void sizesAreCountedInSlovak() {
        QFETCH(qint64, bytes);
        QFETCH(QString, shown);
        // The single "a.txt" is the only entry, so the first row's column 1 is the size under
        // test.
        Touch(dir_->filePath(QStringLiteral("a.txt")), bytes, QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
        const ShownRows rows = ListedRows(
            [&](zapis::QtFileDialogs& dialogs) {
                dialogs.OpenFileName(nullptr, QStringLiteral("Výber súboru"), dir_->path(), kTextFilter,
                                     QStringLiteral("TXT"));
            },
            1);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(1), shown);
    }

    // The size and date columns of every dialog of the program are as wide
    // as what they show: no date loses its year, no size its word.
    void detailColumnsShowTheirTextsWhole_data() {
        // The three filters are written out again, so each row repeats exactly what the program
        // passes for that dialog.
        QTest::addColumn<ProgramDialog>("dialog");
        const QString texts = QStringLiteral("Textové súbory (*.txt)");
        const QString archive = QStringLiteral("Text (*.txt);;PDF (*.pdf)");
        const QString profiles = QStringLiteral("Profily (*.rpf)");
        QTest::newRow("open a text") << ProgramDialog{"open", "Výber súboru", texts, "TXT"};
        QTest::newRow("open an etalon") << ProgramDialog{"open", "Výber etalónu", texts, "TXT"};
        QTest::newRow("open an archive") << ProgramDialog{"open", "Výber súboru z archívu", archive, "PDF"};
        QTest::newRow("save a text") << ProgramDialog{"save", "Uloženie súboru", texts, ""};
        QTest::newRow("save an archive") << ProgramDialog{"save", "Uloženie súboru", archive, ""};
        QTest::newRow("open a profile") << ProgramDialog{"open", "Výber profilu študenta", profiles, "RPF"};
        QTest::newRow("save a profile") << ProgramDialog{"save", "Uloženie profilu študenta", profiles, ""};
        QTest::newRow("choose a folder") << ProgramDialog{"folder", "Výber priečinka", "", ""};
    }
    void detailColumnsShowTheirTextsWhole() {
        QFETCH(ProgramDialog, dialog);
        const QDateTime december(QDate(2026, 12, 15), QTime(7, 9));
        const QDateTime lateNight(QDate(2025, 11, 28), QTime(23, 58));
        // Two files per type: "a" at 300 bytes, and "b" at 1023 bytes with a two-digit day, month
        // and hour. With the folder, each filtered dialog lists 3 entries and the folder chooser
        // lists 1.
        for (const QString& suffix : {QStringLiteral("txt"), QStringLiteral("pdf"), QStringLiteral("rpf")}) {
            Touch(dir_->filePath(QStringLiteral("a.") + suffix), 300, december);
            Touch(dir_->filePath(QStringLiteral("b.") + suffix), 1023, lateNight);
        }
        QVERIFY(QDir().mkdir(dir_->filePath(QStringLiteral("priečinok"))));
        QStringList cutSizes;
        QStringList cutDates;
        QStringList dates;
        ListedRows([&](zapis::QtFileDialogs& dialogs) { Open(dialogs, dialog, dir_->path()); },
                   dialog.kind == QLatin1String("folder") ? 1 : 3,
                   [&](QFileDialog* shown) {
                       cutSizes = CutInColumn(shown, 1);
                       cutDates = CutInColumn(shown, 3);
                       for (const QStringList& row : RowsShown(shown)) {
                           dates << row.value(3);
                       }
                   });
        // The "b" date must actually be listed, otherwise an empty date column would pass the
        // width check. The folder chooser is exempt because it lists no file.
        QVERIFY2(dates.contains(QStringLiteral("28. 11. 2025 23:58")) ||
                     dialog.kind == QLatin1String("folder"),
                 qPrintable(dates.join(u'|')));
        QVERIFY2(cutSizes.isEmpty(), qPrintable(cutSizes.join(u'|')));
        QVERIFY2(cutDates.isEmpty(), qPrintable(cutDates.join(u'|')));
    }

    // A click on the size or date heading still sorts by the size or the
    // date, not by the text shown.
    void sortsBySizeAndDate_data() {
        // The expected orders follow the files below. By size, b (9) < c (300) < a (2000). By
        // date, c (2023) < a (2024) < b (2025).
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("size") << 1 << QStringList{"b.txt", "c.txt", "a.txt"};
        QTest::newRow("date") << 3 << QStringList{"c.txt", "a.txt", "b.txt"};
    }
    void sortsBySizeAndDate() {
        QFETCH(int, column);
        QFETCH(QStringList, names);
        Touch(dir_->filePath(QStringLiteral("a.txt")), 2000, QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        Touch(dir_->filePath(QStringLiteral("b.txt")), 9, QDateTime(QDate(2025, 1, 1), QTime(9, 0)));
        Touch(dir_->filePath(QStringLiteral("c.txt")), 300, QDateTime(QDate(2023, 12, 24), QTime(9, 0)));
        const ShownRows rows = ListedRows(
            [&](zapis::QtFileDialogs& dialogs) {
                dialogs.OpenFileName(nullptr, QStringLiteral("Výber súboru"), dir_->path(), kTextFilter,
                                     QStringLiteral("TXT"));
            },
            3,
            [column](QFileDialog* dialog) {
                auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
                // The view sorts when the header's sort indicator is set. Rows are then read after
                // this act, in the view's new order.
                view->header()->setSortIndicator(column, Qt::AscendingOrder);
            });
        QStringList shown;
        for (const QStringList& row : rows) {
            shown << row.value(0);
        }
        QCOMPARE(shown, names);
    }

  private:
    // Held by pointer so that init and cleanup can make and drop a fresh folder for each row.
    std::unique_ptr<QTemporaryDir> dir_;
};

// QTEST_MAIN creates the application the dialogs need. The moc include is required for the
// Q_OBJECT class in this source file.
QTEST_MAIN(FileDialogsTest)
#include "tst_file_dialogs.moc"
