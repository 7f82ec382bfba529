#include "dialogs/field_origins.h"

#include "dialogs/find_sheet_host.h"

#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace zapis {

FieldOrigins::FieldOrigins(QLineEdit& field, const FindSheetHost& host, std::function<void()> changed)
    : QObject(&field), field_(field), host_(host), changed_(std::move(changed)), text_(field.text()),
      origins_(static_cast<size_t>(text_.size())) {
    history_.Reset({text_, origins_, static_cast<int>(field.cursorPosition())});
    PasteWatch::Reports reports;
    reports.pasted = [this](const QList<const QMimeData*>& sources) { OnPasted(sources); };
    reports.typed = [this] { Edited({FieldOrigin::typed, host_.WritingRun()}, true); };
    reports.isOneKeyCommit = [this](const QString& commit) { return host_.IsOneKeyCommit(commit); };
    auto* watch = new PasteWatch(field, std::move(reports), this);
    watch->setParent(this); // it reports to these origins: it goes with them
    connect(&field, &QLineEdit::textChanged, this, &FieldOrigins::OnTextChanged);
}

void FieldOrigins::Show(const QString& text, const TextOrigins& origins) {
    TextOrigins shown = origins;
    shown.resize(static_cast<size_t>(text.size()));
    Apply({text, std::move(shown), static_cast<int>(text.size())});
    history_.Reset({text_, origins_, static_cast<int>(field_.cursorPosition())});
}

void FieldOrigins::Undo() {
    if (CanUndo()) {
        Apply(history_.Undo());
    }
}

void FieldOrigins::Redo() {
    if (CanRedo()) {
        Apply(history_.Redo());
    }
}

// Pasted or dropped text is the view's own when the data it came from is;
// text committed from elsewhere has no data to come from.
void FieldOrigins::OnPasted(const QList<const QMimeData*>& sources) {
    const bool own = std::any_of(sources.begin(), sources.end(),
                                 [this](const QMimeData* data) { return host_.IsOwnText(*data); });
    Edited({own ? FieldOrigin::ownText : FieldOrigin::foreignText, kNoWritingRun}, false);
}

// A change the field made on its own or a program made (a cleared field):
// what it inserted nobody typed in the writing time.
void FieldOrigins::OnTextChanged(const QString& text) {
    if (text != text_) {
        Edited(CharOrigin{}, false);
    }
}

void FieldOrigins::Edited(CharOrigin inserted, bool byHand) {
    const QString text = field_.text();
    const TextChange change = ChangeBetween(text_, text);
    origins_ = OriginsAfterEdit(text_, origins_, change, inserted);
    text_ = text;
    history_.Record({text_, origins_, static_cast<int>(field_.cursorPosition())}, change, byHand);
    if (changed_) {
        changed_();
    }
}

void FieldOrigins::Apply(const FieldHistory::State& state) {
    text_ = state.text;
    origins_ = state.origins;
    field_.setText(state.text); // no edit of the user's: the history stays
    field_.setCursorPosition(state.caret);
    if (changed_) {
        changed_();
    }
}

} // namespace zapis
