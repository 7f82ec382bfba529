/*
 * Builds the about box: the application's icon at 32 pixels beside the version text, above one OK
 * button that accepts. The icon comes from the application's window icon, then from a bundled SVG
 * resource, then from the style's desktop icon. The fixed size constraint keeps the dialog at the
 * size of its contents.
 */
#include "dialogs/about_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace zapis {

namespace {
const QString kCaption = QStringLiteral("O aplikaci ZapisEditor");
const QString kVersionText = QStringLiteral("ZapisEditor - Verzia 3.4");
constexpr int kIconSize = 32;
} // namespace

CZapisAboutDlg::CZapisAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kCaption);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("applicationIcon"));
    QIcon applicationIcon = QApplication::windowIcon();
    if (applicationIcon.isNull()) {
        applicationIcon = QIcon(QStringLiteral(":/icons/app_logo.svg"));
    }
    // This check applies to the window icon as well: any icon with neither a listed size nor a
    // 32-pixel pixmap is replaced by the style's desktop icon.
    if (applicationIcon.availableSizes().isEmpty() && applicationIcon.pixmap(kIconSize).isNull()) {
        applicationIcon = style()->standardIcon(QStyle::SP_DesktopIcon);
    }
    icon->setPixmap(applicationIcon.pixmap(kIconSize, kIconSize));

    auto* text = new QLabel(kVersionText, this);
    text->setObjectName(QStringLiteral("versionText"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // The text is set explicitly, so the style's own label for the standard button is not used.
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace zapis
