// Real PDF files of evaluated texts, read back with poppler's tools: A4 pages,
// the font embedded, the text (blanks collapsed) with its Slovak letters and
// marker characters, long rows kept whole on the page, and failed saves that
// report failure and leave an older file as it was.
#include "archive/pdf_file.h"
#include "archive/pdf_writer.h"
#include "platform/pdf_kit_qt.h"
#include "support/readable_bytes.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using zapis::testing::Bytes;

namespace {

// The leading and trailing blanks are part of the title; the checks below match it after
// simplified().
const QString kTitle = QStringLiteral(" Jana Nováková: 2024/05/17 13:45:09 ");

// The golden evaluated text's PDF lines: each entry followed by a LF.
std::vector<std::string> GoldenPdfLines() {
    // ZAPIS_TEST_DATA_DIR comes from the build as a string literal, so it is joined to the file
    // name at compile time.
    const std::string path = ZAPIS_TEST_DATA_DIR "/evaluated_text_golden_pdf_lines.txt";
    std::ifstream file(path, std::ios::binary);
    const std::string joined{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The file is read in binary mode, so any CR before an LF stays in the entry. Text after the
    // last LF is dropped, and a missing file gives an empty list, which callers catch with their
    // size checks.
    for (std::size_t end = joined.find('\n'); end != std::string::npos; end = joined.find('\n', start)) {
        lines.push_back(joined.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // On a 30-second timeout or a nonzero exit the error output is logged and an empty string is
    // returned. Callers then see text that lacks what they expect, or a page count of −1, so the
    // failure shows up there.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning() << program << "failed:" << process.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString CollapsedText(const QString& pdf) {
    // The arguments request layout order and UTF-8, and "-" sends the text to standard output.
    // simplified() then turns every run of blanks and line breaks into one space, so the checks
    // ignore column spacing.
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                             QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
        .simplified();
}

int PageCount(const QString& pdf) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Run(QStringLiteral("pdfinfo"), {pdf}));
    // The count comes from the "Pages:" line; −1 means pdfinfo failed or printed no such line.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // Returns an empty array when the file can't be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A row of an evaluated text at line length 300: the count field, 300
// columns of words ending in a word of its own, the keystrokes and CR LF.
std::string LongRow(int number) {
    // The count field is padded to 8 columns, and words are repeated until at least 298 bytes are
    // present. The row is then cut back to 298, given "koniec" and its number, padded to 308, and
    // ended with two blanks, the keystroke count 1000 + number and CR LF.
    std::string row = "1(1)    ";
    while (row.size() < 8 + 290) {
        row += Bytes("čítať ");
    }
    row.resize(8 + 290, ' ');
    row += "koniec" + std::to_string(number);
    row.resize(8 + 300, ' ');
    row += "  " + std::to_string(1000 + number) + "\r\n";
    return row;
}

} // namespace

class TestPdfFile : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        // The whole suite stops here if pdftotext is not on the PATH, because every later check
        // reads the file back with it.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "poppler-utils missing: run scripts/install-deps.sh");
    }

    void goldenTextOnA4WithTheFontEmbedded() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("Jana_Diktat_vtx.pdf"));
        std::vector<std::string> lines = GoldenPdfLines();
        // More than 20 lines shows that the data file was found and read.
        QVERIFY(lines.size() > 20);
        // Missing and extra characters show as '*' in rows; their marks still must print.
        lines.push_back(Bytes("        Značky: ¬ ÷ ˇ ¤\r\n"));
        QCOMPARE(zapis::WriteEvaluatedPdf(pdf, lines, kTitle), CPdfWriter::kWritten);

        // A file written as PDF begins with "%PDF-".
        QVERIFY(ReadAll(pdf).startsWith("%PDF-"));
        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(
                     QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(info));
        QCOMPARE(PageCount(pdf), 1);

        // The first two lines of pdffonts output are the column header and its dashed underline,
        // so they are skipped.
        const QStringList fonts = Run(QStringLiteral("pdffonts"), {pdf}).split(u'\n').mid(2);
        QVERIFY2(!fonts.isEmpty() && !fonts.first().isEmpty(), "no font in the file");
        for (const QString& font : fonts) {
            if (!font.isEmpty()) {
                QVERIFY2(font.contains(QStringLiteral("LiberationMono")), qPrintable(font));
                // name, type (one or two words), encoding, then emb, sub, uni
                const QStringList columns = font.split(u' ', Qt::SkipEmptyParts);
                // Each font row ends with emb, sub, uni and then the object number and generation.
                // That puts the embedded flag fifth from the end, whether the type takes one word
                // or two.
                QVERIFY2(columns.size() >= 7 && columns.at(columns.size() - 5) == QStringLiteral("yes"),
                         qPrintable(font));
            }
        }

        const QString text = CollapsedText(pdf);
        for (const QString& expected :
             {kTitle.simplified(), QStringLiteral("Etalón: /home/ziak/Texty/Diktat.txt"),
              QStringLiteral("Typ vyhodnotenia: Chybná šestica"),
              QStringLiteral("Rýchlosť: 127 čistých úderov za minútu"),
              QStringLiteral("Najpomalšie znaky: p ň č"),
              QStringLiteral("1(1) Dnes je pekny slnečný deň.¶ 28"),
              QStringLiteral("2(2) »Zajtra pôjdeeme do lesa na 58"), QStringLiteral("u …domov.¶"),
              QStringLiteral("Večer…budeme…čítať…knihy…a…piť…"), QStringLiteral("Značky: ¬ ÷ ˇ ¤")}) {
            QVERIFY2(text.contains(expected),
                     qPrintable(QStringLiteral("missing «%1» in «%2»").arg(expected, text)));
        }
        // Since "==========" is longer than the longest separator row, finding no "=====" shows
        // that the separator line was not drawn.
        QVERIFY2(!text.contains(QStringLiteral("=====")), "the separator is drawn");
    }

    void rowsOfLineLength300KeepTheirEnds() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        std::vector<std::string> lines = {"Report", "=========="};
        // 150 rows of more than 300 columns must still fit one page and keep their ends.
        for (int i = 0; i < 150; ++i) {
            lines.push_back(LongRow(i));
        }
        QCOMPARE(zapis::WriteEvaluatedPdf(pdf, lines, QStringLiteral("Title")), CPdfWriter::kWritten);
        const QString text = CollapsedText(pdf);
        for (int i = 0; i < 150; ++i) {
            const QString end = QStringLiteral("koniec%1 %2").arg(i).arg(1000 + i);
            // In the row, "koniecN", the padding and the count collapse to "koniecN 1000+N", so
            // finding this shows the row's end was not cut.
            QVERIFY2(text.contains(end),
                     qPrintable(QStringLiteral("missing «%1» in «%2»").arg(end, text.left(2000))));
        }
        // Every word lies within the page.
        const QString boxes =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const QRegularExpression xMax(QStringLiteral("xMax=\"([0-9.]+)\""));
        int words = 0;
        // words is counted in the loop's increment. Requiring more than 150 below stops empty
        // -bbox output from passing with no words checked.
        for (auto match = xMax.globalMatch(boxes); match.hasNext(); ++words) {
            const double right = match.next().captured(1).toDouble();
            // No word's right edge may pass 576 points, inside the 595-point page width.
            QVERIFY2(right <= 576.0, qPrintable(QString::number(right)));
        }
        QVERIFY(words > 150);
        QCOMPARE(PageCount(pdf), 1);
    }

    void manyRowsRunOverPages() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
        std::vector<std::string> lines = GoldenPdfLines();
        // Everything from the twelfth line on is copied 12 more times, growing the text without
        // adding to its first 11 lines.
        const std::vector<std::string> rows(lines.begin() + 11, lines.end());
        for (int i = 0; i < 12; ++i) {
            lines.insert(lines.end(), rows.begin(), rows.end());
        }
        QCOMPARE(zapis::WriteEvaluatedPdf(pdf, lines, kTitle), CPdfWriter::kWritten);
        const int pages = PageCount(pdf);
        QVERIFY(pages >= 3);
        // Each page must carry the title once, so the title count equals the page count.
        QCOMPARE(static_cast<int>(CollapsedText(pdf).count(kTitle.simplified())), pages);
    }

    void onlyFixedPitchFacesAreTaken() {
        zapis::QtPdfKit kit;
        kit.CreateDocument();
        // A proportional face is refused, and Courier New is accepted as a fixed-pitch face.
        QVERIFY(!kit.AddTrueTypeFont(QStringLiteral("Liberation Sans")));
        QVERIFY(kit.AddTrueTypeFont(QStringLiteral("Courier New")));
        QCOMPARE(qRound(kit.CharacterWidth(u'A')), 600);
        kit.SetTextSize(3.62); // drawn at hundredths of a point, not rounded to whole points
        // At 3.62 points the expected height is about 4.10, while rounding the size to 4 would
        // give about 4.53. The 0.01 tolerance tells the two apart.
        QVERIFY(qAbs(kit.TextHeight() - 3.62 * 1.1328) < 0.01);
    }

    void unwritablePlaces_data() {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("folder missing") << QStringLiteral("missing/result.pdf");
        QTest::newRow("parent is a file") << QStringLiteral("file.txt/result.pdf");
        QTest::newRow("name is a folder") << QStringLiteral("folder");
    }

    void unwritablePlaces() {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        // The parent file for "parent is a file" and the directory for "name is a folder" are made
        // before each row runs.
        QFile(dir.filePath(QStringLiteral("file.txt"))).open(QIODevice::WriteOnly);
        QDir(dir.path()).mkdir(QStringLiteral("folder"));
        const QString pdf = dir.filePath(relativePath);
        QCOMPARE(zapis::WriteEvaluatedPdf(pdf, GoldenPdfLines(), kTitle), CPdfWriter::kSaveFailed);
        // isFile is false both when nothing exists and when the path is still the directory, so
        // each row is checked for a regular file.
        QVERIFY(!QFileInfo(pdf).isFile());
    }

    void readOnlyFolder() {
        // Permission bits don't stop root from writing, so the check would be meaningless there.
        if (geteuid() == 0) {
            QSKIP("root writes into read-only folders");
        }
        QTemporaryDir dir;
        // Only read and search rights are left, so no new entry can be made in the directory.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString pdf = dir.filePath(QStringLiteral("result.pdf"));
        QCOMPARE(zapis::WriteEvaluatedPdf(pdf, GoldenPdfLines(), kTitle), CPdfWriter::kSaveFailed);
        // Write rights are given back before the check, so QTemporaryDir can still remove the
        // directory even if the check fails.
        QFile::setPermissions(dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!QFileInfo::exists(pdf));
    }

    // A disk that fills up while the file is written: the write falls short,
    // the failure is reported and the older file is left byte for byte.
    void aShortWriteLeavesTheOldFileWhole() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("result.pdf"));
        const QByteArray old = "%PDF-1.4 an older result\n";
        {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        // SIGXFSZ is ignored, so writing past the limit makes the write fail instead of ending the
        // test process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // 512 bytes is more than the 25-byte old file but far less than the new PDF, so only the
        // new write runs into the limit.
        small.rlim_cur = 512;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        const int result = zapis::WriteEvaluatedPdf(pdf, GoldenPdfLines(), kTitle);
        // The limit and the signal handler are restored before any QCOMPARE, because a failing
        // QCOMPARE returns at once and would leave them set for the tests after it.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(result, CPdfWriter::kSaveFailed);
        QCOMPARE(ReadAll(pdf), old);
        // Only result.pdf may remain: the failed write leaves no other file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("result.pdf")});
    }

    void nothingToWriteLeavesNoFile() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
        // Empty input must not even create an empty file.
        QCOMPARE(zapis::WriteEvaluatedPdf(pdf, {}, kTitle), CPdfWriter::kNothingToWrite);
        QVERIFY(!QFileInfo::exists(pdf));
    }

    void pathsOfMoreThan255Characters() {
        QTemporaryDir dir;
        // Neither name reaches 255 characters: the directory name has 200 and the file name 104.
        // Only the whole path is longer than 300.
        const QString folder = dir.filePath(QString(200, u'a'));
        QVERIFY(QDir().mkpath(folder));
        const QString pdf = folder + u'/' + QString(100, u'b') + QStringLiteral(".pdf");
        QVERIFY(pdf.size() > 300);
        QCOMPARE(zapis::WriteEvaluatedPdf(pdf, GoldenPdfLines(), kTitle), CPdfWriter::kWritten);
        QCOMPARE(PageCount(pdf), 1);
    }
};

QTEST_MAIN(TestPdfFile)
#include "tst_pdf_file.moc"
