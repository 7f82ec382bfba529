#pragma once
// Where the text pasted into the typed text came from (`m_nPasteOrigin`).

enum PasteOrigin {
    poNothing = 0,     // nothing pasted
    poOwnText = 1,     // only text the view itself put on the clipboard
    poForeignText = 2, // text from elsewhere, at least once
};

// The origin after a paste from `pasted` (poNothing: typed, which changes
// nothing): text from elsewhere once is so for good.
inline PasteOrigin WithPaste(PasteOrigin soFar, PasteOrigin pasted) {
    if (pasted == poForeignText) {
        return poForeignText;
    }
    if (pasted == poOwnText && soFar != poForeignText) {
        return poOwnText;
    }
    return soFar;
}
