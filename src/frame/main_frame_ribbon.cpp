// The ribbon's frame: the application button and its menu, the buttons at
// the right of the tabs, the quick-access toolbar and the start category.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include "frame/category_positions.h"
#include "frame/command_menu.h"
#include "frame/looks.h"
#include "frame/main_frame.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon.h"
#include "ribbon/ribbon_application_menu.h"
#include "ribbon/ribbon_category.h"
#include "ribbon/ribbon_quick_access.h"
#include "ribbon/svg_icon.h"

using namespace zapis;

namespace {

// Both parts are HTML-escaped so characters like < and & show as written. The tip shows the bold
// title with the description on the next line.
QString RichTip(const QString& tooltip, const QString& description) {
    return QStringLiteral("<b>%1</b><br>%2").arg(tooltip.toHtmlEscaped(), description.toHtmlEscaped());
}

} // namespace

// Returns false before anything is created if either compiled-in picture is missing. Category
// positions are computed only after all three categories exist, and the start category is selected
// last, after its signal is connected.
bool CMainFrame::CreateRibbon() {
    // The pictures are compiled in; without them the program is broken. They
    // are rendered when first shown, not here.
    for (const char* picture : {":/icons/app_logo.svg", ":/icons/help.svg"}) {
        if (!QFile::exists(QString::fromLatin1(picture))) {
            return false;
        }
    }
    m_wndRibbonBar = new Ribbon(this);
    m_wndRibbonBar->setObjectName(QString::number(cmd::RibbonBarId));
    // These are the same colours MakeLook gives OnApplicationLook, so the ribbon starts in the
    // stored look.
    m_wndRibbonBar->SetColors(MakeLook(m_nAppLook, m_nColourStyle).ribbon);
    setMenuWidget(m_wndRibbonBar);

    AddMainMenu();
    m_wndRibbonBar->AddCategory(QStringLiteral("Etalón - vzorový text"),
                                [this](RibbonCategoryPage& category) { FillEtalonCategory(category); });
    m_wndRibbonBar->AddCategory(QStringLiteral("Editor - písaný text"),
                                [this](RibbonCategoryPage& category) { FillEditorCategory(category); });
    m_wndRibbonBar->AddCategory(QStringLiteral("Výsledok - vyhodnotený text"),
                                [this](RibbonCategoryPage& category) { FillResultCategory(category); });

    auto* style = new QToolButton(m_wndRibbonBar);
    style->setObjectName(QStringLiteral("RibbonStyleButton"));
    style->setText(QStringLiteral("Štýl"));
    style->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // InstantPopup makes a click open the menu straight away, with no separate arrow.
    style->setPopupMode(QToolButton::InstantPopup);
    style->setToolTip(
        RichTip(QStringLiteral("Zmeniť farebný štýl"), QStringLiteral("Vyber jeden z farebných štýlov")));
    QMenu* looks = MakeCommandMenu(*m_pCommands,
                                   {{cmd::LookStandard, "Štandard"},
                                    {cmd::LookBlue, "Modrá"},
                                    {cmd::LookBlack, "Čierna"},
                                    {cmd::LookAqua, "Akvamarínová"},
                                    {cmd::LookSilver, "Strieborná"},
                                    {0, nullptr},
                                    {cmd::RightToLeft, "Panel sprava doľava"},
                                    {0, nullptr},
                                    {cmd::ViewStatusBar, "Stavový riadok"},
                                    {cmd::ShowHeader, "Hlavička písaného textu"}},
                                   style);
    // The look in force stands out in bold beside its mark.
    connect(looks, &QMenu::aboutToShow, looks, [looks] {
        // The bold is set again on every opening, because the checked look can change between
        // openings.
        for (QAction* action : looks->actions()) {
            QFont font = action->font();
            font.setBold(action->isChecked());
            action->setFont(font);
        }
    });
    style->setMenu(looks);
    m_wndRibbonBar->AddTabElement(style);

    // The items use the router's own actions, so their enabled and checked states follow the
    // commands.
    RibbonQuickAccess* quickAccess = m_wndRibbonBar->QuickAccess();
    quickAccess->AddItem(m_pCommands->Action(cmd::FileNew), QStringLiteral("Nový"), true);
    quickAccess->AddItem(m_pCommands->Action(cmd::FileOpen), QStringLiteral("Otvoriť"), false);
    quickAccess->AddItem(m_pCommands->Action(cmd::Save), QStringLiteral("Uložiť"), false);
    quickAccess->AddItem(m_pCommands->Action(cmd::FilePrintPreview), QStringLiteral("Náhľad"), true);
    quickAccess->AddItem(m_pCommands->Action(cmd::FilePrintDirect), QStringLiteral("Rýchla tlač"), true);

    auto* help = new QToolButton(m_wndRibbonBar);
    help->setObjectName(QStringLiteral("RibbonHelpButton"));
    // With a default action, the button takes its icon, tip, enabled state and trigger from the
    // HelpFinder command.
    help->setDefaultAction(m_pCommands->Action(cmd::HelpFinder));
    help->setIconSize(QSize(16, 16));
    help->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_wndRibbonBar->AddTabElement(help);

    // The positions depend on how many categories the ribbon holds. The pane toggles and
    // SetShownPanes compare m_nActiveCategory against them.
    const CategoryPositions positions = CategoryPositionsFor(m_wndRibbonBar->CategoryCount());
    m_nEtalonCategory = positions.etalon;
    m_nEditorCategory = positions.editor;
    m_nResultCategory = positions.result;

    connect(m_wndRibbonBar, &Ribbon::ActiveCategoryChanged, this, &CMainFrame::OnRibbonCategoryChanged);
    // A command chosen from a minimised ribbon's drop-down closes it.
    connect(m_pCommands, &CommandRouter::Executed, m_wndRibbonBar, &Ribbon::CloseDropDown);
    // The student's keys belong to the editor once a ribbon control is done with.
    connect(m_wndRibbonBar, &Ribbon::KeyboardReleased, this, [this] {
        if (m_pEditor && m_pEditor->isVisible()) {
            m_pEditor->setFocus(Qt::OtherFocusReason);
        }
    });
    // m_nActiveCategory is set directly, so the frame's state is already right whether or not
    // SetActiveCategory emits the change signal.
    m_nActiveCategory = m_nEditorCategory;
    m_wndRibbonBar->SetActiveCategory(m_nEditorCategory, true);
    return true;
}

void CMainFrame::AddMainMenu() {
    m_wndRibbonBar->SetApplicationButton(
        SvgIcon(QStringLiteral(":/icons/app_logo.svg")), QStringLiteral("Hlavné tlačidlo (klikni)"),
        QStringLiteral("Obsahuje funkcie na otvorenie, uloženie a tlač dokumentu"), 45);
    // The menu is filled through a callback the ribbon calls, not here.
    m_wndRibbonBar->SetApplicationMenuFill(
        [this](RibbonApplicationMenu& menu) { FillApplicationMenu(menu); });
}

void CMainFrame::FillApplicationMenu(RibbonApplicationMenu& menu) {
    // Command states are refreshed each time the menu opens, so items such as New and Open show
    // whether the print preview has disabled them.
    connect(&menu, &RibbonApplicationMenu::AboutToShow, m_pCommands, &CommandRouter::RefreshAll);
    CommandRouter& commands = *m_pCommands;
    menu.AddButton(commands.Action(cmd::FileNew), QStringLiteral("Nový"));
    menu.AddButton(commands.Action(cmd::FileOpen), QStringLiteral("Otvoriť"));
    menu.AddButton(commands.Action(cmd::Save), QStringLiteral("Uložiť"));
    menu.AddButton(commands.Action(cmd::SaveAs), QStringLiteral("Uložiť ako"));
    menu.AddSeparator();
    menu.AddSubMenuButton(commands.Action(cmd::FilePrint), QStringLiteral("Tlačiť"));
    menu.AddSubMenuLabel(QStringLiteral("Náhľad a tlač dokumentu"));
    menu.AddSubMenuItem(commands.Action(cmd::FilePrint), QStringLiteral("Tlačiť"));
    menu.AddSubMenuItem(commands.Action(cmd::FilePrintDirect), QStringLiteral("Rýchla tlač"));
    menu.AddSubMenuItem(commands.Action(cmd::FilePrintPreview), QStringLiteral("Náhľad"));
    menu.AddRecentFileList(QStringLiteral("Naposledy použité súbory"), 300);
    menu.AddBottomButton(commands.Action(cmd::AppAbout), QStringLiteral("O aplikácii"));
    menu.AddBottomButton(commands.Action(cmd::AppExit), QStringLiteral("Koniec"));

    QList<QAction*> recent;
    // The list runs from RecentFileFirst to RecentFileLast and stops at the first id the router
    // has no action for, so a gap ends the list.
    for (int id = cmd::RecentFileFirst; id <= cmd::RecentFileLast && commands.HasAction(id); ++id) {
        recent << commands.Action(id);
    }
    menu.SetRecentFileActions(recent);
}
