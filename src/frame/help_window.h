#pragma once
// The program's own help: its HTML pages (":/help/") in a window of their own.

#include <QWidget>

class QTextBrowser;

namespace zapis {

class HelpWindow final : public QWidget {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* parent);

    // Shows the contents page.
    void ShowContents();
    QTextBrowser* Browser() const { return browser_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Puts the window centred over its parent's window, on that screen.
    void CentreOverParent();

    QTextBrowser* browser_;
    bool placed_ = false;
};

inline const QString kHelpContents = QStringLiteral("qrc:/help/index.html");

} // namespace zapis
