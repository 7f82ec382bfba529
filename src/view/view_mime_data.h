#pragma once
// What the typing view puts on the clipboard, in the mouse selection and in
// its drags. A paste or a drop is the view's own text only when its data is
// this object, names the view and was made in the exercise the view shows
// now: nothing another program can put on a clipboard passes that test,
// whatever formats it carries, and text taken from an earlier exercise is
// not the student's own in a later one.

#include <QMimeData>

class CZapisEditorView;

class ViewMimeData final : public QMimeData {
    Q_OBJECT

  public:
    // Data of `owner`, marked with the exercise it shows now.
    explicit ViewMimeData(const CZapisEditorView* owner);

    // Whether `data` came from `view` in the exercise it shows now.
    static bool IsFrom(const QMimeData* data, const CZapisEditorView* view);

  private:
    const CZapisEditorView* m_pOwner;
    int m_nExercise;
};
