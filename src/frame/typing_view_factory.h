#pragma once
// The one place that makes the frame's central widget: the typing view.

#include "frame/main_frame.h"

namespace zapis {

// Makes the typing view for `frame` (parented to it).
TypingViewParts CreateTypingView(CMainFrame& frame);

} // namespace zapis
