#pragma once
// What the typing view puts on the clipboard and in its drags. A paste or a
// drop is the view's own text only when its data is this object and names
// the view: nothing another program can put on the clipboard passes that
// test, whatever formats it carries.

#include <QMimeData>

class CZapisEditorView;

class ViewMimeData final : public QMimeData {
    Q_OBJECT

  public:
    explicit ViewMimeData(const CZapisEditorView* owner) : m_pOwner(owner) {}

    // Whether `data` came from `view`.
    static bool IsFrom(const QMimeData* data, const CZapisEditorView* view) {
        const auto* own = qobject_cast<const ViewMimeData*>(data);
        return own && own->m_pOwner == view;
    }

  private:
    const CZapisEditorView* m_pOwner;
};
