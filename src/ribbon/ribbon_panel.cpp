#include "ribbon/ribbon_panel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/log_font.h"
#include "platform/text_codec.h"
#include "ribbon/ribbon.h"
#include "ribbon/ribbon_combo_box.h"
#include "ribbon/ribbon_controls.h"
#include "ribbon/ribbon_font_combo_box.h"
#include "ribbon/svg_icon.h"

namespace zapis {

namespace {

constexpr int kRowsPerColumn = 3;
constexpr int kRowHeight = 22;
constexpr int kCaptionHeight = 17;
// This works out to 3 rows of 22 plus 2 gaps of 2, which is 70.
constexpr int kContentHeight = kRowsPerColumn * kRowHeight + (kRowsPerColumn - 1) * 2;
constexpr int kSmallIcon = 16;
constexpr int kLargeIcon = 32;

QToolButton* MakeToolButton(QAction* action, const QString& label, bool large, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setText(label);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (large) {
        // A large button fills the whole content height, so it stands alone in its column.
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(kLargeIcon, kLargeIcon));
        button->setFixedHeight(kContentHeight);
        button->setMinimumWidth(44);
    } else {
        // A small button with no icon shows text only, so that no empty icon space is left.
        button->setToolButtonStyle(action->icon().isNull() ? Qt::ToolButtonTextOnly
                                                           : Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(kSmallIcon, kSmallIcon));
        button->setFixedHeight(kRowHeight);
    }
    return button;
}

} // namespace

RibbonPanel::RibbonPanel(const QString& name, const QIcon& icon, bool justified, QWidget* parent)
    : QFrame(parent), name_(name), icon_(icon), justified_(justified) {
    setObjectName(QStringLiteral("RibbonPanel"));
    // The panel keeps its natural size. The ribbon is expected to collapse it rather than shrink
    // it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // never squeezed
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 3, 4, 1);
    outer->setSpacing(2);

    columns_ = new QHBoxLayout;
    columns_->setSpacing(3);
    columns_->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(this);
    // The content row is exactly three rows high, which is also the height a large button takes.
    content->setFixedHeight(kContentHeight);
    content->setLayout(columns_);
    outer->addWidget(content);

    caption_ = new QHBoxLayout;
    caption_->setContentsMargins(0, 0, 0, 0);
    caption_->setSpacing(0);
    auto* title = new QLabel(name, this);
    title->setObjectName(QStringLiteral("RibbonPanelCaption"));
    title->setAlignment(Qt::AlignCenter);
    // The title is 2 pixels shorter than the caption band the paint code leaves for it.
    title->setFixedHeight(kCaptionHeight - 2);
    caption_->addWidget(title, 1);
    outer->addLayout(caption_);
}

QToolButton* RibbonPanel::AddButton(QAction* action, const QString& label, bool large, QMenu* menu) {
    auto* button = MakeToolButton(action, label, large, this);
    RibbonElementKind kind = large ? RibbonElementKind::LargeButton : RibbonElementKind::Button;
    if (menu) {
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
        // A button given a menu is recorded as a split button whether it is large or small. Its
        // tip then opens the menu.
        kind = RibbonElementKind::SplitButton;
    }
    Place(button, large);
    Record(kind, action->data().toInt(), label, button);
    return button;
}

RibbonCheckBox* RibbonPanel::AddCheckBox(QAction* action, const QString& label) {
    auto* box = new RibbonCheckBox(action, label, this);
    box->setFixedHeight(kRowHeight);
    box->setFocusPolicy(Qt::NoFocus);
    Place(box, false);
    Record(RibbonElementKind::CheckBox, action->data().toInt(), label, box);
    return box;
}

QComboBox* RibbonPanel::AddComboBox(QAction* action, const QStringList& items, int width, int selected) {
    auto* combo = new RibbonComboBox(this);
    combo->addItems(items);
    combo->setCurrentIndex(selected);
    // This gives 300 / 22, so about 13 items are visible before the list scrolls.
    combo->setMaxVisibleItems(300 / kRowHeight);
    int textWidth = width;
    for (const QString& item : items) {
        // The width is the widest of the given width and each item's text plus 8. For example, a
        // width of 40 with items measuring 30 and 50 gives 58, and adding the arrow's 22 gives 80.
        textWidth = std::max(textWidth, combo->fontMetrics().horizontalAdvance(item) + 8);
    }
    combo->setFixedWidth(textWidth + 22); // the text, plus the drop-down arrow
    combo->setFixedHeight(kRowHeight);
    combo->setFocusPolicy(Qt::ClickFocus);
    BindComboBox(combo, action);
    Place(combo, false);
    Record(RibbonElementKind::ComboBox, action->data().toInt(), QString(), combo);
    return combo;
}

RibbonFontComboBox* RibbonPanel::AddFontComboBox(QAction* action, int width) {
    // The editor's face is listed under its own name even where the font
    // system draws it with a substitute (Courier New as Liberation Mono).
    const QString editorFace = FromWindows1250(DefaultEditorFont().faceName);
    auto* combo =
        new RibbonFontComboBox(QFontComboBox::MonospacedFonts, QFontDatabase::Latin, {editorFace}, this);
    combo->setFixedWidth(width + 60);
    combo->setFixedHeight(kRowHeight);
    combo->setFocusPolicy(Qt::ClickFocus);
    BindComboBox(combo, action);
    Place(combo, false);
    Record(RibbonElementKind::FontComboBox, action->data().toInt(), QString(), combo);
    return combo;
}

RibbonSpinEdit* RibbonPanel::AddEditBox(QAction* action, const QString& label, int width, int minimum,
                                        int maximum, const QString& text) {
    // The caption label is placed in the column ahead of the edit but is not recorded as an
    // element. The label text is still recorded with the edit itself.
    if (!label.isEmpty()) {
        auto* caption = new QLabel(label, this);
        Place(caption, false);
    }
    auto* edit = new RibbonSpinEdit(action, this);
    edit->setRange(minimum, maximum);
    // The text is read as a whole number, and anything that is not a number gives 0.
    edit->setValue(text.toInt());
    edit->setFixedWidth(width + 18);
    edit->setFixedHeight(kRowHeight);
    Place(edit, false);
    Record(RibbonElementKind::EditBox, action->data().toInt(), label, edit);
    return edit;
}

RibbonProgressBar* RibbonPanel::AddProgressBar(QAction* action, int width, int height) {
    auto* bar = new RibbonProgressBar(this);
    bar->setFixedSize(width, height);
    bar->setToolTip(action->toolTip());
    Place(bar, false);
    Record(RibbonElementKind::ProgressBar, action->data().toInt(), QString(), bar);
    return bar;
}

QLabel* RibbonPanel::AddLabel(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setFixedHeight(kRowHeight);
    Place(label, false);
    Record(RibbonElementKind::Label, 0, text, label);
    return label;
}

void RibbonPanel::AddSeparator() {
    CloseColumn();
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("RibbonSeparator"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    columns_->addWidget(line);
    Record(RibbonElementKind::Separator, 0, QString(), line);
}

QToolButton* RibbonPanel::SetLaunchButton(QAction* action) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setObjectName(QStringLiteral("RibbonLaunchButton"));
    button->setAutoRaise(true);
    button->setIconSize(QSize(10, 10));
    // The launcher is 15 by 15, the same height as the caption title.
    button->setFixedSize(kCaptionHeight - 2, kCaptionHeight - 2);
    const QIcon launch = SvgIcon(QStringLiteral(":/icons/launch.svg"));
    button->setIcon(launch);
    // The button takes the action's icon at each change of the action (its
    // enabled state too): it keeps the launcher's own.
    connect(action, &QAction::changed, button, [button, launch] { button->setIcon(launch); });
    button->setFocusPolicy(Qt::NoFocus);
    caption_->addWidget(button);
    // The launcher skips Record, so it takes order 0, does not advance order_, and sits in the
    // caption row rather than in a column.
    RibbonElementInfo info{RibbonElementKind::LaunchButton, action->data().toInt(), QString(), 0, button};
    elements_.push_back(info);
    WatchForRelease(button);
    return button;
}

void RibbonPanel::BeginGroup() {
    auto* row = new QWidget(this);
    row->setFixedHeight(kRowHeight);
    Place(row, false);
    group_ = new QHBoxLayout(row);
    group_->setSpacing(2);
    group_->setContentsMargins(0, 0, 0, 0);
    // The group takes the next order number. Record gives that same number to every element added
    // until EndGroup.
    group_->setProperty("order", ++order_);
}

void RibbonPanel::EndGroup() {
    if (group_) {
        // The trailing stretch keeps the group's controls packed to the left.
        group_->addStretch(1);
    }
    group_ = nullptr;
}

void RibbonPanel::Place(QWidget* widget, bool large) {
    // While a group is open, each control goes into the group's row. The row itself took a single
    // row of a column when BeginGroup placed it.
    if (group_) {
        group_->addWidget(widget);
        return;
    }
    if (large) {
        // A large control closes the current column, so small controls added after it start a new
        // column to its right.
        CloseColumn();
        columns_->addWidget(widget);
        return;
    }
    // A new column starts when none is open or the current one holds three rows. For example, four
    // small buttons give three in one column and the fourth at the top of the next.
    if (!column_ || rowsInColumn_ == kRowsPerColumn) {
        CloseColumn();
        column_ = new QVBoxLayout;
        column_->setSpacing(2);
        column_->setContentsMargins(0, 0, 0, 0);
        if (justified_) {
            // With a leading stretch, and the trailing one CloseColumn adds, the rows sit centred
            // vertically. Without it they sit at the top.
            column_->addStretch(1);
        }
        columns_->addLayout(column_);
    }
    column_->addWidget(widget, 0, Qt::AlignLeft);
    ++rowsInColumn_;
}

void RibbonPanel::CloseColumn() {
    if (column_) {
        column_->addStretch(1);
    }
    column_ = nullptr;
    // Resetting the row count makes the next small control open a fresh column.
    rowsInColumn_ = 0;
}

void RibbonPanel::Record(RibbonElementKind kind, int id, const QString& label, QWidget* widget) {
    // Elements outside a group each take the next number, so the order shows which elements belong
    // to the same group.
    const int order = group_ ? group_->property("order").toInt() : ++order_;
    elements_.push_back({kind, id, label, order, widget});
    WatchForRelease(widget);
}

void RibbonPanel::WatchForRelease(QWidget* widget) {
    // Each finishing signal below hands the keyboard back through the ribbon, passing this panel.
    const auto release = [this] { Ribbon::ReleaseKeyboard(this); };
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, release);
    }
    if (auto* button = qobject_cast<QToolButton*>(widget); button && button->menu()) {
        connect(button->menu(), &QMenu::aboutToHide, this, release);
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        connect(combo, &QComboBox::activated, this, release);
        // The filter watches the window that holds the combo box's list, so its hiding can be
        // caught.
        combo->view()->parentWidget()->installEventFilter(this); // the list's popup
        if (QLineEdit* edit = combo->lineEdit()) {
            edit->installEventFilter(this); // Esc in the edit
        }
    }
    if (auto* edit = qobject_cast<RibbonSpinEdit*>(widget)) {
        connect(edit, &RibbonSpinEdit::Done, this, release);
    }
}

bool RibbonPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only the watched windows, meaning the combo lists' popups, count here. The line edits are
    // watched too, but they are not windows.
    if (event->type() == QEvent::Hide && qobject_cast<QWidget*>(watched)->isWindow()) {
        Ribbon::ReleaseKeyboard(this); // a combo box's list closed
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The event is not consumed, so Esc still reaches the edit after the release.
        Ribbon::ReleaseKeyboard(this); // done with a combo box's edit
    }
    return QFrame::eventFilter(watched, event);
}

void RibbonPanel::paintEvent(QPaintEvent*) {
    const RibbonColors colors = Ribbon::ColorsFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel border on whole pixels instead of blurring it across
    // two.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(body, 3, 3);

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, colors.panelTop);
    fill.setColorAt(1, colors.panelBottom);
    painter.fillPath(outline, fill);

    QRectF band = body;
    // The band is the bottom caption height of the body. Intersecting it with the outline keeps it
    // within the body's rounded corners.
    band.setTop(body.bottom() - kCaptionHeight);
    QPainterPath captionPath;
    captionPath.addRoundedRect(band, 3, 3);
    painter.fillPath(captionPath.intersected(outline), colors.captionBack);

    painter.setPen(QPen(colors.panelBorder, 1));
    painter.drawPath(outline);
}

} // namespace zapis
