#pragma once
// CZapisEditorDoc: the program's single document. Its content is the typing
// view's text; the document holds the state of the current exercise and saves
// the text ("Uložiť", "Uložiť ako...", Ctrl+S); it also names the file of
// "Uložiť archív". Saving replaces the target file whole or not at all. It
// knows neither the view nor the frame: it saves the bytes its links give
// it, and announces what it loaded or emptied with signals.

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QTextDocument;
class QWidget;

namespace zapis {
class CommandRouter;
struct CommandState;
class Services;
} // namespace zapis

class CZapisEditorDoc : public QObject {
    Q_OBJECT

  public:
    // `services` is not owned and outlives the document.
    explicit CZapisEditorDoc(const zapis::Services& services, QObject* parent = nullptr);
    ~CZapisEditorDoc() override;

    // What the document is given by the program that shows it.
    struct Links {
        std::function<std::string()> contentBytes;  // the text that is saved
        std::function<bool()> editorCategoryActive; // saves then go to the work-files directory
        std::function<QWidget*()> dialogParent;     // owner of the dialogs and messages
        // The editor's text, whose modified flag is the document's; without
        // it the document counts as unmodified.
        QPointer<QTextDocument> text;
    };
    void SetLinks(Links links) { m_links = std::move(links); }

    // The whole replacement of the document, as New and Open run it: an empty
    // `path` makes a new document, otherwise the file is opened; either way
    // the view is initialised for it. False when the file could not be opened
    // (the user was told why).
    bool OpenDocumentFile(const QString& path);

    // The document's own steps of New and Open.
    bool OnNewDocument();
    bool OnOpenDocument(const QString& path);

    // Asked before a modified document is given up (the window closes): "Áno"
    // saves it (under a new name when it has none), "Nie" gives it up,
    // "Zrušiť" keeps it. True when the document may go: it was not modified,
    // it was saved, or the user gave it up.
    bool SaveModified();

    // Commands.
    void OnFileSave();         // 32786 "Uložiť"
    void OnFileSaveAs();       // 32789 "Uložiť ako..."
    void OnFileSaveDocument(); // 57603 Ctrl+S
    // Binds the save commands; their enable rule comes from whoever shows
    // the document.
    using UpdateHandler = std::function<void(zapis::CommandState&)>;
    void BindCommands(zapis::CommandRouter& router, const UpdateHandler& updateSave);

    // The save dialog of the save commands and of "Uložiť archív"; empty when
    // cancelled.
    // `pdf` becomes true when the chosen path ends in ".pdf" or ".PDF".
    QString PromptSavePath(bool& pdf);

    // The one record of whether the text changed since it was new, opened or
    // saved: the editor text's modified flag. A change by the student sets
    // it through SetModifiedFlag, so that undoing the change does not clear
    // it; only a new or opened text, a save or an emptied editor does.
    bool IsModified() const;
    void SetModifiedFlag(bool modified = true);

    const QString& GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title);
    const QString& GetPathName() const { return m_strPathName; }
    void SetPathName(const QString& path, bool addToRecentFiles = true);
    void ClearPathName() { m_strPathName.clear(); }

    // Whether the save dialog of an evaluated text offers a PDF; without a
    // PDF writer it offers text only.
    void OfferPdf(bool offered) { m_bOffersPdf = offered; }

  Q_SIGNALS:
    void TitleChanged(const QString& title);
    // The document holds a text nobody has typed into yet, new or opened.
    void TypedTextReplaced(bool openedFromFile);
    // New emptied the document; Open read `bytes` into it.
    void ContentCleared();
    void ContentLoaded(const std::string& bytes);
    // The end of every New and Open: whoever shows the document follows.
    void InitialUpdate();
    // A file to put at the top of the recent-file list.
    void RecentFileAdded(const QString& path);

  private:
    // The class library's save with replacement: write, then take the path.
    bool DoSave(const QString& path);
    // "Uložiť": true when the text was written (or nothing needed writing).
    bool DoFileSave();
    bool WriteDocument(const QString& path);
    QWidget* DialogParent() const;

    const zapis::Services& m_services;
    Links m_links;
    QString m_strTitle;
    QString m_strPathName;
    bool m_bOffersPdf = false;
};

// Puts a display title on the document: a path name is dropped (so that a
// later "Uložiť" asks for a name), the title is set and the modified flag is
// cleared.
void SetDocumentTitle(const QString& title, CZapisEditorDoc& doc);
