#pragma once
// A modeless sheet driven as a user drives it: its tabs, its "Storno".

#include "dialogs/modeless_sheet.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace zapis::testing {

inline QTabWidget* Tabs(ModelessSheet& sheet) {
    return sheet.Window()->findChild<QTabWidget*>();
}

// Clicks "Storno" on the page shown.
inline void ClickStorno(ModelessSheet& sheet) {
    QTest::mouseClick(Tabs(sheet)->currentWidget()->findChild<QPushButton*>(QStringLiteral("cancelButton")),
                      Qt::LeftButton);
}

} // namespace zapis::testing
