/*
 * Table-driven checks of FindConfigValue, the lookup of one quoted value by its key in the raw
 * bytes of a configuration file. Each ConfigRow holds the file bytes, the key and the expected
 * result. One parameterised test runs per row and is reported under the row's name.
 */
#include "settings/config_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zapis {
namespace {

struct ConfigRow {
    const char* name;
    std::string file;
    std::string key;
    // std::nullopt means the key must not yield a value, while an empty string means the value was
    // found but is empty.
    std::optional<std::string> value;
};

class ConfigFileTest : public ::testing::TestWithParam<ConfigRow> {};

TEST_P(ConfigFileTest, FindsTheValueOfItsKey) {
    const ConfigRow& row = GetParam();
    EXPECT_EQ(FindConfigValue(row.file, row.key), row.value);
}

std::string Repeat(char c, std::size_t count) {
    return std::string(count, c);
}

// The rows pin the scanner's rules. The key is compared on at most its first eight characters, and
// a mismatch skips the byte that broke it. A '!' before the opening quote disables the entry, and
// line ends are ordinary bytes. The first match wins, and a value stops at its closing quote, a
// zero byte, 198 bytes or the end of a 2000-byte window. For example, 1990 spaces and the
// eight-byte key put the quote at offset 1998, so only the 'a' at 1999 fits.
const ConfigRow kRows[] = {
    {"PlainEntry", "DIR_TEXT = \"/srv/texty\"\r\n", "DIR_TEXT", "/srv/texty"},
    {"SecondOfFourEntries",
     "DIR_PROFIL = \"/p\"\r\nDIR_ARCH = \"/a\"\r\nDIR_TEXT = \"/t\"\r\nDIR_EDIT = \"/e\"\r\n", "DIR_ARCH",
     "/a"},
    {"LastEntryWithoutLineEnd", "DIR_PROFIL = \"/p\"\r\nDIR_EDIT = \"/e\"", "DIR_EDIT", "/e"},
    {"LongKeyKnownByEightCharacters", "DIR_PROF = \"/p\"", "DIR_PROFIL", "/p"},
    {"LongerWordTakenForTheKey", "DIR_PROFILES_OLD = \"/p\"", "DIR_PROFIL", "/p"},
    {"FirstLetterTwiceIsNotTheKey", "DDIR_ARCH = \"/a\"", "DIR_ARCH", std::nullopt},
    {"BrokenMatchSkipsTheBreakingByte", "DIR_DIR_TEXT = \"/t\"", "DIR_TEXT", std::nullopt},
    {"BrokenMatchThenWholeKey", "DIR_X DIR_TEXT = \"/t\"", "DIR_TEXT", "/t"},
    {"KeyIsCaseSensitive", "dir_text = \"/t\"", "DIR_TEXT", std::nullopt},
    {"MissingKey", "DIR_ARCH = \"/a\"", "DIR_TEXT", std::nullopt},
    {"ExclamationMarkDisables", "DIR_TEXT ! \"/t\"", "DIR_TEXT", std::nullopt},
    {"ExclamationMarkRightAfterKey", "DIR_TEXT!=\"/t\"", "DIR_TEXT", std::nullopt},
    {"ExclamationMarkInsideValueIsKept", "DIR_TEXT = \"/t!\"", "DIR_TEXT", "/t!"},
    {"ExclamationMarkAfterValue", "DIR_TEXT = \"/t\" !", "DIR_TEXT", "/t"},
    {"NoQuoteAfterKey", "DIR_TEXT = /t\r\n", "DIR_TEXT", std::nullopt},
    {"LineEndsMeanNothing", "DIR_EDIT\r\n=\r\n\"/e\"", "DIR_EDIT", "/e"},
    {"EmptyValue", "DIR_TEXT = \"\"", "DIR_TEXT", ""},
    {"UnclosedValueRunsToTheEnd", "DIR_TEXT = \"/t\r\n", "DIR_TEXT", "/t\r\n"},
    {"FirstOfTwoEntries", "DIR_TEXT = \"/one\" DIR_TEXT = \"/two\"", "DIR_TEXT", "/one"},
    {"KeyInsideAnotherValueTakesTheNextQuote", "DIR_ARCH = \"DIR_TEXT\" DIR_TEXT = \"/t\"", "DIR_TEXT",
     " DIR_TEXT = "},
    {"ZeroByteEndsTheValue", std::string("DIR_TEXT = \"/t\0x\"", 17), "DIR_TEXT", "/t"},
    {"Windows1250BytesKept", "DIR_TEXT = \"/srv/\xE8\x9Es\"", "DIR_TEXT", "/srv/\xE8\x9Es"},
    {"ValueOf198BytesIsWhole", "DIR_TEXT = \"" + Repeat('v', 198) + "\"", "DIR_TEXT", Repeat('v', 198)},
    {"ValueOf199BytesIsCut", "DIR_TEXT = \"" + Repeat('v', 199) + "\"", "DIR_TEXT", Repeat('v', 198)},
    {"ValueOf300BytesIsCut", "DIR_TEXT = \"" + Repeat('v', 300) + "\"", "DIR_TEXT", Repeat('v', 198)},
    {"ValueEndsAtTheWindow", Repeat(' ', 1990) + "DIR_TEXT\"abcdefghij", "DIR_TEXT", "a"},
    {"QuoteJustBeyondTheWindow", Repeat(' ', 1992) + "DIR_TEXT\"/t\"", "DIR_TEXT", std::nullopt},
    {"KeyCutByTheWindow", Repeat(' ', 1995) + "DIR_TEXT = \"/t\"", "DIR_TEXT", std::nullopt},
    {"KeyEndingAtTheWindowEdge", Repeat(' ', 1992) + "DIR_TEXT", "DIR_TEXT", std::nullopt},
    {"EmptyFile", "", "DIR_TEXT", std::nullopt},
    {"EmptyKeyFindsNothing", "DIR_TEXT = \"/t\"", "", std::nullopt},
};

// Each row's name becomes the test name, so names must be unique and valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Rows, ConfigFileTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zapis
