#pragma once
// Shared by the frame's Qt tests: settings kept in a temporary folder, and a
// frame made with a plain editor in place of the typing view.

#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include "frame/main_frame.h"

namespace zapis::testing {

// Points the user settings at a fresh temporary folder for its lifetime.
class IsolatedSettings {
public:
    IsolatedSettings() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
        QSettings().clear();
    }
    void Clear() { QSettings().clear(); }

private:
    QTemporaryDir dir_;
};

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
