#include "profiles/profile_values.h"

#include "platform/editor_font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zapis {
namespace {

constexpr std::int32_t kMaxMargin = 20;
// The ribbon's line-length edit keeps any whole number it reads, at most this
// far from zero either way; the evaluation bounds the effect of the value.
constexpr std::int32_t kLineCharsReach = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMaxEvalType = 2;
constexpr std::int32_t kMaxWeight = 1000;
constexpr float kMaxErrorLimit = 1000.0f;
constexpr std::int32_t kMinSpeed = 100;
constexpr std::int32_t kMaxSpeed = 999;

void AsSwitch(std::int32_t& value) {
    value = value != 0 ? 1 : 0;
}

// Keeps the sign (negative: character height, positive: cell height) and
// brings the size into the range of the ribbon's size items.
std::int32_t ClampFontHeight(std::int32_t height, int dpi) {
    const std::int32_t startHeight = DefaultEditorFont().height;
    if (height == 0) {
        return startHeight;
    }
    const std::int64_t smallest = std::llabs(FontHeightForPointSize(kFontSizeItems.front(), dpi));
    const std::int64_t largest = std::llabs(FontHeightForPointSize(kFontSizeItems.back(), dpi));
    const std::int64_t size = std::clamp<std::int64_t>(std::llabs(std::int64_t{height}),
                                                       std::min<std::int64_t>(smallest, startHeight),
                                                       std::max<std::int64_t>(largest, startHeight));
    return static_cast<std::int32_t>(height < 0 ? -size : size);
}

} // namespace

void ClampProfileValues(StudentProfile& p, int dpi) {
    const StudentProfile defaults;
    p.leftMargin = std::clamp(p.leftMargin, 0, kMaxMargin);
    p.rightMargin = std::clamp(p.rightMargin, 0, kMaxMargin);
    p.maxLineChars = std::max(p.maxLineChars, -kLineCharsReach);
    p.evalType = std::clamp(p.evalType, 0, kMaxEvalType);
    for (std::int32_t* value :
         {&p.lineLengthMode, &p.evaluationOn, &p.showHeader, &p.etalonSync, &p.signature, &p.showUntyped,
          &p.showProgress, &p.showTextsPane, &p.showEtalonPane, &p.showArchivePane}) {
        AsSwitch(*value);
    }
    for (std::size_t i = 0; i < p.errorLimits.size(); ++i) {
        float& limit = p.errorLimits[i];
        limit = std::isfinite(limit) ? std::clamp(limit, 0.0f, kMaxErrorLimit) : defaults.errorLimits[i];
    }
    for (std::int32_t& limit : p.speedLimits) {
        limit = std::clamp(limit, kMinSpeed, kMaxSpeed);
    }
    p.font.height = ClampFontHeight(p.font.height, dpi);
    p.font.weight = std::clamp(p.font.weight, 0, kMaxWeight);
}

} // namespace zapis
