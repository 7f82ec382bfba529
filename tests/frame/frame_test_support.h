#pragma once
// Shared by the frame's Qt tests: settings kept in a temporary folder, and a
// frame made with a plain editor in place of the typing view.

#include <QPlainTextEdit>

#include <memory>

#include "frame/main_frame.h"
#include "support/isolated_settings.h"

namespace zapis::testing {

inline TypingViewParts PlainEditor(CMainFrame& frame) {
    return {new QPlainTextEdit(&frame), nullptr};
}

inline std::unique_ptr<CMainFrame> MakeFrame() {
    auto frame = std::make_unique<CMainFrame>();
    if (!frame->LoadFrame(&PlainEditor)) {
        return nullptr;
    }
    return frame;
}

} // namespace zapis::testing
