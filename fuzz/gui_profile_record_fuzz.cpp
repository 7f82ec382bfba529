// The profile record reader over any bytes: it never reads outside them, and
// a record it reads whole is written back and read again to the same values.

#include "profiles/profile_codec.h"
#include "profiles/profile_values.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

bool SameBits(const zapis::StudentProfile& a, const zapis::StudentProfile& b) {
    // A NaN limit is never equal to itself; compare the limits' bits instead.
    zapis::StudentProfile left = a;
    zapis::StudentProfile right = b;
    for (std::size_t i = 0; i < left.errorLimits.size(); ++i) {
        if (std::bit_cast<std::uint32_t>(left.errorLimits[i]) !=
            std::bit_cast<std::uint32_t>(right.errorLimits[i])) {
            return false;
        }
        left.errorLimits[i] = right.errorLimits[i] = 0.0f;
    }
    return left == right;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto first = zapis::DecodeProfile(std::span(data, size));
    if (!first.IsWhole()) {
        if (first.profile || first.offset > size) {
            std::abort();
        }
        return 0;
    }
    if (first.offset > size || first.profile->font.faceName.size() > zapis::kMaxFaceNameBytes) {
        std::abort();
    }
    const auto encoded = zapis::EncodeProfile(*first.profile);
    const auto second = zapis::DecodeProfile(encoded);
    if (!second.IsWhole() || second.offset != encoded.size() || !SameBits(*first.profile, *second.profile) ||
        zapis::EncodeProfile(*second.profile) != encoded) {
        std::abort();
    }
    zapis::StudentProfile clamped = *first.profile;
    zapis::ClampProfileValues(clamped, 96);
    zapis::StudentProfile again = clamped;
    zapis::ClampProfileValues(again, 96);
    if (!(again == clamped)) {
        std::abort();
    }
    return 0;
}
