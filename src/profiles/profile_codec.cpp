/*
 * Converts a student profile to and from its little-endian file record. ByteWriter appends bytes,
 * and ByteReader reads them with a failure that sticks once a read runs past the end, so
 * DecodeProfile reads every field in turn and checks once at the end. The write and read helpers
 * must visit the fields in the same order; EncodeProfile always writes a one-byte face name
 * length, while ReadStringPrefix also accepts the wider and UTF-16 prefixes.
 */
#include "profiles/profile_codec.h"

#include "evaluation/cp1250.h"

#include <bit>
#include <limits>
#include <string>

namespace zapis {
namespace {

// 91 reserved words, 364 bytes, lying between the values that end at byte 96 and the font record
// at byte 460.
constexpr std::size_t kReservedValues = 41 + 50;
// A first prefix byte of 0xFF announces a longer prefix.
constexpr std::uint8_t kLongerLength8 = 0xFF;
constexpr std::uint16_t kUnicodeMark = 0xFFFE;
constexpr std::uint16_t kLongerLength16 = 0xFFFF;
constexpr std::uint32_t kLongerLength32 = 0xFFFFFFFF;

class ByteWriter {
  public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
    void U32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    // The float's bits go out unchanged, so a NaN or a negative zero reads back the same.
    void F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Reads little-endian values; once a read does not fit, every later read fails
// too and `Offset` stays where the first one failed.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool Failed() const { return failed_; }
    std::size_t Offset() const { return at_; }
    std::size_t Remaining() const { return bytes_.size() - at_; }

    // Builds the value lowest byte first: 34 12 with width 2 gives 0x1234. A read that does not
    // fit returns 0 and leaves the position where it was.
    std::uint64_t Unsigned(std::size_t width) {
        if (!Fits(width)) {
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            value |= std::uint64_t{bytes_[at_ + i]} << (8 * i);
        }
        at_ += width;
        return value;
    }
    std::uint8_t U8() { return static_cast<std::uint8_t>(Unsigned(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Unsigned(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Unsigned(4)); }
    std::uint64_t U64() { return Unsigned(8); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }

    void Skip(std::size_t count) {
        if (Fits(count)) {
            at_ += count;
        }
    }
    std::span<const std::uint8_t> Take(std::size_t count) {
        if (!Fits(count)) {
            return {};
        }
        const auto taken = bytes_.subspan(at_, count);
        at_ += count;
        return taken;
    }
    // Marks the reader failed when a count asks for more than is left.
    bool Fits(std::uint64_t count) {
        if (!failed_ && count > Remaining()) {
            failed_ = true;
        }
        return !failed_;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

// Field order here is the file's order and must stay the same as in ReadValues.
void WriteValues(ByteWriter& out, const StudentProfile& p) {
    for (const std::int32_t value : {p.profileHead, p.lineLengthMode, p.maxLineChars, p.leftMargin,
                                     p.rightMargin, p.evaluationOn, p.evalType}) {
        out.I32(value);
    }
    for (const float limit : p.errorLimits) {
        out.F32(limit);
    }
    for (const std::int32_t limit : p.speedLimits) {
        out.I32(limit);
    }
    for (const std::int32_t value : {p.look, p.showHeader, p.etalonSync, p.signature, p.showUntyped,
                                     p.showProgress, p.showTextsPane, p.showEtalonPane, p.showArchivePane}) {
        out.I32(value);
    }
}

// After a failure the remaining fields are read as 0; DecodeProfile then discards the whole
// profile.
void ReadValues(ByteReader& in, StudentProfile& p) {
    for (std::int32_t* value : {&p.profileHead, &p.lineLengthMode, &p.maxLineChars, &p.leftMargin,
                                &p.rightMargin, &p.evaluationOn, &p.evalType}) {
        *value = in.I32();
    }
    for (float& limit : p.errorLimits) {
        limit = in.F32();
    }
    for (std::int32_t& limit : p.speedLimits) {
        limit = in.I32();
    }
    for (std::int32_t* value : {&p.look, &p.showHeader, &p.etalonSync, &p.signature, &p.showUntyped,
                                &p.showProgress, &p.showTextsPane, &p.showEtalonPane, &p.showArchivePane}) {
        *value = in.I32();
    }
}

// Five 4-byte ints and eight single bytes: the 28 bytes from offset 460.
void WriteFontNumbers(ByteWriter& out, const LogFont& f) {
    for (const std::int32_t value : {f.height, f.width, f.escapement, f.orientation, f.weight}) {
        out.I32(value);
    }
    for (const std::uint8_t value : {f.italic, f.underline, f.strikeOut, f.charSet, f.outPrecision,
                                     f.clipPrecision, f.quality, f.pitchAndFamily}) {
        out.U8(value);
    }
}

void ReadFontNumbers(ByteReader& in, LogFont& f) {
    for (std::int32_t* value : {&f.height, &f.width, &f.escapement, &f.orientation, &f.weight}) {
        *value = in.I32();
    }
    for (std::uint8_t* value : {&f.italic, &f.underline, &f.strikeOut, &f.charSet, &f.outPrecision,
                                &f.clipPrecision, &f.quality, &f.pitchAndFamily}) {
        *value = in.U8();
    }
}

// The face name as the font record keeps it: up to a zero byte, at most 31 bytes.
std::string FaceNameField(std::string name) {
    name = name.substr(0, name.find('\0'));
    if (name.size() > kMaxFaceNameBytes) {
        name.resize(kMaxFaceNameBytes);
    }
    return name;
}

struct StringPrefix {
    std::uint64_t length = 0;
    bool utf16 = false;
};

// The length after the first byte of the prefix: 16, 32 or 64 bits, each wider
// one announced by the narrower one's all-ones value.
std::uint64_t WideLength(ByteReader& in, std::uint16_t length16) {
    // Example: 0xFFFF followed by 00 01 00 00 gives a 32-bit length of 256.
    if (length16 < kLongerLength16) {
        return length16;
    }
    const std::uint32_t length32 = in.U32();
    if (length32 < kLongerLength32) {
        return length32;
    }
    return in.U64();
}

// 03 gives 3 single bytes; FF FE FF 05 gives the UTF-16 mark and then 5 code units, 10 bytes.
// Reads past the end yield 0, so a cut-off prefix gives length 0 and the caller checks Failed.
StringPrefix ReadStringPrefix(ByteReader& in) {
    StringPrefix prefix;
    std::uint8_t length8 = in.U8();
    if (length8 < kLongerLength8) {
        prefix.length = length8;
        return prefix;
    }
    std::uint16_t length16 = in.U16();
    if (length16 == kUnicodeMark) {
        prefix.utf16 = true;
        length8 = in.U8();
        if (length8 < kLongerLength8) {
            prefix.length = length8;
            return prefix;
        }
        // The mark is looked for only once: after a second 0xFF, a 16-bit 0xFFFE is an ordinary
        // length of 65534.
        length16 = in.U16();
    }
    prefix.length = WideLength(in, length16);
    return prefix;
}

// UTF-16 code units as Windows-1250 bytes; a lone surrogate or a character the
// code page lacks becomes '?'.
std::string Utf16ToCp1250(std::span<const std::uint8_t> units) {
    std::string text;
    const std::size_t count = units.size() / 2;
    auto unit = [&](std::size_t i) { return static_cast<char16_t>(units[2 * i] | (units[2 * i + 1] << 8)); };
    for (std::size_t i = 0; i < count; ++i) {
        char32_t codePoint = unit(i);
        const bool high = codePoint >= 0xD800 && codePoint <= 0xDBFF;
        // A high surrogate followed by a low one forms one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. Any other surrogate goes to the lookup on its own.
        if (high && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        }
        const std::optional<unsigned char> byte = UnicodeToCp1250(codePoint);
        text.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    return text;
}

std::string ReadFaceName(ByteReader& in) {
    const StringPrefix prefix = ReadStringPrefix(in);
    const std::size_t unitSize = prefix.utf16 ? 2 : 1;
    // Dividing what is left instead of multiplying the length keeps a huge 64-bit length from
    // wrapping; with 9 bytes left, a UTF-16 length of 5 (10 bytes) is refused.
    if (in.Failed() || prefix.length > in.Remaining() / unitSize) {
        // The reader now fails with its offset just after the prefix, which DecodeProfile reports.
        in.Fits(std::numeric_limits<std::uint64_t>::max()); // asks for more than is left
        return {};
    }
    // The check above keeps the product within what is left, so the cast and Take cannot fail.
    const auto characters = in.Take(static_cast<std::size_t>(prefix.length) * unitSize);
    if (prefix.utf16) {
        return FaceNameField(Utf16ToCp1250(characters));
    }
    return FaceNameField(std::string(characters.begin(), characters.end()));
}

} // namespace

std::vector<std::uint8_t> EncodeProfile(const StudentProfile& profile) {
    ByteWriter out;
    WriteValues(out, profile);
    for (std::size_t i = 0; i < kReservedValues; ++i) {
        out.U32(0);
    }
    WriteFontNumbers(out, profile.font);
    // The face is cut before its length byte is written, so the prefix counts exactly the bytes
    // that follow.
    const std::string face = FaceNameField(profile.font.faceName);
    out.U8(static_cast<std::uint8_t>(face.size()));
    for (const char c : face) {
        out.U8(static_cast<std::uint8_t>(c));
    }
    return out.Take();
}

ProfileDecodeResult DecodeProfile(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    StudentProfile profile;
    ReadValues(in, profile);
    // Skip passes 364 bytes without looking at them; a file that ends inside them fails here.
    in.Skip(kReservedValues * 4);
    ReadFontNumbers(in, profile.font);
    profile.font.faceName = ReadFaceName(in);

    ProfileDecodeResult result;
    // On success this is the record's length, 488 plus the face name's prefix and bytes; on
    // failure it is where the first failed read began.
    result.offset = in.Offset();
    // Failure sticks, so one check covers every read above.
    if (in.Failed()) {
        result.error = ProfileDecodeError::EndOfFile;
    } else {
        result.profile = std::move(profile);
    }
    return result;
}

} // namespace zapis
