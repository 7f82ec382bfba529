#pragma once
// A key as the windowing system delivers it: a press and a release to the
// window, which hands them to its focus widget through every event filter of
// the application, as a key from the X server arrives.

#include "platform/text_codec.h"

#include <QTest>
#include <QWindow>

#include <string>

namespace zapis::bench {

// The key of one Windows-1250 byte (CR: Enter).
inline void DeliverKey(QWindow* window, char byte) {
    const bool enter = byte == '\r';
    const Qt::Key code = enter ? Qt::Key_Return : Qt::Key_unknown;
    const QString text = enter ? QStringLiteral("\r") : FromWindows1250(std::string(1, byte));
    QTest::sendKeyEvent(QTest::Press, window, code, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, window, code, text, Qt::NoModifier);
}

} // namespace zapis::bench
