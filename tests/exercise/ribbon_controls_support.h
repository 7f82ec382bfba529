#pragma once
// The typing view with its command groups and the ribbon's font and
// line-length controls, as the fake host gives them.

#include "platform/editor_font.h"
#include "resources/command_ids.h"
#include "view/typing_test_support.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QSpinBox>

namespace zapis::testing {

// A view with the ribbon's font and line-length controls.
struct FontFixture : ViewUnderTest {
    QComboBox sizes;
    QFontComboBox faces;
    QSpinBox lineLength;

    FontFixture() {
        for (const int size : kFontSizeItems) {
            sizes.addItem(QString::number(size));
        }
        sizes.setCurrentIndex(3);
        lineLength.setRange(40, 300);
        lineLength.setValue(52);
        host.ribbonControls = {
            {cmd::FontSize, &sizes}, {cmd::FontFace, &faces}, {cmd::LineLengthChars, &lineLength}};
    }
};

} // namespace zapis::testing
