#pragma once
// A docking pane whose contents are made when it is first shown or when they
// are first wanted, not with the window.

#include <QDockWidget>

#include <functional>

namespace zapis {

class PaneDock final : public QDockWidget {
    Q_OBJECT

  public:
    PaneDock(const QString& caption, QWidget* parent);

    // `make` gives the pane its contents (QDockWidget::setWidget).
    void SetContentsMaker(std::function<void()> make);
    // Runs the maker if it has not run yet.
    void MakeContents();
    bool HasContents() const { return !make_; }

    void setVisible(bool visible) override;

  private:
    std::function<void()> make_;
};

} // namespace zapis
