/*
 * Tests FormatWrongChars and FormatSlowestChars, each of which writes one of a CResultRecord's
 * three-slot character lists as a report line. A zero slot ends the list, and a blank is written
 * as 'medzera' and moved to the end. The move is stored back into the record's slots, so each row
 * gives the line for both lists and the slots afterwards.
 */
#include "evaluation/report_char_lines.h"

#include "support/readable_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zapis {
namespace {

using testing::Bytes;
using testing::Readable;
using Slots = std::array<unsigned char, 3>;

// The same slots feed both lists. movedSlots is what either function must leave in the slots it
// formatted.
struct CharListCase {
    const char* name;
    Slots slots;
    std::string wrongLine;   // FormatWrongChars
    std::string slowestLine; // FormatSlowestChars of the same bytes
    Slots movedSlots;        // the slots afterwards
};

class CharLines : public ::testing::TestWithParam<CharListCase> {};

TEST_P(CharLines, WrongChars) {
    CResultRecord record;
    record.wrongChars = GetParam().slots;
    EXPECT_EQ(Readable(FormatWrongChars(record)), Readable(GetParam().wrongLine));
    EXPECT_EQ(record.wrongChars, GetParam().movedSlots);
}

TEST_P(CharLines, SlowestChars) {
    CResultRecord record;
    record.slowestChars = GetParam().slots;
    EXPECT_EQ(Readable(FormatSlowestChars(record)), Readable(GetParam().slowestLine));
    EXPECT_EQ(record.slowestChars, GetParam().movedSlots);
}

constexpr unsigned char kAAcute = 0xE1; // á

// Rows trace the move: {' ', 'a', 'b'} becomes {'a', 'b', ' '}, with the blank passing both
// letters. A blank that is already last, or followed only by a zero slot, stays where it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharLines,
    ::testing::Values(
        // The two empty forms differ: two trailing blanks against none.
        CharListCase{"none", {0, 0, 0}, "Chybn\xE9 znaky:  ", "Najpomal\x9Aie znaky:", {0, 0, 0}},
        CharListCase{
            "one", {'a', 0, 0}, Bytes("Chybné znaky:  a"), Bytes("Najpomalšie znaky:  a"), {'a', 0, 0}},
        CharListCase{"one_blank",
                     {' ', 0, 0},
                     Bytes("Chybné znaky:  medzera"),
                     Bytes("Najpomalšie znaky:  medzera"),
                     {' ', 0, 0}},
        CharListCase{"two",
                     {'a', 'b', 0},
                     Bytes("Chybné znaky:  a b"),
                     Bytes("Najpomalšie znaky:  a b"),
                     {'a', 'b', 0}},
        CharListCase{"two_blank_second",
                     {'a', ' ', 0},
                     Bytes("Chybné znaky:  a medzera"),
                     Bytes("Najpomalšie znaky:  a medzera"),
                     {'a', ' ', 0}},
        CharListCase{"two_blank_first_moved",
                     {' ', 'a', 0},
                     Bytes("Chybné znaky:  a medzera"),
                     Bytes("Najpomalšie znaky:  a medzera"),
                     {'a', ' ', 0}},
        CharListCase{"three",
                     {'x', 'y', 'z'},
                     Bytes("Chybné znaky:  x y z"),
                     Bytes("Najpomalšie znaky:  x y z"),
                     {'x', 'y', 'z'}},
        CharListCase{"three_blank_last",
                     {'a', 'b', ' '},
                     Bytes("Chybné znaky:  a b medzera"),
                     Bytes("Najpomalšie znaky:  a b medzera"),
                     {'a', 'b', ' '}},
        CharListCase{"three_blank_first_moved_twice",
                     {' ', 'a', 'b'},
                     Bytes("Chybné znaky:  a b medzera"),
                     Bytes("Najpomalšie znaky:  a b medzera"),
                     {'a', 'b', ' '}},
        CharListCase{"three_blank_middle_moved",
                     {'a', ' ', 'b'},
                     Bytes("Chybné znaky:  a b medzera"),
                     Bytes("Najpomalšie znaky:  a b medzera"),
                     {'a', 'b', ' '}},
        // Letters above 0x7F are written as their own byte.
        CharListCase{"windows_1250_letter",
                     {kAAcute, 'e', 0},
                     Bytes("Chybné znaky:  á e"),
                     Bytes("Najpomalšie znaky:  á e"),
                     {kAAcute, 'e', 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Formatting the wrong list leaves slowestChars as it was, its leading blank included.
TEST(CharLines, EachListMovesOnlyItsOwnSlots) {
    CResultRecord record;
    record.wrongChars = {' ', 'a', 0};
    record.slowestChars = {' ', 'b', 0};
    FormatWrongChars(record);
    EXPECT_EQ(record.wrongChars, (Slots{'a', ' ', 0}));
    EXPECT_EQ(record.slowestChars, (Slots{' ', 'b', 0}));
}

} // namespace
} // namespace zapis
