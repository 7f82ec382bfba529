#pragma once
// StudentProfile: one student's working environment as a profile file (.rpf)
// holds it: the result-line format, the evaluation options, the grade limits,
// the look, the display and pane switches and the editor font. The view and
// the frame own the live settings; this record only carries them to and from
// the file.

#include "platform/log_font.h"

#include <array>
#include <cstdint>

namespace zapis {

struct StudentProfile {
    std::int32_t profileHead = 32;   // stored and restored, used by nothing else
    std::int32_t lineLengthMode = 0; // 0 by window and font, 1 by character count
    std::int32_t maxLineChars = 52;  // characters per result line
    std::int32_t leftMargin = 2;     // characters
    std::int32_t rightMargin = 0;    // characters
    std::int32_t evaluationOn = 1;   // switch
    std::int32_t evalType = 0;       // EvalType: 0 character, 1 six-stroke group, 2 word
    // Error-rate limits of grades 1 to 4 in hundredths of a per cent.
    std::array<float, 4> errorLimits{15.0f, 30.0f, 50.0f, 80.0f};
    // Net-speed limits of grades 1 to 4 in strokes per minute.
    std::array<std::int32_t, 4> speedLimits{160, 150, 135, 120};
    std::int32_t look = 32986;   // visual-style command id
    std::int32_t showHeader = 0; // switches of the view ...
    std::int32_t etalonSync = 1;
    std::int32_t signature = 1;
    std::int32_t showUntyped = 0;
    std::int32_t showProgress = 1; // ... and of the main frame
    std::int32_t showTextsPane = 1;
    std::int32_t showEtalonPane = 1;
    std::int32_t showArchivePane = 0;
    LogFont font = DefaultEditorFont();

    bool operator==(const StudentProfile&) const = default;
};

// A face name holds at most this many bytes (the record's 32-byte field with
// its terminating zero).
inline constexpr std::size_t kMaxFaceNameBytes = 31;

} // namespace zapis
