/*
 * Golden-byte tests for BuildReportLines, which fills a CResultRecord's ten report lines from the
 * record, a grade block and ReportInputs. It also gives ResultDialogTexts the etalon file name,
 * five of the lines and the grade. Expected lines are written readably and converted by Bytes; one
 * test uses raw escapes instead. Rows vary measured time, late evaluation, opening from a file,
 * the evaluation unit and the paste origin. Further tests cover grade printing, path shortening,
 * slot moves and field terminators.
 */
#include "evaluation/report_lines.h"

#include "evaluation/eval_type.h"
#include "evaluation/report_field.h"
#include "support/readable_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zapis {
namespace {

using testing::Bytes;
using testing::Readable;

// 300 strokes, 2 counted errors (accuracy 99.333336, error rate 0.666664).
CResultRecord SampleRecord() {
    // Raw and counted errors print as '5 (3)', and accuracy and errorRate print to three decimals
    // as 99.333 and 0.667. slowestChars already has its blank last, while wrongChars starts with
    // one, so only the wrong list shows the move.
    CResultRecord record;
    record.rawErrors = 5;
    record.countedErrors = 3;
    record.speed = 212;
    record.accuracy = 298.0f * 100.0f / 300.0f;
    record.errorRate = 100.0f - record.accuracy;
    record.slowestChars = {'k', 'a', ' '};
    record.wrongChars = {' ', 'e', 0xE1}; // blank, e, á
    return record;
}

// Only lastGrade is set and the other thresholds keep their defaults. The ReportGrade rows show
// that the printed grade follows lastGrade.
GradeThresholds GradeBlock(int lastGrade) {
    GradeThresholds grades;
    grades.lastGrade = lastGrade;
    return grades;
}

constexpr const char* kEtalonPath = "/srv/Texty/lekcia01.txt";

// timeMeasured is used as 0 or 1. lines holds the ten expected report lines in order, the last one
// empty when there is no note.
struct ReportCase {
    const char* name;
    int timeMeasured;
    bool evaluatedLater;
    bool openedFromFile;
    EvalType evalType;
    PasteOrigin pasteOrigin;
    std::array<const char*, 10> lines; // readable UTF-8, compared as Windows-1250 bytes
};

// dialog is filled through the reference so that the second parameterised test can inspect the
// same build the first one checks.
std::array<std::string, 10> BuildLines(const ReportCase& row, ResultDialogTexts& dialog) {
    CResultRecord record = SampleRecord();
    const ReportInputs inputs{kEtalonPath,        row.timeMeasured, row.evaluatedLater,
                              row.openedFromFile, row.evalType,     row.pasteOrigin};
    BuildReportLines(record, GradeBlock(2), inputs, dialog);
    std::array<std::string, 10> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i] = std::string(FieldText(record.report.reportLines[i]));
    }
    return lines;
}

class ReportLines : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportLines, AreTheGoldenBytes) {
    ResultDialogTexts dialog;
    const auto lines = BuildLines(GetParam(), dialog);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], Bytes(GetParam().lines[i]))
            << "report line " << i + 1 << ": " << Readable(lines[i]);
    }
}

TEST_P(ReportLines, GiveTheDialogItsSixTextsAndTheGrade) {
    ResultDialogTexts dialog;
    const auto lines = BuildLines(GetParam(), dialog);
    EXPECT_EQ(dialog.etalonText, "lekcia01.txt");
    EXPECT_EQ(dialog.errorsText, lines[2]);
    EXPECT_EQ(dialog.speedText, lines[3]);
    EXPECT_EQ(dialog.accuracyText, lines[4]);
    EXPECT_EQ(dialog.slowestCharsText, lines[6]);
    EXPECT_EQ(dialog.wrongCharsText, lines[7]);
    EXPECT_EQ(dialog.grade, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportLines,
    ::testing::Values(
        ReportCase{"measured_new_document",
                   1,
                   false,
                   false,
                   etCharacter,
                   PasteOrigin::nothing,
                   {"Etalón: /srv/Texty/lekcia01.txt", "Typ vyhodnotenia: Chybný znak",
                    "Počet chýb (započítaný):  5 (3)", "Rýchlosť:   212 čistých úderov za minútu",
                    "Presnosť:   99.333  percent", "Chybovosť:  0.667  percent",
                    "Najpomalšie znaky:  k a medzera", "Chybné znaky:  e á medzera", "Orientačná známka: 2",
                    ""}},
        ReportCase{"not_measured_opened_from_file",
                   0,
                   false,
                   true,
                   etCharacter,
                   PasteOrigin::nothing,
                   {"Etalón: /srv/Texty/lekcia01.txt", "Typ vyhodnotenia: Chybný znak",
                    "Počet chýb (započítaný):  5 (3)", "Rýchlosť:   nehodnotená",
                    "Presnosť:   99.333  percent", "Chybovosť:  0.667  percent",
                    "Najpomalšie znaky:  nehodnotené", "Chybné znaky:  e á medzera",
                    "Orientačná známka:   nehodnotené", "Poznámka: Text otvorený zo súboru."}},
        ReportCase{"evaluated_later_with_header_time",
                   1,
                   true,
                   true,
                   etCharacter,
                   PasteOrigin::nothing,
                   {"Etalón: /srv/Texty/lekcia01.txt", "Typ vyhodnotenia: Chybný znak",
                    "Počet chýb (započítaný):  5 (3)", "Rýchlosť:   212 čistých úderov za minútu",
                    "Presnosť:   99.333  percent", "Chybovosť:  0.667  percent",
                    "Najpomalšie znaky:  k a medzera", "Chybné znaky:  e á medzera", "Orientačná známka: 2",
                    "Poznámka: Text vyhodnotený dodatočne."}},
        ReportCase{"own_text_moved",
                   1,
                   false,
                   false,
                   etCharacter,
                   PasteOrigin::ownText,
                   {"Etalón: /srv/Texty/lekcia01.txt", "Typ vyhodnotenia: Chybný znak",
                    "Počet chýb (započítaný):  5 (3)", "Rýchlosť:   212 čistých úderov za minútu",
                    "Presnosť:   99.333  percent", "Chybovosť:  0.667  percent",
                    "Najpomalšie znaky:  k a medzera", "Chybné znaky:  e á medzera", "Orientačná známka: 2",
                    "Poznámka: Použité textové úpravy."}},
        ReportCase{"pasted_from_another_window",
                   1,
                   false,
                   false,
                   etCharacter,
                   PasteOrigin::foreignText,
                   {"Etalón: /srv/Texty/lekcia01.txt", "Typ vyhodnotenia: Chybný znak",
                    "Počet chýb (započítaný):  5 (3)", "Rýchlosť:   nehodnotená",
                    "Presnosť:   99.333  percent", "Chybovosť:  0.667  percent",
                    "Najpomalšie znaky:  k a medzera", "Chybné znaky:  e á medzera", "Orientačná známka: 2",
                    "Poznámka: Kopírovanie z iného súboru."}},
        // Opened from a file wins the note over a paste; the paste still hides the speed.
        ReportCase{"opened_from_file_and_pasted",
                   1,
                   false,
                   true,
                   etCharacter,
                   PasteOrigin::foreignText,
                   {"Etalón: /srv/Texty/lekcia01.txt", "Typ vyhodnotenia: Chybný znak",
                    "Počet chýb (započítaný):  5 (3)", "Rýchlosť:   nehodnotená",
                    "Presnosť:   99.333  percent", "Chybovosť:  0.667  percent",
                    "Najpomalšie znaky:  k a medzera", "Chybné znaky:  e á medzera", "Orientačná známka: 2",
                    "Poznámka: Text otvorený zo súboru."}},
        // No time but not from a file: the speed is printed, the timed lines are not.
        ReportCase{"not_measured_new_document",
                   0,
                   false,
                   false,
                   etCharacter,
                   PasteOrigin::nothing,
                   {"Etalón: /srv/Texty/lekcia01.txt", "Typ vyhodnotenia: Chybný znak",
                    "Počet chýb (započítaný):  5 (3)", "Rýchlosť:   212 čistých úderov za minútu",
                    "Presnosť:   99.333  percent", "Chybovosť:  0.667  percent",
                    "Najpomalšie znaky:  nehodnotené", "Chybné znaky:  e á medzera",
                    "Orientačná známka:   nehodnotené", ""}},
        ReportCase{"unit_six_group",
                   1,
                   false,
                   false,
                   etSixGroup,
                   PasteOrigin::nothing,
                   {"Etalón: /srv/Texty/lekcia01.txt", "Typ vyhodnotenia: Chybná šestica",
                    "Počet chýb (započítaný):  5 (3)", "Rýchlosť:   212 čistých úderov za minútu",
                    "Presnosť:   99.333  percent", "Chybovosť:  0.667  percent",
                    "Najpomalšie znaky:  k a medzera", "Chybné znaky:  e á medzera", "Orientačná známka: 2",
                    ""}},
        ReportCase{"unit_word",
                   1,
                   false,
                   false,
                   etWord,
                   PasteOrigin::nothing,
                   {"Etalón: /srv/Texty/lekcia01.txt", "Typ vyhodnotenia: Chybné slovo",
                    "Počet chýb (započítaný):  5 (3)", "Rýchlosť:   212 čistých úderov za minútu",
                    "Presnosť:   99.333  percent", "Chybovosť:  0.667  percent",
                    "Najpomalšie znaky:  k a medzera", "Chybné znaky:  e á medzera", "Orientačná známka: 2",
                    ""}},
        ReportCase{"unit_out_of_range_counts_characters",
                   1,
                   false,
                   false,
                   static_cast<EvalType>(7),
                   PasteOrigin::nothing,
                   {"Etalón: /srv/Texty/lekcia01.txt", "Typ vyhodnotenia: Chybný znak",
                    "Počet chýb (započítaný):  5 (3)", "Rýchlosť:   212 čistých úderov za minútu",
                    "Presnosť:   99.333  percent", "Chybovosť:  0.667  percent",
                    "Najpomalšie znaky:  k a medzera", "Chybné znaky:  e á medzera", "Orientačná známka: 2",
                    ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// The literals as raw Windows-1250 bytes, independent of any code-page table.
TEST(ReportLinesBytes, SlovakLettersAreSingleWindows1250Bytes) {
    CResultRecord record = SampleRecord();
    ResultDialogTexts dialog;
    BuildReportLines(record, GradeBlock(2), {kEtalonPath, 0, false, true, etSixGroup, PasteOrigin::nothing},
                     dialog);
    const auto line = [&](std::size_t i) { return FieldText(record.report.reportLines[i]); };
    EXPECT_EQ(line(0), "Etal\xF3n: /srv/Texty/lekcia01.txt");
    // Literals are split after a hex escape because an escape takes every following hex digit:
    // unsplit, the 'e' of 'estica' would join the \x9A escape.
    EXPECT_EQ(line(1), "Typ vyhodnotenia: Chybn\xE1 \x9A"
                       "estica");
    EXPECT_EQ(line(2), "Po\xE8"
                       "et ch\xFD"
                       "b (zapo\xE8\xEDtan\xFD):  5 (3)");
    EXPECT_EQ(line(3), "R\xFD"
                       "chlos\x9D:   nehodnoten\xE1");
    EXPECT_EQ(line(5), "Chybovos\x9D:  0.667  percent");
    EXPECT_EQ(line(6), "Najpomal\x9Aie znaky:  nehodnoten\xE9");
    EXPECT_EQ(line(8), "Orienta\xE8n\xE1 zn\xE1mka:   nehodnoten\xE9");
    EXPECT_EQ(line(9), "Pozn\xE1mka: Text otvoren\xFD zo s\xFA"
                       "boru.");
}

// line9 is the expected grade line, found at index 8 of reportLines.
struct GradeCase {
    const char* name;
    int lastGrade;
    const char* line9;
};

class ReportGrade : public ::testing::TestWithParam<GradeCase> {};

// Grade 6 is printed as 5 in the report while the dialog receives 6 unchanged; grades 1 and 4
// print as they are.
TEST_P(ReportGrade, PrintsSixAsFiveAndGivesTheDialogTheGradeUnchanged) {
    CResultRecord record = SampleRecord();
    ResultDialogTexts dialog;
    BuildReportLines(record, GradeBlock(GetParam().lastGrade),
                     {kEtalonPath, 1, false, false, etCharacter, PasteOrigin::nothing}, dialog);
    EXPECT_EQ(FieldText(record.report.reportLines[8]), Bytes(GetParam().line9));
    EXPECT_EQ(dialog.grade, GetParam().lastGrade);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportGrade,
                         ::testing::Values(GradeCase{"grade_1", 1, "Orientačná známka: 1"},
                                           GradeCase{"grade_4", 4, "Orientačná známka: 4"},
                                           GradeCase{"below_limits_printed_5", 6, "Orientačná známka: 5"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PathCase {
    const char* name;
    std::string path;
    std::string shortened; // ShortenFileName, also report line 1 after "Etalón: "
    std::string shown;     // the dialog's etalon text
};

class EtalonPath : public ::testing::TestWithParam<PathCase> {};

// A path of up to 30 characters is kept; a longer one becomes '...' plus its last 27 characters,
// 30 in all. The 31-character row loses its first 4. The dialog shows what follows the last '\',
// '/' or ':' of the shortened text, so a name longer than 27 characters keeps the dots.
TEST_P(EtalonPath, IsShortenedForTheReportAndCutToTheNameForTheDialog) {
    EXPECT_EQ(ShortenFileName(GetParam().path), GetParam().shortened);
    CResultRecord record = SampleRecord();
    ResultDialogTexts dialog;
    BuildReportLines(record, GradeBlock(2),
                     {GetParam().path, 1, false, false, etCharacter, PasteOrigin::nothing}, dialog);
    EXPECT_EQ(FieldText(record.report.reportLines[0]), Bytes("Etalón: ") + GetParam().shortened);
    EXPECT_EQ(dialog.etalonText, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EtalonPath,
    ::testing::Values(PathCase{"empty", "", "", ""},
                      PathCase{"bare_name", "lekcia.txt", "lekcia.txt", "lekcia.txt"},
                      PathCase{"exactly_30_kept", "C:\\Texty\\abcdefghijklmnopq.txt",
                               "C:\\Texty\\abcdefghijklmnopq.txt", "abcdefghijklmnopq.txt"},
                      PathCase{"31_shortened", "C:\\Texty\\abcdefghijklmnopqr.txt",
                               "...exty\\abcdefghijklmnopqr.txt", "abcdefghijklmnopqr.txt"},
                      PathCase{"slash_path_cut_at_slash", "/home/jana/ZapisEditor/Texty/lekcia01.txt",
                               "...isEditor/Texty/lekcia01.txt", "lekcia01.txt"},
                      PathCase{"drive_colon", "C:lekcia.txt", "C:lekcia.txt", "lekcia.txt"},
                      PathCase{"name_longer_than_27_keeps_the_dots",
                               "/texty/pisanie_na_stroji_desiatimi_prstami_01.txt",
                               "...ji_desiatimi_prstami_01.txt", "...ji_desiatimi_prstami_01.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// The wrong list is reordered on every build. The slowest list, printed as 'nehodnotené' without
// measured time, keeps its order then; the second, timed build moves its blank last.
TEST(ReportLinesSlots, MoveTheBlankOfTheWrongListAlwaysAndOfTheSlowestOnlyWhenTimed) {
    CResultRecord record = SampleRecord();
    record.slowestChars = {' ', 'k', 0};
    ResultDialogTexts dialog;
    BuildReportLines(record, GradeBlock(2), {kEtalonPath, 0, false, true, etCharacter, PasteOrigin::nothing},
                     dialog);
    // SampleRecord's {' ', 'e', 0xE1} has its blank moved past both other slots.
    EXPECT_EQ(record.wrongChars, (std::array<unsigned char, 3>{'e', 0xE1, ' '}));
    EXPECT_EQ(record.slowestChars, (std::array<unsigned char, 3>{' ', 'k', 0}));

    BuildReportLines(record, GradeBlock(2), {kEtalonPath, 1, false, false, etCharacter, PasteOrigin::nothing},
                     dialog);
    EXPECT_EQ(record.slowestChars, (std::array<unsigned char, 3>{'k', ' ', 0}));
    EXPECT_EQ(FieldText(record.report.reportLines[6]), Bytes("Najpomalšie znaky:  k medzera"));
}

TEST(ReportLinesFields, EndEveryLineWithATerminatorInsideItsField) {
    CResultRecord record = SampleRecord();
    record.report.reportLines[9].fill('x'); // left over from an earlier report
    ResultDialogTexts dialog;
    BuildReportLines(record, GradeBlock(2), {kEtalonPath, 1, false, false, etCharacter, PasteOrigin::nothing},
                     dialog);
    EXPECT_EQ(FieldText(record.report.reportLines[9]), "");
    for (const auto& field : record.report.reportLines) {
        EXPECT_LE(FieldText(field).size(), kMaxReportLineChars);
    }
}

} // namespace
} // namespace zapis
