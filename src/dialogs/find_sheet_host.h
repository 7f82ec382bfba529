#pragma once
// What the find sheet "Najít a nahradit" needs from its owner, the
// exercise's find commands: the texts and switches the pages keep, and the four operations behind
// the pages' buttons. The owner also decides when the sheet may open (the
// Editor category only) and who owns the "not found" box.

#include "dialogs/find_settings.h"

class QMimeData;
class QString;

namespace zapis {

class FindSheetHost {
  public:
    virtual ~FindSheetHost() = default;

    // The texts and switches the pages read on activation and write as they change.
    virtual FindSettings& Settings() = 0;

    // "Nájsť ďalší" of the find and replace pages (also F3): the next match
    // with the kept text and switches, or the "not found" box.
    virtual void FindNext() = 0;
    // "Nahradiť".
    virtual void ReplaceSelection() = 0;
    // "Nahradiť vše".
    virtual void ReplaceAll() = 0;
    // "OK" of the go-to page: the caret to line Settings().GotoLine().
    virtual void GoToLine() = 0;

    // The sheet's window was closed with "Storno"; its place is remembered.
    virtual void OnFindSheetClosed() {}

    // Whether data pasted or dropped into a field is the owner's own text
    // (what the view itself put on a clipboard or in a drag during the
    // exercise it shows now); anything else came from elsewhere.
    virtual bool IsOwnText(const QMimeData& /*data*/) const { return false; }
    // Whether text an input method committed into a field is what one key
    // types (the owner knows the keys); anything else came from elsewhere.
    virtual bool IsOneKeyCommit(const QString& /*commit*/) const { return false; }
    // The run of the writing time going on now (see FindSettings), or
    // kNoWritingRun while the time is not running.
    virtual int WritingRun() const { return kNoWritingRun; }
};

} // namespace zapis
