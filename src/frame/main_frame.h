#pragma once
// The program's one top-level window and the common store of the editor's
// shared state. See src/frame/README.md for the map of this folder.

#include <QMainWindow>
#include <QMargins>
#include <QPageLayout>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "dialogs/help_sheets.h"
#include "exercise/typing_view_host.h"
#include "frame/pane_dock.h"
#include "panes/file_pane_contents.h"
#include "platform/log_font.h"

class CEtalonPaneWnd;
class CZapisEditorView;
class QComboBox;
class QDialog;
class QDockWidget;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QStackedWidget;

namespace zapis {
class ExerciseCommands;
class CommandRouter;
class CFileView;
class ExerciseSession;
class Services;
struct CommandState;
class FilePaneContents;
struct FilePaneActions;
class HelpWindow;
class PrintPreviewPane;
class Ribbon;
class RibbonApplicationMenu;
class RibbonCategoryPage;
class RibbonProgressBar;
} // namespace zapis

// The three ribbon categories; the frame stores the position of each in the
// ribbon's category list.
enum RibbonCategory { rcEtalon = 0, rcEditor = 1, rcResult = 2 };

// The kind of file the archive pane lists ("Typ súborov").
enum ArchiveFileType { aftTxt = 0, aftPdf = 1 };

class CMainFrame;

using zapis::PaneSwitches;

// What the frame's central widget is made of: the editor widget and, once the
// typing view exists, the same object as the typing view (else nullptr).
struct TypingViewParts {
    QPlainTextEdit* editor = nullptr;
    CZapisEditorView* view = nullptr;
    zapis::ExerciseCommands* exercise = nullptr; // the view's command groups
};
using TypingViewFactory = std::function<TypingViewParts(CMainFrame& frame, zapis::ExerciseSession& session)>;

class CMainFrame : public QMainWindow {
    Q_OBJECT

  public:
    // Construction: defaults, "ApplicationLook" read, editor font set. The
    // frame shows `session`; both it and `services` outlive the frame.
    CMainFrame(const zapis::Services& services, zapis::ExerciseSession& session, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Creates the window contents (view, ribbon, status bar, hidden panes).
    // Returns false when something could not be created; the program must not
    // start then. `makeView` makes the central widget (the program's typing
    // view: zapis::MakeZapisEditorView, app/zapis_editor_view_factory.h).
    bool LoadFrame(const TypingViewFactory& makeView);

    // ---- operations other parts call ----------------------------------
    void SetStudentCaption(const QString& studentName); // "STUDENT: " + name
    void SetEtalonCaption(const QString& etalonTitle);  // "ETALON: " + title

    // The one-second writing timer (started at the first keystroke).
    void StartWritingTimer();
    void StopWritingTimer();

    // The typing view itself, also while print preview is shown.
    CZapisEditorView* TypingView() const { return m_pTypingView; }
    zapis::ExerciseCommands* Exercise() const { return m_pExercise; }
    // The editor widget of the typing view.
    QPlainTextEdit* Editor() const { return m_pEditor; }

    // Makes `category` active; the category switch has run when this
    // returns. Does nothing when it is already active.
    void ActivateCategory(RibbonCategory category);

    // Applies a look (32985-32989, or any other id for the default look)
    // and stores it as "ApplicationLook".
    void OnApplicationLook(int lookId);

    bool IsPrintPreviewShown() const;
    // The page layout of every print and the preview, set by "Vzhľad stránky...".
    const QPageLayout& PageLayout() const;
    zapis::PrintPreviewPane* PrintPreview() const { return m_pPrintPreview; }

    // The application menu's recent-file list, newest first (commands
    // 57616 and on open them).
    void SetRecentFiles(const QStringList& paths);

    // The command layer: one action per command id, handlers bound by id.
    zapis::CommandRouter& Commands() const { return *m_pCommands; }
    zapis::Ribbon* RibbonBar() const { return m_wndRibbonBar; }

    // The explorer panes' contents, made now if they are not yet.
    zapis::FilePaneContents* TextsPaneContents() const;
    zapis::FilePaneContents* ArchivePaneContents() const;
    // What the archive pane does with an archived text file and with a PDF
    // file (main_frame_file_panes.cpp); an empty PDF opener keeps the
    // desktop's program for PDF files.
    void SetArchiveOpeners(std::function<void(const QString&)> openArchiveFile,
                           std::function<void(const QString&)> openWithShell);

    // Asked when the window is about to close (after the panes are hidden and
    // outside print preview); answering false keeps the window open. The
    // document's question about unsaved text goes here.
    void SetCloseQuery(std::function<bool()> canClose) { m_canClose = std::move(canClose); }

    // Asked before an etalon is opened over a typed text: 1 when a new
    // document was made for it, 0 when the typed text stays to be evaluated
    // against the new etalon. Without a question nothing is asked: 0.
    void SetNewEtalonQuestion(std::function<int()> question) { m_newEtalonQuestion = std::move(question); }
    int AskNewEtalon() const { return m_newEtalonQuestion ? m_newEtalonQuestion() : 0; }

    // Help: context 0 opens the help contents; see main_frame_help.cpp.
    void WinHelp(std::uint32_t data, unsigned command = 0);
    // The seven text-work help sheets (main_frame_help_sheets.cpp).
    zapis::HelpSheets& TextHelpSheets() { return m_helpSheets; }

    // Rebuilds the etalon pane from the session's etalon text, cut at the
    // editor's line as the editor measures it now. The pane's contents are
    // made when it first shows or is first asked for.
    void FillEtalonPane();
    // The etalon pane (main_frame_etalon_pane.cpp): selects the pane line
    // that matches the editor's caret line; a negative line clears it.
    void SelectEtalonLine(int line);
    CEtalonPaneWnd* EtalonPaneWnd() const;

    // ---- the frame's state, read through methods --------------------------
    // The active ribbon category, and where a category sits in the ribbon's
    // list (after the context categories, if any).
    bool IsCategoryActive(RibbonCategory category) const {
        return m_nActiveCategory == CategoryPosition(category);
    }
    int ActiveCategoryPosition() const { return m_nActiveCategory; }
    int CategoryPosition(RibbonCategory category) const;

    // Whether each pane is to be shown in its category (the pane toggles, the
    // student's profile). Setting them shows or hides the pane of the active
    // category at once.
    PaneSwitches ShownPanes() const { return m_panes; }
    void SetShownPanes(const PaneSwitches& panes);
    bool IsEtalonPaneVisible() const;

    // The editor font and the point size the ribbon shows.
    const zapis::LogFont& EditorFont() const { return m_lfFont; }
    void SetEditorFont(const zapis::LogFont& font) { m_lfFont = font; }
    int FontSize() const { return m_nFontSize; }
    void SetFontSize(int size) { m_nFontSize = size; }

    // The current look's command id (stored as "ApplicationLook").
    int AppLook() const { return m_nAppLook; }

    // The texts of the status bar's two panes.
    QString StudentCaption() const;
    QString EtalonCaption() const;

    // The running writing timer's id (0 when it is stopped).
    int WritingTimerId() const { return m_nTimerId; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    // Window creation.
    void PreCreateWindow();
    bool OnCreate(const TypingViewFactory& makeView);
    bool CreateStatusBar();
    bool CreateDockingPanes();
    void CreateEtalonPaneWnd();
    void DefineCommands();
    void BindCommands();
    void BindFrameCommands();
    void BindPaneCommands();
    void BindPrintCommands();
    void FollowSession();

    // The ribbon (main_frame_ribbon*.cpp).
    // The categories and the application menu are filled when first wanted.
    bool CreateRibbon();
    void AddMainMenu();
    void FillApplicationMenu(zapis::RibbonApplicationMenu& menu);
    void FillEtalonCategory(zapis::RibbonCategoryPage& category);
    void FillEditorCategory(zapis::RibbonCategoryPage& category);
    void FillResultCategory(zapis::RibbonCategoryPage& category);

    // The category change: the ribbon calls this synchronously after every
    // change of its active category, by a click or from code.
    void OnRibbonCategoryChanged();
    void ActivateCategoryAt(int position);
    void SwitchCategory(int newPosition);

    // Looks and layout direction.
    void OnRightToLeft();

    // Printing of the editor text.
    void OnFilePrint(bool withDialog);
    void OnFilePrintSetup();
    void PrintEditorText(QPrinter& printer);
    void OnFilePrintPreview();
    void PrintEditor(bool withDialog);
    void ShowPrintPreview();
    void ClosePrintPreview();
    void PrintFromPreview();

    // Pane toggles and the archive file type.
    void OnShowEtalonDir();
    void OnShowEtalonText();
    void OnShowArchiveDir();
    void OnFileType();
    // F6 (`step` 1) and Shift+F6 (-1): the keyboard to the next pane shown, or
    // back to the editor.
    void OnNextPane(int step);

    // The explorer panes' trees and their menu (main_frame_file_panes.cpp).
    void CreateFilePanes();
    void MakeFilePane(zapis::PaneDock& pane, zapis::FileViewMode mode);
    void GiveArchiveOpeners(zapis::CFileView& archive) const;
    void BindFilePaneCommands();
    zapis::FilePaneActions FilePaneActionsOfFrame();
    zapis::CFileView* TextsFileView() const;
    zapis::CFileView* ArchiveFileView() const;

    // Timed writing (main_frame_timer.cpp).
    void OnTimer();
    void OnWritingTimeOut();
    void EvaluateOnTimeout();
    void KillWritingTimer();
    // Its commands (main_frame_timed_writing.cpp): 32801, 32819, 32821.
    void BindTimedWritingCommands();
    void OnTimedWriting();
    void OnUpdateTimedWriting(zapis::CommandState& state) const;
    void OnShowProgress();
    void OnUpdateShowProgress(zapis::CommandState& state) const;
    void OnTimeInterval();

    // The text-work help sheets' commands (main_frame_help_sheets.cpp):
    // 32762 and 32802, 32764, 32765, 32768, 32770, 32771, 32773.
    void BindHelpSheetCommands();
    void OnHelpHands();
    void OnHelpCursor();
    void OnHelpSelection();
    void OnHelpDeleting();
    void OnHelpClipboard();
    void OnHelpCopyMove();
    void OnHelpFindReplace();

    void OnClose(QCloseEvent* event);
    void ShowHelpWindow();
    void ShowContextHelp(std::uint32_t context);
    void SaveWindowState() const;
    void RestoreWindowState();
    void FitIntoScreen(bool keepPlace, const QMargins& frame);
    QMargins GuessedFrameMargins() const;

    zapis::Ribbon* m_wndRibbonBar = nullptr;
    QLabel* m_pStudentPane = nullptr;            // status-bar pane 0
    QLabel* m_pEtalonPane = nullptr;             // status-bar pane 1
    zapis::PaneDock* m_wndTextsPane = nullptr;   // texts directory, id 32781
    zapis::PaneDock* m_wndEtalonPane = nullptr;  // etalon text, id 32787
    zapis::PaneDock* m_wndArchivePane = nullptr; // archive directory, id 32791
    // Given to the archive pane's contents when they are made.
    std::function<void(const QString&)> m_openArchiveFile;
    std::function<void(const QString&)> m_openArchiveWithShell;

    int m_nActiveCategory = rcEditor; // a position in the ribbon's list
    int m_nEtalonCategory = 0;
    int m_nEditorCategory = 1;
    int m_nResultCategory = 2;
    PaneSwitches m_panes;

    // The editor font.
    int m_nFontSize = 14;
    zapis::LogFont m_lfFont;

    // Timed writing (its state is the session's).
    QComboBox* m_pTimeCombo = nullptr;                  // 32821, "1 min" ... "10 min"
    QComboBox* m_pFileTypeCombo = nullptr;              // 32855, "TXT", "PDF"
    zapis::RibbonProgressBar* m_pProgressBar = nullptr; // 32800
    int m_nTimerId = 0;

    int m_nAppLook = 215;

    QPlainTextEdit* m_pEditor = nullptr;
    CZapisEditorView* m_pTypingView = nullptr;
    zapis::ExerciseCommands* m_pExercise = nullptr;
    zapis::CommandRouter* m_pCommands = nullptr;
    QStackedWidget* m_pCentral = nullptr; // the editor, or the print preview
    zapis::PrintPreviewPane* m_pPrintPreview = nullptr;
    mutable QPageLayout m_pageLayout; // the default printer's until the user sets up a page
    zapis::HelpWindow* m_pHelpWindow = nullptr;
    const zapis::Services& m_services;
    zapis::ExerciseSession& m_session;
    int m_nColourStyle; // the Office 2007 colour style in force
    std::function<bool()> m_canClose;
    std::function<int()> m_newEtalonQuestion;
    // Each sheet keeps where "Storno" last closed it, for this run only.
    zapis::HelpSheets m_helpSheets{this};
    zapis::CFileView* m_pMenuFilePane = nullptr; // the explorer pane whose menu was opened last
};
