#pragma once
// One panel of a ribbon category: elements laid out in columns (a large
// button fills a column; small elements stack three to a column), the
// caption band beneath and an optional launch button in it.

#include <QFrame>
#include <QIcon>

#include <vector>

#include "ribbon/ribbon_element.h"

class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace zapis {

class RibbonCheckBox;
class RibbonFontComboBox;
class RibbonProgressBar;
class RibbonSpinEdit;

class RibbonPanel final : public QFrame {
    Q_OBJECT

  public:
    RibbonPanel(const QString& name, const QIcon& icon, bool justified, QWidget* parent);

    const QString& Name() const { return name_; }
    const QIcon& Icon() const { return icon_; }
    bool IsJustified() const { return justified_; }
    const std::vector<RibbonElementInfo>& Elements() const { return elements_; }

    // A button; large when `large`, a split button when `menu` is given.
    QToolButton* AddButton(QAction* action, const QString& label, bool large, QMenu* menu = nullptr);
    RibbonCheckBox* AddCheckBox(QAction* action, const QString& label);
    QComboBox* AddComboBox(QAction* action, const QStringList& items, int width, int selected);
    // The font families, listed when first wanted (see RibbonFontComboBox).
    RibbonFontComboBox* AddFontComboBox(QAction* action, int width);
    RibbonSpinEdit* AddEditBox(QAction* action, const QString& label, int width, int minimum, int maximum,
                               const QString& text);
    RibbonProgressBar* AddProgressBar(QAction* action, int width, int height);
    QLabel* AddLabel(const QString& text);
    void AddSeparator();
    QToolButton* SetLaunchButton(QAction* action);

    // Elements added between these share one row (a buttons group).
    void BeginGroup();
    void EndGroup();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The keyboard goes back to the editor when the user is done with `widget`.
    void WatchForRelease(QWidget* widget);
    void Place(QWidget* widget, bool large);
    void Record(RibbonElementKind kind, int id, const QString& label, QWidget* widget);
    void CloseColumn();

    QString name_;
    QIcon icon_;
    bool justified_;
    std::vector<RibbonElementInfo> elements_;
    int order_ = 0;

    QHBoxLayout* columns_ = nullptr;
    QVBoxLayout* column_ = nullptr; // the open column of small elements
    int rowsInColumn_ = 0;
    QHBoxLayout* group_ = nullptr; // the open group row
    QHBoxLayout* caption_ = nullptr;
};

} // namespace zapis
