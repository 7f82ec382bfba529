// The real file dialogs behind the seam, driven offscreen as the user drives
// them: default extensions, the overwrite question and names with wildcards.

#include "platform/file_dialogs.h"
#include "support/file_dialog_driver.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using zapis::testing::AnswerMessageBox;
using zapis::testing::ChooseFileType;
using zapis::testing::FileNameEdit;
using zapis::testing::GiveUp;
using zapis::testing::TypeNameAndEnter;
using zapis::testing::WhileModal;

namespace {

const QString kTextFilter = QStringLiteral("Textové súbory (*.txt)");
const QString kArchiveFilter = QStringLiteral("Text (*.txt);;PDF (*.pdf)");

void Touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    void cleanup() { dir_.reset(); }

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
        QCOMPARE(titleSeen, QStringLiteral("Výber etalónu"));
    }

    // The name typed without extension is the final one before the dialog
    // closes, so replacing "name.txt" is asked about.
    void saveAsksBeforeReplacingTheFinalName() {
        const QString existing = dir_->filePath(QStringLiteral("name.txt"));
        Touch(existing);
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
        QCOMPARE(dialogs.SaveFileName(nullptr, QStringLiteral("Uloženie súboru"), dir_->filePath("x_vtx"),
                                      filter, &selected),
                 dir_->filePath(saved));
        QCOMPARE(selected, chosenFilter);
    }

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
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
    }

  private:
    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_MAIN(FileDialogsTest)
#include "tst_file_dialogs.moc"
