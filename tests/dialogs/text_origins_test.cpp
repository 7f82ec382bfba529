// Where each character of a field's text came from, through one edit: the
// characters kept keep their origins, the inserted ones get the edit's.

#include "dialogs/text_origins.h"

#include <QString>
#include <gtest/gtest.h>

#include <string>

namespace {

using zapis::CharOrigin;
using zapis::FieldOrigin;
using zapis::TextOrigins;

// Origins written one letter per character: t typed in run 1, u typed in
// run 2, o own text, f from elsewhere, n typed while no writing time ran.
TextOrigins Origins(const char* letters) {
    TextOrigins origins;
    for (const char* letter = letters; *letter; ++letter) {
        switch (*letter) {
        case 't':
            origins.push_back({FieldOrigin::typed, 1});
            break;
        case 'u':
            origins.push_back({FieldOrigin::typed, 2});
            break;
        case 'o':
            origins.push_back({FieldOrigin::ownText, zapis::kNoWritingRun});
            break;
        case 'f':
            origins.push_back({FieldOrigin::foreignText, zapis::kNoWritingRun});
            break;
        default:
            origins.push_back({});
            break;
        }
    }
    return origins;
}

struct EditCase {
    const char* name;
    const char* before;
    const char* origins; // of `before`
    const char* after;
    char inserted; // the origin letter of what the edit inserted
    const char* expected;
};

class OriginsThroughAnEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(OriginsThroughAnEdit, KeepWhatIsKept) {
    const EditCase& c = GetParam();
    const char inserted[] = {c.inserted, 0};
    const QString before = QString::fromUtf8(c.before);
    const zapis::TextChange change = zapis::ChangeBetween(before, QString::fromUtf8(c.after));
    EXPECT_EQ(zapis::OriginsAfterEdit(before, Origins(c.origins), change, Origins(inserted).front()),
              Origins(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    TextOrigins, OriginsThroughAnEdit,
    ::testing::Values(EditCase{"typed_into_an_empty_field", "", "", "a", 't', "t"},
                      EditCase{"typed_at_the_end", "ab", "ff", "abc", 'u', "ffu"},
                      EditCase{"typed_in_the_middle", "ac", "ft", "abc", 'u', "fut"},
                      EditCase{"pasted_over_a_selection", "abcd", "tttt", "axyd", 'f', "tfft"},
                      EditCase{"pasted_over_everything", "abcd", "tttt", "xy", 'f', "ff"},
                      EditCase{"a_character_deleted", "abc", "tft", "ac", 'u', "tt"},
                      EditCase{"everything_deleted", "abc", "fff", "", 'u', ""},
                      // The same text again keeps its origins: nothing came in.
                      EditCase{"the_same_text", "abc", "fff", "abc", 't', "fff"},
                      EditCase{"a_repeated_letter", "aa", "tf", "aaa", 'o', "tfo"},
                      // A text nobody accounted for was typed while no time ran.
                      EditCase{"unknown_origins", "ab", "", "abc", 't', "nnt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextOrigins, OnePerCharacterAsTheBytesHaveThem) {
    const QString text = QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b");
    ASSERT_EQ(text.size(), 4);
    EXPECT_EQ(zapis::OriginsPerCharacter(text, Origins("tffu")), Origins("tfu"));
    EXPECT_EQ(zapis::OriginsPerCharacter(QStringLiteral("ab"), Origins("t")), Origins("tn"));
}

} // namespace
