#pragma once
// Files dropped on the main window: the window takes a drag that carries a
// local file (the typing view refuses files as text, so they reach the
// window) and hands the first such file over once the drop is complete.

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

namespace zapis {

// The first local file that `data` carries; empty when it carries none.
QString DroppedFilePath(const QMimeData* data);

class DroppedFiles final : public QObject {
  public:
    using OpenFile = std::function<void(const QString& path)>;

    // Watches `window` (which becomes the parent) and makes it accept drops.
    DroppedFiles(QWidget* window, OpenFile open);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    OpenFile open_;
};

} // namespace zapis
