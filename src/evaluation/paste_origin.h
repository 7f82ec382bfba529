#pragma once
// Where the text pasted into the typed text came from.

enum class PasteOrigin {
    nothing,     // nothing pasted
    ownText,     // only text the editor itself put on the clipboard
    foreignText, // text from elsewhere, at least once
};

// The origin after a paste from `pasted` (nothing: typed, which changes
// nothing): text from elsewhere once is so for good.
inline PasteOrigin WithPaste(PasteOrigin soFar, PasteOrigin pasted) {
    if (pasted == PasteOrigin::foreignText) {
        return PasteOrigin::foreignText;
    }
    if (pasted == PasteOrigin::ownText && soFar != PasteOrigin::foreignText) {
        return PasteOrigin::ownText;
    }
    return soFar;
}
