#include "platform/log_font.h"

namespace zapis {

LogFont DefaultEditorFont() {
    LogFont font;
    font.height = 20;
    font.faceName = "Courier New";
    font.charSet = kCentralEuropeanCharSet;
    font.outPrecision = 4; // TrueType preferred
    font.clipPrecision = 0;
    font.quality = 2;           // proof quality
    font.pitchAndFamily = 0x31; // fixed pitch, modern family
    font.weight = kFontWeightBold;
    return font;
}

} // namespace zapis
