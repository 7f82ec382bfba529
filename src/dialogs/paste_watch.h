#pragma once
// Tells when text is pasted or dropped into a line edit, and from what data:
// the paste keys, the context menu's paste, the middle button (the mouse
// selection) and a drop. The field still inserts the text itself.

#include <QObject>

#include <functional>

class QContextMenuEvent;
class QLineEdit;
class QMimeData;

namespace zapis {

class PasteWatch final : public QObject {
  public:
    using Report = std::function<void(const QMimeData& data)>;

    // Watches `field` for as long as the field lives.
    PasteWatch(QLineEdit& field, Report report);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ReportClipboard(bool selection);
    void ShowContextMenu(const QContextMenuEvent& event);

    QLineEdit& field_;
    Report report_;
};

} // namespace zapis
