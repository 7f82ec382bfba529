#pragma once
// Tells how the user changed the text of a line edit: by a paste or a drop,
// with the data whose text went in, by an input-method commit of text from
// elsewhere, or by hand (keys, cut, delete). The field still inserts the
// text itself. A field whose owner keeps its undo history has its Undo and
// Redo, from the keys and from its menu, carried out by the owner instead.
//
// A paste is judged by what it really inserted, not by where the keys would
// usually take it from: the change of the field's text is matched against the
// data that could have supplied it. Under X11 the middle button and
// Ctrl+Shift+Insert paste the mouse selection, the other paste keys and the
// context menu the clipboard, a drop its dragged data.

#include <QList>
#include <QMimeData>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;

namespace zapis {

// Undo and Redo of a field whose owner keeps the history.
class FieldUndo {
  public:
    virtual ~FieldUndo() = default;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

class PasteWatch final : public QObject {
  public:
    struct Reports {
        // A paste or drop changed the text. `sources` are the data whose text
        // is what went in (more than one when the clipboards hold the same
        // text; none when nothing matched it, and none for an input-method
        // commit of text from elsewhere).
        std::function<void(const QList<const QMimeData*>& sources)> pasted;
        // The user changed the text by hand.
        std::function<void()> typed;
        // Whether an input-method commit is what one key types; any other is
        // text from elsewhere. Without it every commit is typed.
        std::function<bool(const QString& commit)> isOneKeyCommit;
    };

    // Watches `field` for as long as the field lives; `undo` (not owned, may
    // be null) carries out the field's Undo and Redo.
    PasteWatch(QLineEdit& field, Reports reports, FieldUndo* undo = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Arrival { paste, drop, commit };
    // Text that the field is taking in right now.
    struct Pending {
        QString before;                    // the field's text before it
        Arrival arrival = Arrival::paste;  // from a clipboard, a drag or an input method
        QPointer<const QMimeData> dropped; // the dragged data of a drop
    };

    bool OnKeyPress(const QKeyEvent& event);
    void Expect(Arrival arrival, const QMimeData* dropped = nullptr);
    void OnTextEdited(const QString& text);
    QList<const QMimeData*> SourcesOf(const Pending& pending, const QString& after) const;
    void ShowContextMenu(const QContextMenuEvent& event);

    QLineEdit& field_;
    Reports reports_;
    FieldUndo* undo_;
    std::optional<Pending> pending_;
};

// Whether `after` is `before` with one range (possibly empty) replaced by
// `piece`: the edit that inserting `piece` over a selection makes.
bool IsInsertionOf(const QString& before, const QString& after, const QString& piece);

} // namespace zapis
