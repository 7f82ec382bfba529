// The looks and the right-to-left layout.

#include <QApplication>
#include <QGuiApplication>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>

#include "frame/looks.h"
#include "frame/main_frame.h"
#include "platform/command_router.h"
#include "platform/wait_cursor.h"
#include "ribbon/ribbon.h"

using namespace zapis;

namespace {

// The wait cursor while a look is applied.
void UseFusionStyle() {
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
}

} // namespace

void CMainFrame::OnApplicationLook(int lookId) {
    const WaitCursor wait;
    m_nAppLook = lookId;
    const Look look = MakeLook(lookId, m_nColourStyle);
    m_nColourStyle = look.colourStyle;

    UseFusionStyle();
    QApplication::setPalette(look.palette);
    if (m_wndRibbonBar) {
        m_wndRibbonBar->SetColors(look.ribbon);
    }
    update();

    // Written only when it changed: the start applies the look it has just read.
    QSettings settings;
    bool stored = false;
    if (settings.value(QLatin1String(kApplicationLookKey)).toInt(&stored) != m_nAppLook || !stored) {
        settings.setValue(QLatin1String(kApplicationLookKey), m_nAppLook);
    }
    m_pCommands->RefreshAll(); // the radio mark, also when applied from outside a command
}

void CMainFrame::OnRightToLeft() {
    // The direction is the program's: it reaches every window, floating panes
    // included, and the style mirrors what should be mirrored.
    const bool rightToLeft = QGuiApplication::layoutDirection() != Qt::RightToLeft;
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    OnApplicationLook(m_nAppLook);
}
