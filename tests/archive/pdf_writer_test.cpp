// The PDF writer's layout on a kit that records what it is asked: the fitted
// size and indent, where each title, rule and line lands (page, size, x, y),
// separators, page breaks, the byte-to-character table and the failures.
#include "archive/pdf_file.h"
#include "archive/pdf_writer.h"
#include "support/recording_pdf_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zapis {
namespace {

using testing::DrawnText;
using testing::RecordingPdfKit;

const QString kPath = QStringLiteral("/archive/result.pdf");

// Gives length copies of fill: 'x' for body rows, 't' for the over-long title.
std::string Row(std::size_t length, char fill = 'x') {
    return std::string(length, fill);
}

// ---- the fitted size

struct FitCase {
    // longest is the longest line in columns handed to FitFontSize; size and textX are the
    // expected point size and left indent in points.
    const char* name;
    int longest;
    double size;
    int textX;
};

class FitFontSizeTest : public ::testing::TestWithParam<FitCase> {};

// With 'A' at 600 thousandths a column is 0.6 × size points wide, and the expected sizes fit 555
// points, the 595-point page less 20 on each side. For example, 100 columns allow 555 / 60 = 9.25,
// kept as 9, and are indented (595 − 540) / 2 = 27.5 → 27.
TEST_P(FitFontSizeTest, SizeAndIndentWithAnAOfSixTenths) {
    RecordingPdfKit kit; // 'A' 600 thousandths wide
    CPdfWriter writer(kit);
    writer.SetDefaults();
    EXPECT_DOUBLE_EQ(writer.FitFontSize(GetParam().longest), GetParam().size);
    EXPECT_EQ(writer.TextX(), GetParam().textX);
}

// Whole sizes are capped at 12 and rounded down: 70 columns allow 555 / 42 ≈ 13.2 → 12, centred at
// (595 − 504) / 2 = 45.5 → 45, and 231 allow ≈ 4.004 → 4. Below 4 the hundredths are cut, not
// rounded: 255 gives 555 / 153 ≈ 3.627 → 3.62, and 520 gives 1.778 → 1.77, whose 552.24 points
// leave an indent of 21.
INSTANTIATE_TEST_SUITE_P(
    Widths, FitFontSizeTest,
    ::testing::Values(FitCase{"Short40", 40, 12, 100}, FitCase{"Default52", 52, 12, 100},
                      FitCase{"Centred70", 70, 12, 45}, FitCase{"Nine100", 100, 9, 27},
                      FitCase{"FiveFitsExactly185", 185, 5, 20},
                      FitCase{"FourLessThanAPointLeft231", 231, 4, 20},
                      // Wider than 4 points allow: the largest size that fits, in hundredths.
                      FitCase{"BelowFour255", 255, 3.62, 20}, FitCase{"BelowFour300", 300, 3.08, 20},
                      FitCase{"BelowFour520", 520, 1.77, 21}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- where things land

struct Drawn {
    // One expected text: its content, its page counted from 1, its size in points and its x and y
    // in points. Larger y lies further down the page.
    const char* text;
    int page;
    double size;
    double x;
    double y;
};

// The ASSERT on the count returns before the loop could index past the shorter list. SCOPED_TRACE
// adds the entry's number and text to every failure inside it.
void ExpectDrawn(const std::vector<DrawnText>& actual, const std::vector<Drawn>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "text " << i << ": " << expected[i].text);
        EXPECT_EQ(actual[i].text, QString::fromUtf8(expected[i].text).toStdU16String());
        EXPECT_EQ(actual[i].page, expected[i].page);
        EXPECT_DOUBLE_EQ(actual[i].size, expected[i].size);
        EXPECT_DOUBLE_EQ(actual[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(actual[i].y, expected[i].y);
    }
}

// With 'A' 1500 thousandths wide the 40 columns fit at 9 points, indented to
// 27; line heights are 18 (12 points) and 13.5 (9 points).
RecordingPdfKit NinePointKit() {
    RecordingPdfKit kit;
    // A column is then 1.5 × size wide, so 40 columns allow 555 / 60 = 9.25 → 9, and the indent is
    // (595 − 540) / 2 = 27.5 → 27.
    kit.characterWidth = 1500;
    return kit;
}

// The lines before the '=' line form the header, drawn at 12 points. The lines after it are the
// body, at 9 points, where each CR LF ending becomes two blanks.
TEST(PdfWriterLayout, HeaderLinesThenBodyLinesAfterTheSeparator) {
    RecordingPdfKit kit = NinePointKit();
    ASSERT_EQ(CPdfWriter(kit).WriteLines({"Report 1", "Report 2", "==========", "Row 1\r\n", "Row 2\r\n"},
                                         kPath, "Title"),
              CPdfWriter::kWritten);
    // The first header line sits a quarter line more than one 18-point line below the title: 40 +
    // 1.25 × 18 = 62.5. The next header line follows a full 18 lower.
    ExpectDrawn(kit.texts, {{"Title", 1, 12, 27, 40},
                            {"Report 1", 1, 12, 27, 62.5},
                            {"Report 2", 1, 12, 27, 80.5},
                            // The separator takes a quarter header line: 80.5 + 18 - 13.5 + 18.
                            {"Row 1  ", 1, 9, 27, 103},
                            {"Row 2  ", 1, 9, 27, 116.5}});
    // There is one solid rule, at 44.5, between the title at 40 and the first header line. It runs
    // from the indent to 595 minus the indent, so it is symmetric on the page.
    ASSERT_EQ(kit.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(kit.lines[0].y1, 44.5);
    EXPECT_DOUBLE_EQ(kit.lines[0].x1, 27);
    EXPECT_DOUBLE_EQ(kit.lines[0].x2, 595 - 27);
    EXPECT_FALSE(kit.lines[0].dashed);
}

struct PageBreakCase {
    const char* name;
    std::size_t row; // index among the body rows
    int page;
    double y;
};

class PdfWriterPageBreaks : public ::testing::TestWithParam<PageBreakCase> {};

// 200 body rows after a one-line header force two page breaks. The row is found by its exact text,
// and the first drawn match is the one checked.
TEST_P(PdfWriterPageBreaks, RowLandsOnItsPageAndHeight) {
    RecordingPdfKit kit = NinePointKit();
    std::vector<std::string> lines = {"Report", "=========="};
    for (int i = 0; i < 200; ++i) {
        lines.push_back("Row " + std::to_string(i));
    }
    ASSERT_EQ(CPdfWriter(kit).WriteLines(lines, kPath, "Title"), CPdfWriter::kWritten);
    const std::u16string wanted = u"Row " + QString::number(GetParam().row).toStdU16String();
    const auto row = std::find_if(kit.texts.begin(), kit.texts.end(),
                                  [&](const DrawnText& text) { return text.text == wanted; });
    ASSERT_NE(row, kit.texts.end());
    EXPECT_EQ(row->page, GetParam().page);
    EXPECT_DOUBLE_EQ(row->y, GetParam().y);
    EXPECT_DOUBLE_EQ(row->size, 9);
}

// Body rows start at 62.5 + 18 - 13.5 + 18 = 85 on page 1 and at 40 + 1.25 × 18
// = 62.5 on later pages, 13.5 apart; a row starting below 802 goes to the next page.
INSTANTIATE_TEST_SUITE_P(Rows, PdfWriterPageBreaks,
                         ::testing::Values(PageBreakCase{"FirstRow", 0, 1, 85},
                                           PageBreakCase{"LastOnPage1", 53, 1, 800.5},
                                           PageBreakCase{"FirstOnPage2", 54, 2, 62.5},
                                           PageBreakCase{"SecondOnPage2", 55, 2, 76},
                                           PageBreakCase{"LastOnPage2", 108, 2, 791.5},
                                           PageBreakCase{"FirstOnPage3", 109, 3, 62.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// 120 rows put rows 0–53 on page 1, rows 54–108 on page 2 and 11 rows on page 3. The title is
// therefore drawn three times at the same place, and only two new pages are started, since the
// first page needs none.
TEST(PdfWriterLayout, EveryNewPageStartsWithTitleAndRuleAtTheBodySize) {
    RecordingPdfKit kit = NinePointKit();
    std::vector<std::string> lines = {"Report", "=========="};
    lines.insert(lines.end(), 120, "Row");
    ASSERT_EQ(CPdfWriter(kit).WriteLines(lines, kPath, "Title"), CPdfWriter::kWritten);
    std::vector<DrawnText> titles;
    std::copy_if(kit.texts.begin(), kit.texts.end(), std::back_inserter(titles),
                 [](const DrawnText& text) { return text.text == u"Title"; });
    ExpectDrawn(titles, {{"Title", 1, 12, 27, 40}, {"Title", 2, 12, 27, 40}, {"Title", 3, 12, 27, 40}});
    EXPECT_EQ(kit.calls.count(QStringLiteral("new page")), 2);
}

// ---- separators

struct SeparatorCase {
    const char* name;
    const char* line;
    bool drawn;
};

class PdfWriterSeparators : public ::testing::TestWithParam<SeparatorCase> {};

// Each case places its line between a header line and a body row, using the default kit.
TEST_P(PdfWriterSeparators, OnlyLinesLongerThanSixEqualsSignsAreSeparators) {
    RecordingPdfKit kit;
    ASSERT_EQ(CPdfWriter(kit).WriteLines({"Report", GetParam().line, "Row"}, kPath, "Title"),
              CPdfWriter::kWritten);
    // GetParam is reached through the fixture class because it is static and the lambda captures
    // nothing.
    const bool drawn = std::any_of(kit.texts.begin(), kit.texts.end(), [](const DrawnText& text) {
        return text.text == QString::fromUtf8(PdfWriterSeparators::GetParam().line).toStdU16String();
    });
    EXPECT_EQ(drawn, GetParam().drawn);
    // When the line is taken as a separator it is never drawn as text, and the kit is asked for
    // the "dash 2 2" setting. When it is drawn, that setting is never requested.
    EXPECT_EQ(kit.calls.contains(QStringLiteral("dash 2 2")), !GetParam().drawn);
}

// The cases show that a line is a separator when it begins with six '=' and is longer than six
// characters. A line starting with a blank is drawn, however many '=' follow.
INSTANTIATE_TEST_SUITE_P(Lines, PdfWriterSeparators,
                         ::testing::Values(SeparatorCase{"SixEquals", "======", true},
                                           SeparatorCase{"FiveEquals", "=====", true},
                                           SeparatorCase{"SevenEquals", "=======", false},
                                           SeparatorCase{"SixEqualsAndMore", "======x", false},
                                           SeparatorCase{"EqualsLater", " =======", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// 60 rows leave the last 6 for page 2, so there are two rules. The first page's rule is solid; the
// one on the page started after the separator is dashed.
TEST(PdfWriterLayout, SeparatorDrawsNothingAndDashesTheRulesOfLaterPages) {
    RecordingPdfKit kit = NinePointKit();
    std::vector<std::string> lines = {"Report", "=========="};
    lines.insert(lines.end(), 60, "Row");
    ASSERT_EQ(CPdfWriter(kit).WriteLines(lines, kPath, "Title"), CPdfWriter::kWritten);
    ASSERT_EQ(kit.lines.size(), 2u);
    EXPECT_FALSE(kit.lines[0].dashed);
    EXPECT_EQ(kit.lines[1].page, 2);
    EXPECT_TRUE(kit.lines[1].dashed);
}

TEST(PdfWriterLayout, WithoutSeparatorTheHeaderSizeLastsTheFirstPage) {
    RecordingPdfKit kit = NinePointKit();
    // With no separator, every line keeps the 12-point header size and the 18-point line height
    // until the page break.
    std::vector<std::string> lines(50, "Row");
    ASSERT_EQ(CPdfWriter(kit).WriteLines(lines, kPath, "Title"), CPdfWriter::kWritten);
    // 62.5 + 18k stays within 802 up to k = 41: 42 rows on page 1, the title first.
    ExpectDrawn({kit.texts[41], kit.texts[42], kit.texts[43], kit.texts[44], kit.texts[45]},
                {{"Row", 1, 12, 27, 782.5},
                 {"Row", 1, 12, 27, 800.5},
                 {"Title", 2, 12, 27, 40},
                 {"Row", 2, 9, 27, 62.5},
                 {"Row", 2, 9, 27, 76}});
    // With no separator, even the later page's rule stays solid.
    EXPECT_FALSE(kit.lines.back().dashed);
}

// ---- what is drawn of a line

TEST(PdfWriterLines, LongRowsAreDrawnWholeAndFitted) {
    RecordingPdfKit kit;
    // 298 characters plus CR LF make 300 columns. The ending comes out as two blanks, and nothing
    // of the row is cut.
    const std::string longRow = Row(298) + "\r\n";
    ASSERT_EQ(CPdfWriter(kit).WriteLines({"Report", "==========", longRow}, kPath, Row(300, 't')),
              CPdfWriter::kWritten);
    // Three texts are drawn: the title, "Report" and the row. The separator adds none.
    ASSERT_EQ(kit.texts.size(), 3u);
    EXPECT_EQ(kit.texts[0].text, std::u16string(255, u't')); // the title is cut at 255
    EXPECT_EQ(kit.texts[2].text, std::u16string(298, u'x') + u"  ");
    EXPECT_DOUBLE_EQ(kit.texts[2].size, 3.08); // 300 columns of 0.6 in 555 points
}

TEST(PdfWriterLines, TitleKeepsItsSlashesAndSlovakLetters) {
    RecordingPdfKit kit;
    const QString title = QStringLiteral(" Jana Nováková: 2024/05/17 13:45:09 ");
    // WritePdf draws the title exactly as given, keeping its outer blanks, the '/' and ':' and the
    // accented letters.
    ASSERT_EQ(WritePdf(kit, kPath, {"Report"}, title), CPdfWriter::kWritten);
    EXPECT_EQ(kit.texts.at(0).text, title.toStdU16String());
}

struct CodeCase {
    const char* name;
    unsigned char byte;
    char16_t character;
};

class PdfCodeTable : public ::testing::TestWithParam<CodeCase> {};

// Each case gives ToWide a one-byte string and expects exactly one UTF-16 character back. The byte
// values and characters are compared exactly as listed.
TEST_P(PdfCodeTable, ByteIsDrawnAs) {
    RecordingPdfKit kit;
    const CPdfWriter writer(kit);
    EXPECT_EQ(writer.ToWide(std::string(1, static_cast<char>(GetParam().byte))),
              std::u16string(1, GetParam().character));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, PdfCodeTable,
    ::testing::Values(CodeCase{"Zero", 0x00, u' '}, CodeCase{"Tab", 0x09, u' '},
                      CodeCase{"CarriageReturn", 0x0D, u' '}, CodeCase{"LineFeed", 0x0A, u' '},
                      CodeCase{"UnitSeparator", 0x1F, u' '}, CodeCase{"Delete", 0x7F, u' '},
                      CodeCase{"Undefined81", 0x81, u' '}, CodeCase{"Undefined83", 0x83, u' '},
                      CodeCase{"Undefined88", 0x88, u' '}, CodeCase{"Undefined90", 0x90, u' '},
                      CodeCase{"Undefined98", 0x98, u' '}, CodeCase{"NoBreakSpace", 0xA0, u' '},
                      CodeCase{"SoftHyphenAsEnDash", 0xAD, u'\u2013'}, CodeCase{"DotAbove", 0xFF, u' '},
                      CodeCase{"Caron", 0xA1, u'\u02C7'}, CodeCase{"Breve", 0xA2, u'\u02D8'},
                      CodeCase{"Euro", 0x80, u'\u20AC'}, CodeCase{"SCaron", 0x8A, u'\u0160'},
                      CodeCase{"sCaron", 0x9A, u'\u0161'}, CodeCase{"LineEndMark", 0xB6, u'\u00B6'},
                      CodeCase{"LeadingTabMark", 0xBB, u'\u00BB'}, CodeCase{"MissingMark", 0xAC, u'\u00AC'},
                      CodeCase{"ExtraMark", 0xF7, u'\u00F7'}, CodeCase{"ExtraBlankMark", 0x85, u'\u2026'},
                      CodeCase{"aAcute", 0xE1, u'\u00E1'}, CodeCase{"Blank", 0x20, u' '},
                      CodeCase{"LetterA", 0x41, u'A'}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- failures

TEST(PdfWriterFailures, NoLinesAsksTheKitNothing) {
    // Empty input returns kNothingToWrite before a document is created.
    RecordingPdfKit kit;
    EXPECT_EQ(CPdfWriter(kit).WriteLines({}, kPath, "Title"), CPdfWriter::kNothingToWrite);
    EXPECT_TRUE(kit.calls.isEmpty());
}

TEST(PdfWriterFailures, NoFixedPitchFaceGivesMinusTwoAndSavesNothing) {
    RecordingPdfKit kit;
    kit.fixedPitchFaces.clear();
    EXPECT_EQ(CPdfWriter(kit).WriteLines({"Row"}, kPath, "Title"), CPdfWriter::kNoFont);
    // The whole call list is compared, so its order is part of the contract. The writer creates
    // the document, sets an A4 page in points, tries Courier New and then Fixedsys, and releases
    // the document without drawing anything.
    EXPECT_EQ(kit.calls,
              QStringList({"create", "page size 595 842", "font Courier New", "font Fixedsys", "release"}));
    EXPECT_TRUE(kit.texts.empty());
}

// A kit offering only Fixedsys still writes, so either face in the list is enough.
TEST(PdfWriterFailures, FixedsysServesWhenCourierNewIsMissing) {
    RecordingPdfKit kit;
    kit.fixedPitchFaces = {QStringLiteral("Fixedsys")};
    EXPECT_EQ(CPdfWriter(kit).WriteLines({"Row"}, kPath, "Title"), CPdfWriter::kWritten);
}

TEST(PdfWriterFailures, AFailedSaveIsReportedAndTheDocumentReleased) {
    RecordingPdfKit kit;
    kit.saveSucceeds = false;
    EXPECT_EQ(CPdfWriter(kit).WriteLines({"Row"}, kPath, "Title"), CPdfWriter::kSaveFailed);
    // The document is released even after the save fails; mid keeps only the last two calls.
    EXPECT_EQ(kit.calls.mid(kit.calls.size() - 2), QStringList({"save " + kPath, "release"}));
}

// A path of more than 300 characters reaches the save call whole, not shortened.
TEST(PdfWriterFailures, LongPathsAreSaved) {
    RecordingPdfKit kit;
    const QString path = QStringLiteral("/") + QString(300, u'd') + QStringLiteral("/result.pdf");
    EXPECT_EQ(CPdfWriter(kit).WriteLines({"Row"}, path, "Title"), CPdfWriter::kWritten);
    EXPECT_TRUE(kit.calls.contains("save " + path));
}

} // namespace
} // namespace zapis
