#include "ribbon/ribbon_font_combo_box.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>
#include <QSignalBlocker>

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

// The list opens wider than the box, as Qt's font combo box does.
void RibbonFontComboBox::FitPopupWidth() {
    QWidget* popup = view()->window();
    const QScreen* where = screen();
    const int screenWidth = where ? where->availableGeometry().width() : width() * 5 / 3;
    popup->setFixedWidth(std::min(width() * 5 / 3, screenWidth));
}

void RibbonFontComboBox::showPopup() {
    EnsureListed();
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
