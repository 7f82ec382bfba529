#pragma once
// CZapisEditorView: the program's only view, the editor in which the student
// types and in which the program shows the etalon, the evaluated text, the
// typed text with its header and archived texts (read-only). It only types
// and shows: keys, dead keys and the input method, the Enter run and the
// clipboard guard, the text's bytes in and out, the changed-lines repaint and
// the read-only result. It emits what happened (typing started, a key
// handled, three Enters, the caret line may have moved, a resize); the
// command groups (exercise/) decide what it shows, bind its commands, measure
// its line metrics and follow its caret line in the etalon pane, and the
// exercise and its evaluation are the session's.
//
// Implementation files: view_typing.cpp (keys, input-method commits, the
// stopwatch, the layout guard), view_clipboard.cpp (cut, copy, paste and every
// other way text is pasted or dropped), view_display.cpp (creation, the input
// method kept off, per-document initialisation, size, the caret line, the text
// as bytes), view_triggers.cpp (what the evaluation triggers need of the
// editor); typed_char.* (the character a key types, dead-key composing),
// dead_keys.* (the dead keys and their accents), committed_text.* (whether an
// input-method commit is one key's worth), enter_run.* (the Enters in a row
// and their line breaks).

#include "evaluation/paste_origin.h"
#include "platform/log_font.h"
#include "view/enter_run.h"

#include <QByteArray>
#include <QFont>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CZapisEditorDoc;
class QMimeData;

namespace zapis {
class ChangedLinesRepaint;
struct TypedChar;
class ExerciseSession;
class Services;
class FileDialogs;
class Messages;
class ShellOpener;
class EditorHost;
} // namespace zapis

class CZapisEditorView : public QPlainTextEdit {
    Q_OBJECT

  public:
    // What caretLineMayHaveMoved gives when no key moved the caret.
    static constexpr int kNoKey = -1;

    // `services` (the program's) and `session` (the exercise) outlive the
    // view; `host` (the frame's side) is not owned. The program makes the
    // view before the frame's host, which it hands over with SetHost; until
    // then the view acts as if the Editor category were not active.
    CZapisEditorView(zapis::Services& services, zapis::ExerciseSession& session, zapis::EditorHost* host,
                     QWidget* parent = nullptr);
    ~CZapisEditorView() override;

    void SetHost(zapis::EditorHost* host) { m_pHost = host; }
    // Shows `doc` (not owned): the view follows its New and Open and gives it
    // the text to save.
    void SetDocument(CZapisEditorDoc* doc);
    CZapisEditorDoc* GetDocument() const { return m_pDocument; }

    // For every new and opened document.
    void OnInitialUpdate();

    // Every path that may change the text calls it; true when this call
    // started the timing of the text (typingStarted was emitted).
    bool BeginTyping();

    // The text as Windows-1250 bytes with CR LF line breaks.
    std::string TextBytes() const;
    // Text the program shows or loads; it is not cut to the typing limit.
    void SetTextBytes(std::string_view bytes);
    // Puts text in place of the selection as far as the typing limit allows;
    // false when nothing of it fitted.
    bool InsertWithinLimit(const QString& editorText);

    // The clipboard commands (57635, 57634, 57637), refused outside the Editor
    // category and on a read-only text.
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();

    // What the evaluation triggers need of the editor: whether a key or an
    // input-method event is being handled (a time-out waits for keyHandled),
    // the line breaks of the three Enters taken out again, and the clipboard
    // emptied as the view's own.
    bool IsHandlingKey() const { return m_nTimeoutHold > 0; }
    void RemoveLineBreaksOfEnters();
    void EmptyClipboard();

    // A replacement made the find commands' way is an edit of the student's
    // text as typing and pasting are: it notes where the replacement came from
    // (PasteOrigin::nothing: typed in the measured time), ends a run of Enters, starts
    // the timing and stops it when the text is left empty.
    void OnTextReplaced(PasteOrigin origin);

    // ---- what the editor keeps ---------------------------------------------------
    PasteOrigin GetPasteOrigin() const { return m_nPasteOrigin; }
    // The exercise the view shows: each new or opened document begins the next.
    int Exercise() const { return m_nExercise; }
    // Enters typed in a row (the third one evaluates).
    int EnterCount() const { return m_enterRun.Count(); }

  Q_SIGNALS:
    // Ctrl+F, Ctrl+H and Ctrl+G: the page of "Najít a nahradit" to open (0
    // find, 1 replace, 2 go to).
    void findPageKeyPressed(int page);
    // F3: the next match of the kept search.
    void findNextKeyPressed();
    // A new or opened document is being shown: what was kept for the last one
    // starts afresh.
    void documentInitialized();
    // The first change of the text started its timing.
    void typingStarted();
    // The third Enter in a row; the first of them came at `firstEnterMs`
    // (steady milliseconds of the program clock).
    void threeEntersTyped(std::int64_t firstEnterMs);
    // The student emptied the text.
    void textEmptied();
    // The outermost handler of a key or an input-method event is done.
    void keyHandled();
    // The editor's size changed (its viewport has the new size).
    void resized();
    // The caret may be on another line now: after a key (`keyCode` the key or
    // the byte it typed; kEnterCode before the Enter opens the next line) or
    // without one (kNoKey: the mouse, the Enters taken out again).
    void caretLineMayHaveMoved(int keyCode);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    class TimeoutHold;

    // view_typing.cpp
    void OnChar(const zapis::TypedChar& typed, QKeyEvent* event);
    void OnKeyDown(QKeyEvent* event);
    void OnCommittedChar(char32_t c);
    void GuardKeyboardLayout(bool textEmpty);
    void InsertTypedText(const QString& text);
    void StopWhenEmptied();

    // view_display.cpp
    void KeepInputMethodOff();

    // view_clipboard.cpp
    bool ClipboardCommandAllowed();

    PasteOrigin m_nPasteOrigin = PasteOrigin::nothing;
    int m_nExercise = 0;
    zapis::Services& m_services;
    zapis::ExerciseSession* m_pSession;
    zapis::EditorHost* m_pHost = nullptr;
    CZapisEditorDoc* m_pDocument = nullptr;
    zapis::EnterRun m_enterRun;
    bool m_bShowingText = false;                           // the program is setting the text
    bool m_bEditedSinceShown = false;                      // an edit since the program put the text in
    char16_t m_deadKeyMark = 0;                            // combining mark of a pending dead key
    int m_nTimeoutHold = 0;                                // key and input-method handlers running
    zapis::ChangedLinesRepaint* m_pChangedLines = nullptr; // a child object
};
