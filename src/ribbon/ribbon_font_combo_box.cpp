#include "ribbon/ribbon_font_combo_box.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace zapis {

RibbonFontComboBox::RibbonFontComboBox(QFontComboBox::FontFilters filters,
                                       QFontDatabase::WritingSystem writingSystem, QStringList ownFaces,
                                       QWidget* parent)
    : QComboBox(parent), filters_(filters), writingSystem_(writingSystem), ownFaces_(std::move(ownFaces)) {
    setEditable(true);
    ListOwnFaces();
    setCurrentIndex(count() > 0 ? 0 : -1);
}

void RibbonFontComboBox::EnsureListed() {
    if (families_) {
        return;
    }
    const QString shown = currentText();
    const QString chosen = currentIndex() >= 0 ? itemText(currentIndex()) : QString();
    families_ = new QFontComboBox(this);
    families_->hide();
    families_->setFontFilters(filters_);
    families_->setWritingSystem(writingSystem_);
    {
        const QSignalBlocker blocker(this);
        setModel(families_->model());
        setItemDelegate(families_->view()->itemDelegate());
        if (auto* list = qobject_cast<QListView*>(view())) {
            list->setUniformItemSizes(true);
        }
        ListOwnFaces();
        // The face shown is chosen when listed; a face the list lacks stays
        // shown over the item chosen before.
        const int shownItem = findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
        setCurrentIndex(shownItem >= 0 ? shownItem
                                       : findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive));
        if (currentText() != shown) {
            setEditText(shown);
        }
    }
    FitPopupWidth();
    // Connected after the hidden box's own update, so that this runs after it.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { ListOwnFaces(); });
}

// Each own face goes in alphabetical order when the list lacks it.
void RibbonFontComboBox::ListOwnFaces() {
    for (const QString& face : ownFaces_) {
        if (findText(face, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
            continue;
        }
        int at = 0;
        while (at < count() && itemText(at).compare(face, Qt::CaseInsensitive) < 0) {
            ++at;
        }
        insertItem(at, face);
    }
}

// The list opens wider than the box, as Qt's font combo box does, and at
// least as wide as its widest entry, so that no entry is cut.
void RibbonFontComboBox::FitPopupWidth() {
    QWidget* popup = view()->window();
    const QScreen* where = screen();
    const int screenWidth = where ? where->availableGeometry().width() : width() * 5 / 3;
    popup->setFixedWidth(std::min(std::max(width() * 5 / 3, WidestEntryWidth()), screenWidth));
}

// The popup's width around its widest entry. An entry is drawn as Qt's font
// combo box draws it: the font-type picture, the name in its own face half as
// large again as the list's font, two blanks and the writing system's sample.
// The item delegate's own size hint leaves out the picture and the sample.
int RibbonFontComboBox::WidestEntryWidth() const {
    constexpr int kPicture = 16 + 4;
    QAbstractItemView* list = view();
    QFont listed = list->font();
    listed.setPointSize(QFontInfo(listed).pointSize() * 3 / 2);
    const QString sample = QFontDatabase::writingSystemSample(writingSystem_);
    int widest = 0;
    for (int row = 0; row < count(); ++row) {
        const QString family = itemText(row);
        QFont own = listed;
        own.setFamilies({family});
        const QFontMetrics inOwn(own);
        const QString name = family + QStringLiteral("  ");
        const int nameWidth =
            std::max(inOwn.horizontalAdvance(name), QFontMetrics(listed).horizontalAdvance(name));
        widest = std::max(widest, kPicture + nameWidth + inOwn.horizontalAdvance(sample));
    }
    const auto* frame = qobject_cast<const QFrame*>(list->window());
    const int popupFrame = frame ? frame->frameWidth() : 0;
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    return widest + 2 * (popupFrame + list->frameWidth()) + scrollBar + 4;
}

void RibbonFontComboBox::showPopup() {
    EnsureListed();
    FitPopupWidth(); // the list may have changed since
    QComboBox::showPopup();
}

void RibbonFontComboBox::focusInEvent(QFocusEvent* event) {
    EnsureListed(); // typing completes from the list
    QComboBox::focusInEvent(event);
}

void RibbonFontComboBox::wheelEvent(QWheelEvent* event) {
    EnsureListed();
    QComboBox::wheelEvent(event);
}

void RibbonFontComboBox::resizeEvent(QResizeEvent* event) {
    if (families_) {
        FitPopupWidth();
    }
    QComboBox::resizeEvent(event);
}

} // namespace zapis
