#pragma once
// What the exercise's command groups need from the main frame, besides what
// the typing editor needs of it (EditorHost): the writing timer, the active
// ribbon category, the etalon and archive panes, the look, the editor font and
// the application's question before a new etalon. The exercise itself is the
// session's. The program's frame stands behind it (FrameTypingViewHost); tests
// put a fake in its place. Every command group is made with one.

#include "platform/log_font.h"
#include "view/editor_host.h"

#include <QString>

#include <string>

class QWidget;

namespace zapis {

// Whether each of the frame's panes is to be shown when its category is active.
struct PaneSwitches {
    bool texts = true;    // "Vzorové texty", in the Etalón category
    bool etalon = true;   // "Etalón", in the Editor category
    bool archive = false; // "Archivované texty", in the Výsledok category
    bool operator==(const PaneSwitches&) const = default;
};

class TypingViewHost : public EditorHost {
  public:
    // The one-second writing timer.
    virtual void StartWritingTimer() = 0;
    virtual void StopWritingTimer() = 0;

    // The ribbon's active category (the Editor's: EditorHost).
    virtual bool IsEtalonCategoryActive() const = 0;
    virtual bool IsResultCategoryActive() const = 0;
    // Makes the Editor or the Výsledok category active.
    virtual void ActivateEditorCategory() = 0;
    virtual void ActivateResultCategory() = 0;

    // The etalon pane: whether it is shown, refilling it cut at the editor's
    // line as the editor measures it now, and selecting a line (-1 clears the
    // selection).
    virtual bool IsEtalonPaneVisible() const = 0;
    virtual void FillEtalonPane() = 0;
    virtual void SelectEtalonLine(int line) = 0;

    // The archive pane, refilled from the archive directory.
    virtual void RefillArchivePane() = 0;
    // The texts pane, refilled from the texts directory.
    virtual void RefillTextsPane() = 0;

    // The look applied last, and applying one.
    virtual int AppLook() const = 0;
    virtual void ApplyLook(int lookId) = 0;

    // The editor font of the frame, and the point size the ribbon shows.
    virtual LogFont EditorFont() const = 0;
    virtual void SetEditorFont(const LogFont& font) = 0;
    virtual int FontSize() const = 0;
    virtual void SetFontSize(int size) = 0;

    // The pane switches a student profile carries.
    virtual PaneSwitches ShownPanes() const = 0;
    virtual void SetShownPanes(const PaneSwitches& panes) = 0;

    // The status bar's first pane: "STUDENT: " and the name.
    virtual void SetStudentCaption(const QString& studentName) = 0;

    // The ribbon's control of command `id` (null when there is none).
    virtual QWidget* RibbonControl(int id) const = 0;

    // "Nový etalón": 1 the typed text was discarded, 0 evaluate it against the
    // new etalon.
    virtual int ConfirmNewEtalon() = 0;
};

} // namespace zapis
