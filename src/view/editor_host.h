#pragma once
// What the typing editor needs of the window it sits in: whether the Editor
// category is active (typing, the clipboard commands and saving the typed text
// are the Editor's), and the help contents for F1. The frame stands behind it
// (FrameTypingViewHost); tests put a fake in its place.

namespace zapis {

class EditorHost {
  public:
    virtual ~EditorHost() = default;

    virtual bool IsEditorCategoryActive() const = 0;
    // The help contents (F1 in the editor).
    virtual void ShowHelpFinder() = 0;
};

} // namespace zapis
