#pragma once
// The profile file's bytes, little-endian, in this order and with no header:
//   0   24 values: 7 ints, 4 floats (the error limits, bytes 28 to 43), 13 ints
//   96  91 reserved 32-bit values, written as 0 and skipped on reading
//   460 the first 28 bytes of the font record (five ints, eight bytes)
//   488 the face name as a length-prefixed string in Windows-1250
// The face name's length is one byte n (0 to 254) when written. A reader also
// takes the longer prefixes: 0xFF and a 16-bit length below 0xFFFF; 0xFF 0xFFFF
// and a 32-bit length; 0xFF 0xFFFF 0xFFFFFFFF and a 64-bit length; and, in front
// of any of these, 0xFF 0xFFFE, which makes the characters UTF-16. Bytes after
// the face name are not part of the record: a profile is rewritten from its
// start and its file is never shortened.

#include "profiles/student_profile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zapis {

// The bytes of the whole record; the face name is cut to its first 31 bytes,
// and at a zero byte.
std::vector<std::uint8_t> EncodeProfile(const StudentProfile& profile);

enum class ProfileDecodeError {
    None,
    // The bytes end before the record does, or a length asks for more than is
    // left: the caller reports "Attempted to access <path> past its end.".
    EndOfFile,
};

struct ProfileDecodeResult {
    std::optional<StudentProfile> profile; // only when the record is whole
    ProfileDecodeError error = ProfileDecodeError::None;
    // Bytes the record took, or the offset of the value that did not fit.
    std::size_t offset = 0;

    bool IsWhole() const { return profile.has_value(); }
};

// The record at the start of `bytes`, values exactly as stored (see
// ClampProfileValues). A UTF-16 face name is converted to Windows-1250
// ('?' for what the code page lacks); every face name is cut at a zero byte
// and to 31 bytes.
ProfileDecodeResult DecodeProfile(std::span<const std::uint8_t> bytes);

} // namespace zapis
