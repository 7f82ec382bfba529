#pragma once
// The per-student settings of the editor: what a student profile sets and
// keeps, plus the student's name and profile file. The exercise's command
// groups hold one; the line format, the display switches and the profile
// commands change it.

#include "evaluation/eval_type.h"

#include <QString>

namespace zapis {

struct ViewSettings {
    int profileHead = 0;    // stored and restored with a profile, used by nothing else
    int lineLengthMode = 0; // 0 by window and font, 1 by character count
    int maxLineChars = 0;   // characters per result line
    int leftMargin = 0;     // characters
    int rightMargin = 0;    // characters
    bool evaluationOn = false;
    EvalType evalType = etCharacter;
    int look = 0; // visual-style command id
    bool showHeader = false;
    bool etalonSync = false;
    bool signature = false;
    bool showUntyped = false;
    QString studentName;
    QString profilePath;
};

} // namespace zapis
