/*
 * Builds the find sheet's three pages around the owner's FindSheetHost and passes page activation
 * and settings resets on to them. Each page gets the host rather than state of the sheet, so what
 * it shows comes from the host's settings.
 */
#include "dialogs/find_sheet.h"

#include "dialogs/find_pages.h"
#include "dialogs/find_sheet_host.h"

#include <QTabWidget>

namespace zapis {

namespace {
const QString kCaption = QStringLiteral("Najít a nahradit");
const QString kFindPage = QStringLiteral("Nájsť");
const QString kReplacePage = QStringLiteral("Nahradiť");
const QString kGotoPage = QStringLiteral("Prejsť na riadok");
} // namespace

CFindSheet::CFindSheet(FindSheetHost& host, QWidget* owner) : ModelessSheet(kCaption, owner), host_(host) {
    // Only a "Storno" close reaches the host; the close box ends the window without this signal.
    connect(this, &ModelessSheet::closedByStorno, this, [this] { host_.OnFindSheetClosed(); });
}

void CFindSheet::AddPages(QTabWidget& tabs) {
    // This pointer stays set after the window closes, so OnSettingsReset checks IsOpen before
    // using it.
    pages_ = &tabs;
    // Added in the order of Page, so index 0 is pageFind.
    tabs.addTab(new CPageFind(&host_, this), kFindPage);
    tabs.addTab(new CPageReplace(&host_, this), kReplacePage);
    tabs.addTab(new CPageGoto(&host_, this), kGotoPage);
}

void CFindSheet::OnSettingsReset() {
    if (!IsOpen() || !pages_) {
        return;
    }
    for (int index = 0; index < pages_->count(); ++index) {
        QWidget* page = pages_->widget(index);
        if (auto* find = qobject_cast<CPageFind*>(page)) {
            find->OnSettingsReset();
        } else if (auto* replace = qobject_cast<CPageReplace*>(page)) {
            replace->OnSettingsReset();
        }
    }
}

void CFindSheet::OnPageActivated(int index) {
    QWidget* page = pages_ ? pages_->widget(index) : nullptr;
    if (auto* find = qobject_cast<CPageFind*>(page)) {
        find->OnSetActive();
    } else if (auto* replace = qobject_cast<CPageReplace*>(page)) {
        replace->OnSetActive();
    } else if (auto* goTo = qobject_cast<CPageGoto*>(page)) {
        goTo->OnSetActive();
    }
}

} // namespace zapis
