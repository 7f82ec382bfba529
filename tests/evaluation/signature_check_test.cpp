// The archive's signature check: which texts pass, and the exact bytes shown
// for a text without the line and for a line that does not match.
#include "evaluation/signature_check.h"
#include "evaluation/signature_line.h"
#include "support/readable_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zapis {
namespace {

using testing::Bytes;
using testing::Readable;

// A small sample text with CRLF line ends and accented letters, run through Bytes so the check
// sees single-byte text.
const std::string kText = Bytes("Etalón: Diktát\r\n==========\r\n1(1)    Dnes je pekný deň.¶  28\r\n");

// AppendSignatureLine adds the signature line with margin blanks before it. The cases show that
// both 0 and 2 blanks pass the check.
std::string Signed(std::string text, int margin) {
    AppendSignatureLine(text, margin);
    return text;
}

// kUnsigned carries its own two leading blanks. kInvalid has none, so the cases put CRLF and two
// blanks before it.
const std::string kUnsigned = Bytes("  Podpis: Nemá podpis alebo je podpis prepísaný!");
const std::string kInvalid = Bytes("Podpis: Neplatný podpis - text bol upravený!");

// The input and the expected display are built by functions, each time a case runs.
struct CheckCase {
    const char* name;
    std::function<std::string()> text;
    SignatureStatus status;
    std::function<std::string()> shown;
};

class SignatureCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SignatureCheckTest, StatusAndShownBytes) {
    // CheckSignature returns both a status and the text to show.
    const SignatureCheck check = CheckSignature(GetParam().text());
    EXPECT_EQ(check.status, GetParam().status);
    EXPECT_EQ(Readable(check.shownText), Readable(GetParam().shown()));
}

std::string Signed2() {
    return Signed(kText, 2);
}

// Flipping the lowest bit changes one byte but keeps the length. The position must be inside the
// text.
std::string WithByteChanged(std::string text, std::size_t position) {
    text[position] = static_cast<char>(text[position] ^ 0x01);
    return text;
}

// The 40 KB text: rows of Slovak letters, the markers and blanks.
std::string LongText() {
    std::string text;
    while (text.size() < 40 * 1024) {
        text += Bytes("  1(1)    Večer budeme čítať knihy a piť čaj.¶ ¬ ÷ … »  123\r\n");
    }
    return text;
}

// A valid text is shown unchanged. An invalid one shows the text above its last CRLF, then CRLF,
// two blanks and kInvalid. A missing one shows the whole input, then CRLF and kUnsigned. The cases
// show which is which: a last line starting with blanks and "Podpis: " is invalid if the rest is
// wrong, even when only a blank is added after it. "Podpis:" without its blank, or with a tab in
// front, counts as missing. A text with no CRLF at all is one last line with nothing above it.
INSTANTIATE_TEST_SUITE_P(
    Texts, SignatureCheckTest,
    ::testing::Values(
        CheckCase{"MarginTwoValid", Signed2, SignatureStatus::valid, Signed2},
        CheckCase{"MarginZeroValid", [] { return Signed(kText, 0); }, SignatureStatus::valid,
                  [] { return Signed(kText, 0); }},
        CheckCase{"KnownDigestMarginZero",
                  [] { return std::string("abc\r\nPodpis: c13b6afecf97ea6b38d21a8f5167fa1e"); },
                  SignatureStatus::valid,
                  [] { return std::string("abc\r\nPodpis: c13b6afecf97ea6b38d21a8f5167fa1e"); }},
        CheckCase{"KnownDigestMarginTwo",
                  [] { return std::string("Text\r\n  Podpis: fe862e19ca4de90717bf1f690c87c653"); },
                  SignatureStatus::valid,
                  [] { return std::string("Text\r\n  Podpis: fe862e19ca4de90717bf1f690c87c653"); }},
        CheckCase{"LongTextValid", [] { return Signed(LongText(), 2); }, SignatureStatus::valid,
                  [] { return Signed(LongText(), 2); }},
        CheckCase{
            "OnlyTheLineOfNothing", [] { return std::string("Podpis: d41d8cd98f00b204e9800998ecf8427e"); },
            SignatureStatus::valid, [] { return std::string("Podpis: d41d8cd98f00b204e9800998ecf8427e"); }},
        CheckCase{"BlankAfterTheLine", [] { return Signed2() + " "; }, SignatureStatus::invalid,
                  [] { return kText + "\r\n  " + kInvalid; }},
        CheckCase{"LineBreakAfterTheLine", [] { return Signed2() + "\r\n"; }, SignatureStatus::missing,
                  [] { return Signed2() + "\r\n\r\n" + kUnsigned; }},
        CheckCase{"DigitChanged", [] { return WithByteChanged(Signed2(), Signed2().size() - 5); },
                  SignatureStatus::invalid, [] { return kText + "\r\n  " + kInvalid; }},
        CheckCase{"DigitsInCapitals",
                  [] {
                      // Uppercases the letters a to f only in the last 32 bytes, that is, after
                      // the blank that ends the prefix. The check must tell digit case apart.
                      std::string text = Signed2();
                      for (char& c : text) {
                          // Comparing addresses works because the characters of a std::string are
                          // contiguous. c - 32 is the ASCII step from a lowercase to an uppercase
                          // letter.
                          c = (c >= 'a' && c <= 'f' && &c > &text[text.size() - 33])
                                  ? static_cast<char>(c - 32)
                                  : c;
                      }
                      return text;
                  },
                  SignatureStatus::invalid, [] { return kText + "\r\n  " + kInvalid; }},
        CheckCase{"TextAboveChanged", [] { return WithByteChanged(Signed2(), 3); }, SignatureStatus::invalid,
                  [] { return WithByteChanged(kText, 3) + "\r\n  " + kInvalid; }},
        CheckCase{"PrefixOnly", [] { return kText + "\r\n  Podpis: "; }, SignatureStatus::invalid,
                  [] { return kText + "\r\n  " + kInvalid; }},
        CheckCase{"PrefixCutShort", [] { return kText + "\r\n  Podpis:"; }, SignatureStatus::missing,
                  [] { return kText + "\r\n  Podpis:\r\n" + kUnsigned; }},
        CheckCase{"TabBeforeTheLine", [] { return kText + "\r\n\tPodpis: x"; }, SignatureStatus::missing,
                  [] { return kText + "\r\n\tPodpis: x\r\n" + kUnsigned; }},
        CheckCase{"NoLine", [] { return kText + "Koniec"; }, SignatureStatus::missing,
                  [] { return kText + "Koniec\r\n" + kUnsigned; }},
        CheckCase{"EmptyFile", [] { return std::string(); }, SignatureStatus::missing,
                  [] { return "\r\n" + kUnsigned; }},
        CheckCase{"OnlyBlanks", [] { return std::string("   "); }, SignatureStatus::missing,
                  [] { return "   \r\n" + kUnsigned; }},
        // A lone line feed breaks no line: the signature line is not the last line.
        CheckCase{"LoneLineFeedBeforeTheLine",
                  [] { return std::string("abc\nPodpis: c13b6afecf97ea6b38d21a8f5167fa1e"); },
                  SignatureStatus::missing,
                  [] { return "abc\nPodpis: c13b6afecf97ea6b38d21a8f5167fa1e\r\n" + kUnsigned; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zapis
