#pragma once
// A modeless property sheet whose window exists only while it is open: the
// find sheet and the seven text-work help sheets. The object lives on; it
// keeps the active page and the place where "Storno" last closed the window.
//
// A page's "Storno" posts the close, so the window goes away after the click
// has been handled; the close remembers the window's place and only then
// destroys it. The close box, or anything else that takes the window away,
// leaves the remembered place as it was. A window closed at screen row 0
// remembers a top of 0, and the next opening uses the default position.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class QDialog;
class QTabWidget;
class QWidget;

namespace zapis {

class ModelessSheet : public QObject {
    Q_OBJECT

  public:
    // `owner` becomes the parent of the sheet window; it may be null.
    ModelessSheet(const QString& caption, QWidget* owner);
    ~ModelessSheet() override;

    // Makes `page` the active page. An open sheet just switches to it; a
    // closed one opens on it, at the remembered place unless its top was 0.
    void Show(int page);

    bool IsOpen() const { return !window_.isNull(); }
    // The sheet's window while it is open, else null.
    QDialog* Window() const;
    int ActivePage() const { return page_; }
    QRect RememberedRect() const { return remembered_; }
    QString Caption() const { return caption_; }

    // What every page's "Storno" does: posts the close message (wParam 2).
    void PostClose();
    // The close message: with wParam 2, while the window is open, remembers
    // its place and destroys it; anything else is ignored.
    void OnClosed(int wParam);

  Q_SIGNALS:
    // The window went away through "Storno".
    void closedByStorno();

  protected:
    // Builds the pages of a new window into `tabs`, in page order.
    virtual void AddPages(QTabWidget& tabs) = 0;
    // Page `index` of the open window has become the active page.
    virtual void OnPageActivated(int index);

  private:
    QDialog* CreateWindow();
    void ForgetWindow();

    QString caption_;
    QPointer<QWidget> owner_;
    QPointer<QDialog> window_;
    QTabWidget* tabs_ = nullptr;
    int page_ = 0;
    QRect remembered_;      // the frame, as "Storno" left it
    QPoint rememberedArea_; // the window's own area within it
};

// The "Storno" command of a sheet's pages.
inline constexpr int kSheetCloseCommand = 2;

} // namespace zapis
