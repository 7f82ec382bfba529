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

private:
    QTextBrowser* browser_;
};

inline const QString kHelpContents = QStringLiteral("qrc:/help/index.html");

} // namespace zapis
