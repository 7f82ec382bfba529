#include "dialogs/help_sheet_page.h"

#include "dialogs/modeless_sheet.h"
#include "dialogs/svg_text_pictures.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace zapis {

namespace {

const QString kCancel = QStringLiteral("Storno");

// Dialog units of "MS Shell Dlg" 8 in pixels, with room for the larger
// fonts of this desktop.
QSize PixelsOf(QSize dialogUnits) {
    return {dialogUnits.width() * 7 / 4, dialogUnits.height() * 27 / 10};
}

// The one style of every help page.
const QString& SheetStyle() {
    static const QString style = [] {
        QFile file(QStringLiteral(":/help/sheets/sheet.css"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return style;
}

} // namespace

CHelpPage::CHelpPage(const HelpPageKind& kind, ModelessSheet& sheet, QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(kind.className));

    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("text"));
    text->setOpenLinks(false);
    text->setFrameShape(QFrame::NoFrame);
    text->document()->setDefaultStyleSheet(SheetStyle());
    const QUrl source(QStringLiteral("qrc:/help/sheets/%1").arg(QLatin1String(kind.file)));
    SvgTextPictures::Install(*text->document(), source); // sharp at every scale of the screen
    text->setSource(source);

    auto* cancel = new QPushButton(kCancel, this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QPushButton::clicked, this, [&sheet] { sheet.PostClose(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    setFixedSize(PixelsOf(kind.dialogUnits));
}

} // namespace zapis
