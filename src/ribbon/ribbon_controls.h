#pragma once
// Ribbon controls bound to their command's action: they follow its enabled
// and checked state, and only the user's own choice sends the command.

#include <QCheckBox>
#include <QProgressBar>
#include <QSpinBox>

class QAction;
class QComboBox;

namespace zapis {

// Keeps `widget` enabled exactly when `action` is, and gives it the tooltip.
void FollowAction(QWidget* widget, QAction* action);

// A combo box whose user choice (not a change made in code) sends the command.
void BindComboBox(QComboBox* combo, QAction* action);

class RibbonCheckBox final : public QCheckBox {
    Q_OBJECT

  public:
    RibbonCheckBox(QAction* action, const QString& label, QWidget* parent);

  protected:
    // The click sends the command; the mark comes back from its update handler.
    void nextCheckState() override;

  private:
    void SyncFromAction();

    QAction* action_;
};

// Edit box with spin buttons: a step or Enter sends the command. The edit
// takes any text and keeps it as typed, for the command to read; the range
// only bounds value() and the steps, which start from the shown number.
class RibbonSpinEdit final : public QSpinBox {
    Q_OBJECT

  public:
    RibbonSpinEdit(QAction* action, QWidget* parent);
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

  Q_SIGNALS:
    // The user is done with the edit (Enter, Esc, a click on the spin buttons).
    void Done();

  protected:
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    // Both buttons always step: a shown number outside the range steps into it.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QAction* action_;
};

// Ribbon progress bar: positions are clamped to the range, and a flag tells
// whether it runs as a continuous animation (no limit) or shows progress.
class RibbonProgressBar final : public QProgressBar {
    Q_OBJECT

  public:
    explicit RibbonProgressBar(QWidget* parent);

    void SetPos(int position);
    int GetPos() const { return value(); }
    void SetInfiniteMode(bool on) { infinite_ = on; }
    bool IsInfiniteMode() const { return infinite_; }

  private:
    bool infinite_ = true;
};

} // namespace zapis
