// Help: the contents of the program's own help, or a pop-up for a context.

#include <QCursor>
#include <QFile>
#include <QWhatsThis>

#include <algorithm>
#include <array>

#include "frame/help_window.h"
#include "frame/main_frame.h"

using namespace zapis;

namespace {

// Help for the window's system commands and frame areas: none.
constexpr std::array<std::uint32_t, 9> kSilentContexts = {0x1EF02, 0x1EF06, 0x1EF12, 0x20064, 0x20080,
                                                          0x40002, 0x40008, 0x40009, 0x40014};

} // namespace

void CMainFrame::WinHelp(std::uint32_t data, unsigned /*command*/) {
    if (data == 0) {
        ShowHelpWindow();
        return;
    }
    if (std::find(kSilentContexts.begin(), kSilentContexts.end(), data) != kSilentContexts.end()) {
        return;
    }
    ShowContextHelp(data);
}

void CMainFrame::ShowHelpWindow() {
    if (!m_pHelpWindow) {
        m_pHelpWindow = new HelpWindow(this);
    }
    m_pHelpWindow->ShowContents();
    m_pHelpWindow->show();
    m_pHelpWindow->raise();
    m_pHelpWindow->activateWindow();
}

// A context's pop-up is its page "context_<hex>.html" when the help has one.
void CMainFrame::ShowContextHelp(std::uint32_t context) {
    QFile page(QStringLiteral(":/help/context_%1.html").arg(context, 0, 16));
    if (!page.open(QIODevice::ReadOnly)) {
        return;
    }
    QWhatsThis::showText(QCursor::pos(), QString::fromUtf8(page.readAll()), this);
}
