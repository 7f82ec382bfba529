#pragma once
// The status bar's lock-key indicators ("CAP", "NUM", "SCRL"), shown only
// where the platform can tell the state of the lock keys.

class QStatusBar;

namespace zapis {

void AddLockKeyIndicators(QStatusBar* bar);

} // namespace zapis
