#pragma once
// CZapisEditorView: the program's only view, the editor in which the student
// types and in which the program shows the etalon, the evaluated text, the
// typed text with its header and archived texts (read-only). It owns the
// per-student settings; the exercise and its evaluation are the session's.
//
// Implementation files: view_typing.cpp (keys, input method, the stopwatch,
// the Enter count, the layout guard), view_clipboard.cpp (cut, copy, paste
// and every other way text is pasted or dropped), view_display.cpp (creation,
// per-document initialisation, size, refresh, the etalon pane), view_triggers.cpp
// (the first steps of the evaluation triggers), view_evaluation.cpp ("Vyhodnotiť"
// and the shared evaluation sequence), view_result.cpp (counts, grade, the
// result dialog and the first display), view_etalon.cpp (the etalon
// commands), view_typed_text.cpp (line metrics, the typed text taken for an
// evaluation), view_evaluated_text.cpp (the evaluated and typed-text
// displays), view_fonts.cpp (the editor font and the ribbon's font controls),
// view_line_format.cpp (line format and display switches), view_categories.cpp
// (the editor's content by ribbon category), view_archive.cpp (archived
// results and their signature), view_new_etalon.cpp (a new etalon while a
// result is shown), view_find.cpp (find, replace and go to), view_profile.cpp
// (student profiles), view_options.cpp (the options sheet).

#include "dialogs/find_settings.h"
#include "platform/log_font.h"
#include "profiles/profile_file.h"
#include "view/view_settings.h"

#include <QByteArray>
#include <QFont>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CZapisEditorDoc;
class QMimeData;

namespace zapis {
class ChangedLinesRepaint;
class CommandRouter;
struct StudentProfile;
class ExerciseSession;
class Services;
class FileDialogs;
class Messages;
class ShellOpener;
class ModelessSheet;
class TypingViewHost;
struct CommandState;
} // namespace zapis

// Where pasted text came from (`m_nPasteOrigin`).
enum PasteOrigin {
    poNothing = 0,     // nothing pasted
    poOwnText = 1,     // only text the view itself put on the clipboard
    poForeignText = 2, // text from elsewhere, at least once
};

class CZapisEditorView : public QPlainTextEdit {
    Q_OBJECT

  public:
    // `services` (the program's) and `session` (the exercise) outlive the
    // view; `host` (the frame's services) is not owned and may be null in
    // tests of the text alone.
    CZapisEditorView(zapis::Services& services, zapis::ExerciseSession& session, zapis::TypingViewHost* host,
                     QWidget* parent = nullptr);
    ~CZapisEditorView() override;

    void SetHost(zapis::TypingViewHost* host) { m_pHost = host; }
    // Shows `doc` (not owned): the view follows its New and Open and gives it
    // the text to save.
    void SetDocument(CZapisEditorDoc* doc);
    CZapisEditorDoc* GetDocument() const { return m_pDocument; }

    // Creation: word wrap and the settings of no profile.
    void PreCreateWindow();
    void SetStudentDefaults();
    // For every new and opened document.
    void OnInitialUpdate();

    // Every path that may change the text calls it; true when this call
    // started the timing of the text.
    bool BeginTyping();
    // Moves the etalon pane's selection to the caret line; 0 forces it.
    void SyncEtalonSelection(int keyCode);
    // Renders what the view shows again (line format or profile changed).
    void RefreshText();

    // The text as Windows-1250 bytes with CR LF line breaks.
    std::string TextBytes() const;
    // Text the program shows or loads; it is not cut to the typing limit.
    void SetTextBytes(std::string_view bytes);
    void ClearText();
    // Puts text in place of the selection as far as the typing limit allows;
    // false when nothing of it fitted.
    bool InsertWithinLimit(const QString& editorText);

    // Clipboard commands (57635, 57634, 57637).
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    // Update handlers of "Uložiť"/"Uložiť ako" and "Uložiť archív".
    void OnUpdateFileSave(zapis::CommandState& state) const;
    void OnUpdateSaveEvaluation(zapis::CommandState& state) const;
    // Binds the view's commands and those of its document.
    void BindCommands(zapis::CommandRouter& router);

    // The first steps of two evaluation triggers: the third Enter in a row and
    // the end of the writing time. Both end in EvaluateTypedText.
    void EvaluateOnTripleEnter();
    void EvaluateOnTimeout();

    // ---- the etalon commands (view_etalon.cpp) ----------------------------
    void OnOpenEtalon();                        // 32873
    void OpenEtalonByPath(const QString& path); // a file of the texts pane
    void OnCloseEtalon();                       // 32875
    void OnEtalonClosed();
    void OnUpdateCloseEtalon(zapis::CommandState& state) const;
    // The host's question when a new etalon comes while a result is shown: 1
    // the typed text was discarded, 0 evaluate it against the new etalon (also
    // when there is no host to ask).
    int ConfirmNewEtalon();
    void EvaluateAgainstEtalon();

    // ---- archived results (view_archive.cpp) ---------------------------------
    // "Otvoriť archív" once the application has prepared an empty Výsledok
    // category: the chosen text file is shown read-only under its title with
    // its signature checked; a chosen PDF goes to `shell`.
    void OpenArchive(zapis::FileDialogs& dialogs, zapis::ShellOpener& shell, zapis::Messages& messages);
    // The same for a text file of the archive pane.
    void OpenArchiveByPath(const QString& path, zapis::Messages& messages);
    void OnCloseArchive(); // 32832
    void OnUpdateCloseArchive(zapis::CommandState& state) const;
    // Shows the archived bytes as the signature check gives them back (with a
    // note for a missing or wrong signature); a wrong one is also reported.
    void VerifySignature(zapis::Messages& messages);

    // ---- preparing an evaluation (view_typed_text.cpp) -----------------------
    // 1 when the typed text is ready for the comparison, -1 refused (the user
    // was told why).
    int PrepareTypedText();
    // The author of the typed text: the name in the header it was opened
    // with, else the student of the open profile.
    QString TextAuthor() const;

    // ---- the evaluated text (view_evaluated_text.cpp) -------------------------
    void ComposeEvaluatedText();

    // ---- the evaluation drivers (view_evaluation.cpp, view_result.cpp) -------
    void OnEvaluate();                                       // 32775 "Vyhodnotiť"
    void OnUpdateEditGoto(zapis::CommandState& state) const; // 32775 and 33014: the editor holds text
    void EvaluateFromMenu();
    void ShowResultDialog();

    // ---- fonts (view_fonts.cpp) ---------------------------------------------
    void OnFontFace();   // 32811
    void OnFontSize();   // 32812
    void OnFontBold();   // 32790
    void OnFontItalic(); // 32892
    void OnFormatFont(); // 57696
    // The view font made again from the frame's editor font, and what the
    // view and the etalon pane show laid out again.
    void ApplyFont();

    // ---- line format and display switches (view_line_format.cpp) --------------
    void OnFormatLine();     // 32767
    void OnLineLength();     // 32840
    void UpdateLineLengthEdit();
    void OnLineLengthMode(); // 32837 and 32839
    void OnUntypedText();    // 32885
    void OnDigitalSignature(); // 32846
    void OnEvaluationSwitch(); // 32884
    void OnTypedHeader();    // 32823
    void OnEtalonSync();     // 32825
    void OnUpdateLineByFont(zapis::CommandState& state) const;
    void OnUpdateLineByCount(zapis::CommandState& state) const;
    void OnUpdateUntypedText(zapis::CommandState& state) const;
    void OnUpdateDigitalSignature(zapis::CommandState& state) const;
    void OnUpdateEvaluationSwitch(zapis::CommandState& state) const;
    void OnUpdateTypedHeader(zapis::CommandState& state) const;
    void OnUpdateEtalonSync(zapis::CommandState& state) const;
    void BindDisplayCommands(zapis::CommandRouter& router);

    // ---- the editor's content by ribbon category (view_categories.cpp) -------
    void StashTypedText();
    void RestoreTypedText();
    void LeaveResultCategory();
    void ShowArchiveText();
    // No text, everything selected, the caret in view.
    void EmptyEditor();
    // Whether the current document has been evaluated, so that its evaluated
    // text can be composed.
    bool HasEvaluation() const;
    // What a resize to 0 x 0 does after a category switch: the line metrics
    // are measured again now and at the next real resize.
    void RemeasureForCategory();

    // ---- find, replace and go to (view_find.cpp) ---------------------------
    // 57636, 57641 and 33014 open the sheet on its page 0, 1 or 2; 57636 is
    // enabled when the editor holds text, 57641 also needs it writable.
    void OnEditFind();
    void OnEditReplace();
    void OnEditGoto();
    void OnUpdateEditFind(zapis::CommandState& state) const;
    void OnUpdateEditReplace(zapis::CommandState& state) const;
    // Opens the sheet "Najít a nahradit" on `page` (0 find, 1 replace, 2 go
    // to), or switches the open sheet to it; in the Editor category only.
    void ShowFindSheet(int page);
    // "Nájsť ďalší" and F3: the next match with the kept text and switches.
    void FindNext();
    void ReplaceSelection(); // "Nahradiť"
    void ReplaceAll();       // "Nahradiť vše"
    void GoToLine();         // "OK" of the go-to page
    void OnFindSheetClosed();
    void OnTextNotFound();
    // The kept search and replacement texts, switches and go-to number.
    const zapis::FindSettings& FindState() const { return m_find; }
    void SetFindState(const zapis::FindSettings& find) { m_find = find; }
    // The find sheet (made at its first opening).
    zapis::ModelessSheet& FindSheet();
    // ---- student profiles (view_profile.cpp) ---------------------------------
    void OnNewProfile();   // 32893
    void OnOpenProfile();  // 32889
    void OnSaveProfile();  // 32894
    void OnCloseProfile(); // 32891
    void OnUpdateSaveProfile(zapis::CommandState& state) const;
    // Whether a profile is in use (the name is not "ZapisEditor"), and whether
    // the view holds a profile file open and locked.
    bool HasProfile() const;
    bool HoldsProfileFile() const { return m_profileFile.IsOpen(); }
    // The settings of no profile; the look, the error unit, the display and
    // pane switches and the ribbon's point size stay.
    void ResetProfileDefaults();
    // Shows the profile taken: caption, line-length edit, font, text.
    void ApplyProfile();
    // Storing fills `record` from the live settings; loading puts a whole,
    // checked record into them.
    void SerializeProfile(zapis::StudentProfile& record, bool storing);
    void SerializeProfileFont(zapis::LogFont& font, bool storing);
    // 1 read whole and taken over, -1 not (the user was told why).
    int LoadProfile(const QString& path);
    // 1 written, -1 not (the user was told why).
    int WriteProfile(const QString& path);
    // 1 saved, -1 no path chosen, 0 the write failed.
    int SaveProfile();
    // Before the profile in use is replaced: 0 stop (no profile, cancelled,
    // or not saved), otherwise go on.
    int CheckProfileBeforeClose();
    // The window's close query: false keeps the program running.
    bool MayCloseWithProfile();
    // The file choosers; an empty path when cancelled.
    QString PromptProfileSavePath();
    QString PromptProfileOpenPath();

    // ---- the options sheet (view_options.cpp) --------------------------------
    void OnOptions(); // 32772

    // ---- operations that other parts of the view provide ------------------
    void EvaluateTypedText();
    void UpdateLineMetrics();
    void RunEvaluation();
    void ShowEtalonInView();
    void ShowTypedTextWithHeader(int withHeader);
    void ShowTypedText(int mode);
    void SyncRibbonFontControls();

    // ---- the per-student settings and what the view keeps -------------------
    const zapis::ViewSettings& Settings() const { return m_settings; }
    // Takes `settings` as they are; what depends on them is laid out again by
    // the caller (RefreshText, ApplyFont).
    void SetSettings(const zapis::ViewSettings& settings) { m_settings = settings; }
    PasteOrigin GetPasteOrigin() const { return m_nPasteOrigin; }
    // The exercise the view shows: each new or opened document begins the next.
    int Exercise() const { return m_nExercise; }
    // Enters typed in a row (the third one evaluates).
    int EnterCount() const { return m_nEnterCount; }
    // Whether "Náhľad" is waiting for the evaluation it asked for.
    bool IsPreviewRequested() const { return m_bPreviewRequested == 1; }
    // The etalon line that matches the caret line, as last selected.
    int LastEtalonLine() const { return m_nLastEtalonLine; }
    // The widths at which the Editor and the Výsledok texts were last measured.
    int EditorWidth() const { return m_nEditorWidth; }
    int ResultWidth() const { return m_nResultWidth; }
    // The typed text kept while Výsledok shows a result.
    const std::string& KeptTypedText() const { return m_strKeptTyped; }
    void ForgetKeptTypedText() { m_strKeptTyped.clear(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // One character as the edit control received it.
    struct TypedChar {
        enum Kind { character, enter, backspace, tab, escape, deadKey };
        Kind kind = character;
        QString text;           // what is inserted (text only)
        unsigned char byte = 0; // what the keystroke statistics record
        char16_t mark = 0;      // dead key: its combining mark
    };
    class TimeoutHold;

    // view_typing.cpp
    bool IsCharKey(const QKeyEvent& event, TypedChar& typed);
    void OnChar(const TypedChar& typed, QKeyEvent* event);
    void OnKeyDown(QKeyEvent* event);
    bool OpenFindPageForKey(const QKeyEvent& event);
    TypedChar ComposeWithDeadKey(TypedChar typed);
    void OnCommittedChar(char32_t c);
    void GuardKeyboardLayout(bool textEmpty);
    void OnEnter();
    bool InsertEnter();
    bool LineBreaksOfEntersBeforeCaret() const;
    void InsertTypedText(const QString& text);
    void StopWhenEmptied();
    void ResetEnterRun();

    // view_clipboard.cpp
    bool ClipboardCommandAllowed();
    void ApplyPasteOrigin(const QMimeData* source);
    void EmptyClipboard();
    void ShowReadOnly();
    // After a mouse action: the typing begins when the text was edited since
    // the program put it in.
    void BeginTypingIfModified();

    // view_display.cpp
    void OnSetCursor();
    // The line metrics measured again when the width of the active category's
    // editor has changed, and what depends on them laid out again.
    void RemeasureAtWidth(int width);
    void ShowEtalonLine(int line);
    void ApplyEditorFont(const zapis::LogFont& font);

    // view_etalon.cpp, view_typed_text.cpp, view_evaluated_text.cpp
    void OpenChosenEtalon(int kind);
    bool CheckOpenedTextHeader();
    QString DisplayTitle(std::string_view suffix) const;
    void ShowEvaluatedBytes(const std::string& bytes);

    // view_triggers.cpp
    void StopWritingTimer();
    bool RefuseEmptyExercise();
    void RemoveLineBreaksOfEnters();

    // view_archive.cpp
    void ShowChosenArchive(zapis::Messages& messages);
    void CloseArchive();
    void BindArchiveCommands(zapis::CommandRouter& router);

    // view_evaluation.cpp
    void BindEvaluationCommands(zapis::CommandRouter& router);

    // view_profile.cpp
    void BindProfileCommands(zapis::CommandRouter& router);
    int AskAfterFailedSave();
    int AskToSaveProfile();
    int SaveUnderChosenPath();
    void ActivateEditorCategory();

    // view_find.cpp
    class FindSheetLink;
    FindSheetLink& FindLink();
    void BindFindCommands(zapis::CommandRouter& router);
    void ResetFindForDocument();
    bool RefuseReplaceOnReadOnly();
    void AfterReplacement();
    void TellReplaceAllStopped(int count);
    QWidget* FindDialogOwner();

    zapis::ViewSettings m_settings;
    std::uint8_t m_bPreviewRequested = 0;
    int m_nEnterCount = 0;
    std::int64_t m_tbFirstEnter = 0; // steady milliseconds of the program clock
    int m_nLastEtalonLine = 0;
    int m_nEditorWidth = 0;
    int m_nResultWidth = 0;
    PasteOrigin m_nPasteOrigin = poNothing;
    int m_nExercise = 0;
    std::string m_strKeptTyped;
    QString m_strTextAuthor; // the name in the header of an opened typed text
    zapis::Services& m_services;
    zapis::ExerciseSession* m_pSession;
    zapis::TypingViewHost* m_pHost = nullptr;
    CZapisEditorDoc* m_pDocument = nullptr;
    std::array<int, 2> m_enterPositions{}; // where the Enters of the run inserted their breaks
    int m_nEnterBreaks = 0;                // how many breaks they inserted (the limit may refuse them)
    bool m_bInsertingEnter = false;        // our own Enter is changing the text
    bool m_bShowingText = false;           // the program is setting the text
    bool m_bEditedSinceShown = false;      // an edit since the program put the text in
    std::string m_strShownEvaluated;       // the evaluated text as last put into the editor
    int m_nShownEvaluatedRevision = -1;    // the document's revision right after that
    char16_t m_deadKeyMark = 0;            // combining mark of a pending dead key
    int m_nTimeoutHold = 0;
    bool m_bTimeoutHeld = false;
    zapis::FindSettings m_find;           // survives the sheet; reset by each document
    FindSheetLink* m_pFindLink = nullptr; // a child object, made at the first opening
    // The open profile's file, held open and locked from a load or a first
    // save until a later load, a new profile or the end.
    zapis::ProfileFile m_profileFile;
    zapis::ChangedLinesRepaint* m_pChangedLines = nullptr; // a child object
};
