/*
 * The tests give AssignKeyTips a level's requests, each a label with optional given keys, and
 * compare the returned tips in request order. Given keys are claimed first, and other elements
 * take a free letter of their label, then two-letter or letter-digit tips. A crowded level checks
 * that no tip is empty or starts another. KeyTipLetters is checked for reducing a label to
 * unaccented upper-case letters and digits.
 */
#include "ribbon/ribbon_key_tip_keys.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>

namespace zapis {
namespace {

struct KeyTipRow {
    const char* name;
    std::vector<KeyTipRequest> requests;
    QStringList expected;
};

class AssignKeyTipsTest : public ::testing::TestWithParam<KeyTipRow> {};

// The result is copied into a QStringList so that the rows compare joined strings, which prints
// both lists in full on a mismatch.
QStringList Assigned(const std::vector<KeyTipRequest>& requests) {
    QStringList tips;
    for (const QString& keys : AssignKeyTips(requests)) {
        tips << keys;
    }
    return tips;
}

TEST_P(AssignKeyTipsTest, GivesEachElementItsKeys) {
    const KeyTipRow& row = GetParam();
    EXPECT_EQ(Assigned(row.requests).join(u','), row.expected.join(u','));
}

const KeyTipRow kRows[] = {
    {"FirstLetters", {{"Nový", {}}, {"Otvoriť", {}}, {"Uložiť", {}}}, {"N", "O", "U"}},
    {"FirstFreeLetterOfTheLabel", {{"Uložiť", {}}, {"Uložiť ako", {}}, {"Otvoriť", {}}}, {"U", "L", "O"}},
    {"AccentedLettersCountAsTheirBase", {{"Štýl", {}}, {"Ďalej", {}}, {"Žiak", {}}}, {"S", "D", "Z"}},
    {"SpacesAndPunctuationAreNoKeys", {{" (1) a", {}}, {"- b", {}}}, {"1", "B"}},
    {"GivenKeysComeFirst", {{"Bezpečnosť", {}}, {"", "b"}, {"Iné", "I"}}, {"E", "B", "I"}},
    {"GivenKeysAreNoOnesStart", {{"Font", {}}, {"", "FF"}}, {"O", "FF"}},
    {"LettersRunOutIntoTwoLetters",
     {{"Áno", {}}, {"Áno", {}}, {"Áno", {}}, {"Áno", {}}},
     {"AN", "N", "O", "AO"}},
    {"TwoLettersAfterTheLabelsLetters", {{"Ab", {}}, {"Ab", {}}, {"Ab", {}}}, {"AB", "B", "A1"}},
    {"NoLettersAtAll", {{"", {}}, {"?", {}}}, {"A1", "A2"}},
    {"GivenSingleKeyIsKept", {{"Ab", {}}, {"X", "A"}, {"Ab", {}}, {"Ab", {}}}, {"B1", "A", "B2", "B3"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, AssignKeyTipsTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// However crowded a level is, no two elements share keys and no keys start
// another element's keys: a key typed always leads somewhere definite.
TEST(AssignKeyTips, CrowdedLevelStaysUnambiguous) {
    // Sixty elements sharing only two labels, every third one "Otvoriť" and the rest "Áno", use up
    // single letters and force longer tips.
    std::vector<KeyTipRequest> requests;
    for (int index = 0; index < 60; ++index) {
        requests.push_back({index % 3 == 0 ? QStringLiteral("Otvoriť") : QStringLiteral("Áno"), {}});
    }
    const std::vector<QString> tips = AssignKeyTips(requests);
    for (std::size_t one = 0; one < tips.size(); ++one) {
        ASSERT_FALSE(tips[one].isEmpty()) << one;
        for (std::size_t other = 0; other < tips.size(); ++other) {
            if (one != other) {
                // startsWith is also true for equal strings, so this one check covers both
                // duplicates and prefixes.
                EXPECT_FALSE(tips[other].startsWith(tips[one]))
                    << tips[one].toStdString() << " starts " << tips[other].toStdString();
            }
        }
    }
}

TEST(KeyTipLetters, KeepsLettersAndDigitsUpperCase) {
    // Accented letters map to their base letter, and spaces and the colon are dropped, while ß and
    // € leave nothing.
    EXPECT_EQ(KeyTipLetters(QStringLiteral("Dĺžka riadku: 52")), QStringLiteral("DLZKARIADKU52"));
    EXPECT_EQ(KeyTipLetters(QStringLiteral("ß€")), QString());
}

} // namespace
} // namespace zapis
