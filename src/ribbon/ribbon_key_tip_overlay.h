#pragma once
// The key tips of one window of the ribbon (the ribbon itself or one of its
// drop-downs): small labels drawn over the controls they stand for, placed
// from the controls' geometry each time they are drawn. The mouse goes
// through to the controls beneath.

#include <QPointer>
#include <QWidget>

#include <vector>

namespace zapis {

// Where a key tip sits on its control.
enum class KeyTipPlace {
    center,       // on the middle (the application button, a launch button)
    bottom,       // across the bottom edge, centred (tabs, large buttons)
    smallControl, // across the bottom edge at the icon or check mark
    menuEntry,    // at the lower right of the entry's icon
};

struct ShownKeyTip {
    QString keys;
    QPointer<QWidget> widget;
    QRect area; // within the widget; empty for all of it
    KeyTipPlace place = KeyTipPlace::bottom;
};

class RibbonKeyTipOverlay final : public QWidget {
    Q_OBJECT

  public:
    // Covers `host` and follows its size.
    explicit RibbonKeyTipOverlay(QWidget* host);

    void SetTips(std::vector<ShownKeyTip> tips);
    const std::vector<ShownKeyTip>& Tips() const { return tips_; }
    // Where the tip at `index` is drawn, in the overlay's (the host's) coordinates.
    QRect TipRect(std::size_t index) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPoint Anchor(const ShownKeyTip& tip, const QRect& area) const;
    QRect MenuEntryTip(const ShownKeyTip& tip, const QRect& area, QSize size) const;

    std::vector<ShownKeyTip> tips_;
};

} // namespace zapis
