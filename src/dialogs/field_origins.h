#pragma once
// FieldOrigins: where each character of a line edit's text came from, for a
// field whose text goes into the student's text (the replacement of
// "Nahradiť"). Typed characters carry the run of the writing time they were
// typed in; pasted, dropped and committed ones whether the view's own text
// or text from elsewhere. The field's Undo and Redo, from the keys and from
// its menu, go through a history of its own that keeps the origins with each
// text, so that what they bring back keeps the origin it had when it left
// the field, and an emptied field forgets nothing it can bring back.

#include "dialogs/field_history.h"
#include "dialogs/paste_watch.h"
#include "dialogs/text_origins.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QMimeData;

namespace zapis {

class FindSheetHost;

class FieldOrigins final : public QObject, public FieldUndo {
  public:
    // Follows `field` for as long as it lives; `host` judges pasted data,
    // input-method commits and the writing time; `changed` is called after
    // every change of the field's text, with the origins in step.
    FieldOrigins(QLineEdit& field, const FindSheetHost& host, std::function<void()> changed);

    // The origins of the field's text, one per UTF-16 unit.
    const TextOrigins& Origins() const { return origins_; }
    // Shows `text` whose characters came from `origins` (a text kept while
    // the field was away), with nothing to undo.
    void Show(const QString& text, const TextOrigins& origins);

    bool CanUndo() const override { return history_.CanUndo(); }
    bool CanRedo() const override { return history_.CanRedo(); }
    void Undo() override;
    void Redo() override;

  private:
    void OnPasted(const QList<const QMimeData*>& sources);
    void OnTextChanged(const QString& text);
    void Edited(CharOrigin inserted, bool byHand);
    void Apply(const FieldHistory::State& state);

    QLineEdit& field_;
    const FindSheetHost& host_;
    std::function<void()> changed_;
    QString text_;        // the text the origins are of
    TextOrigins origins_; // one per UTF-16 unit of text_
    FieldHistory history_;
};

} // namespace zapis
