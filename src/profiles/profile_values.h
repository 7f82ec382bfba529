#pragma once
// The values a profile file may carry: whatever was read is brought into the
// ranges the program works with before it is used.

#include "profiles/student_profile.h"

namespace zapis {

// Margins 0 to 20, characters per line as the ribbon's edit may hold them
// (any int but the lowest, which becomes the next one), error unit 0 to 2, every
// switch 0 or 1 (any other value counts as on), the font height within the
// sizes the font controls offer at `dpi` (8 to 20 points, the start-up height
// always allowed; 0 becomes the start-up height), weight 0 to 1000, error
// limits 0 to 1000 (a limit that is not a finite number takes its default),
// speeds 100 to 999. The rest stays as read.
void ClampProfileValues(StudentProfile& profile, int dpi);

} // namespace zapis
