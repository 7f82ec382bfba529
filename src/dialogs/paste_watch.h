#pragma once
// Tells how the user changed the text of a line edit: by a paste or a drop,
// with the data whose text went in, or by hand (keys, undo, cut, delete). The
// field still inserts the text itself.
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
class QLineEdit;

namespace zapis {

class PasteWatch final : public QObject {
  public:
    struct Reports {
        // A paste or drop changed the text. `sources` are the data whose text
        // is what went in (more than one when the clipboards hold the same
        // text; none when nothing matched it).
        std::function<void(const QList<const QMimeData*>& sources)> pasted;
        // The user changed the text by hand.
        std::function<void()> typed;
    };

    // Watches `field` for as long as the field lives.
    PasteWatch(QLineEdit& field, Reports reports);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A paste or drop that is being handled by the field right now.
    struct Pending {
        QString before;                    // the field's text before it
        bool drop = false;                 // a drop, else a paste from a clipboard
        QPointer<const QMimeData> dropped; // the dragged data of a drop
    };

    void Expect(bool drop, const QMimeData* dropped = nullptr);
    void OnTextEdited(const QString& text);
    QList<const QMimeData*> SourcesOf(const Pending& pending, const QString& after) const;
    void ShowContextMenu(const QContextMenuEvent& event);

    QLineEdit& field_;
    Reports reports_;
    std::optional<Pending> pending_;
};

// Whether `after` is `before` with one range (possibly empty) replaced by
// `piece`: the edit that inserting `piece` over a selection makes.
bool IsInsertionOf(const QString& before, const QString& after, const QString& piece);

} // namespace zapis
