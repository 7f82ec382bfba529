// The contents of the three ribbon categories: their panels and controls.

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>

#include "frame/command_icons.h"
#include "frame/command_menu.h"
#include "frame/main_frame.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon.h"
#include "ribbon/ribbon_category.h"
#include "ribbon/ribbon_controls.h"
#include "ribbon/ribbon_key_tips.h"
#include "ribbon/ribbon_panel.h"

using namespace zapis;

namespace {

// kLarge and kSmall are the size argument of AddButton; kJustified is the third argument of
// AddPanel, which RibbonCategoryPage passes on to the RibbonPanel it makes, and which defaults to
// false there.
constexpr bool kLarge = true;
constexpr bool kSmall = false;
constexpr bool kJustified = true;

} // namespace

// Each panel appears in the order of its AddPanel call, left to right, because the page inserts
// every new panel before its closing stretch. Each control gets the router's QAction for its
// command id, so the handlers that CommandRouter::Bind registered for that id run it.
void CMainFrame::FillEtalonCategory(RibbonCategoryPage& category) {
    // m_pCommands is dereferenced without a check, so the router must exist before any
    // Fill…Category runs.
    CommandRouter& c = *m_pCommands;

    // A panel's icon is that of its main command, here and in the panels below.
    RibbonPanel* etalon =
        category.AddPanel(QStringLiteral("Etalón"), CommandIcon(cmd::OpenEtalon), kJustified);
    etalon->AddButton(c.Action(cmd::OpenEtalon), QStringLiteral("Otvoriť"), kLarge);
    // The separator splits the large Open button from the small Close button and the directory
    // check box.
    etalon->AddSeparator();
    etalon->AddButton(c.Action(cmd::CloseEtalon), QStringLiteral("Zatvoriť"), kSmall);
    etalon->AddCheckBox(c.Action(cmd::ShowEtalonDir), QStringLiteral("Zobraziť adresár"));

    // Open is the large button; New, Save and Close sit beside it as small ones.
    RibbonPanel* student = category.AddPanel(QStringLiteral("Študent"), CommandIcon(cmd::ProfileOpen));
    student->AddButton(c.Action(cmd::ProfileOpen), QStringLiteral("Otvoriť"), kLarge);
    student->AddButton(c.Action(cmd::ProfileNew), QStringLiteral("Nový"), kSmall);
    student->AddButton(c.Action(cmd::ProfileSave), QStringLiteral("Uložiť"), kSmall);
    student->AddButton(c.Action(cmd::ProfileClose), QStringLiteral("Zatvoriť"), kSmall);

    RibbonPanel* settings = category.AddPanel(QStringLiteral("Nastavenie"), CommandIcon(cmd::Options));
    settings->AddButton(c.Action(cmd::Options), QStringLiteral("Možnosti"), kLarge);
}

void CMainFrame::FillEditorCategory(RibbonCategoryPage& category) {
    CommandRouter& c = *m_pCommands;

    RibbonPanel* document = category.AddPanel(QStringLiteral("Dokument"), CommandIcon(cmd::FileNew));
    document->AddButton(c.Action(cmd::FileNew), QStringLiteral("Nový"), kLarge);

    RibbonPanel* clipboard = category.AddPanel(QStringLiteral("Schránka"), CommandIcon(cmd::EditPaste));
    clipboard->AddButton(c.Action(cmd::EditPaste), QStringLiteral("Vložiť"), kLarge);
    clipboard->AddButton(c.Action(cmd::EditCut), QStringLiteral("Zmazať"), kSmall);
    clipboard->AddButton(c.Action(cmd::EditCopy), QStringLiteral("Kopírovať"), kSmall);
    clipboard->AddButton(c.Action(cmd::EditUndo), QStringLiteral("Späť"), kSmall);

    RibbonPanel* font = category.AddPanel(QStringLiteral("Písmo"), CommandIcon(cmd::FontDialog));
    // Every BeginGroup is closed by an EndGroup before the next one opens, so the font face, the
    // Bold/Italic pair and the size list form three separate groups.
    font->BeginGroup();
    font->AddFontComboBox(c.Action(cmd::FontFace), 100);
    font->EndGroup();
    font->BeginGroup();
    // Without a label of their own, their key tips are the letters their icons show.
    RibbonKeyTips::SetKeys(font->AddButton(c.Action(cmd::FontBold), QString(), kSmall), QStringLiteral("B"));
    RibbonKeyTips::SetKeys(font->AddButton(c.Action(cmd::FontItalic), QString(), kSmall),
                           QStringLiteral("I"));
    font->EndGroup();
    font->BeginGroup();
    // The sizes are fixed text, from "8" up to "20" in nine steps.
    font->AddComboBox(c.Action(cmd::FontSize),
                      {QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                       QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
                       QStringLiteral("20")},
                      53, 3);
    font->EndGroup();
    // The panel's launch button runs the full font dialog command, which is also the command whose
    // icon the panel shows.
    font->SetLaunchButton(c.Action(cmd::FontDialog));

    RibbonPanel* edits = category.AddPanel(QStringLiteral("Úpravy "), CommandIcon(cmd::EditFind));
    // The pairs give each menu entry its command and its text. The Find button below carries this
    // menu, so EditFind is reachable both from the button and from its first entry.
    QMenu* findMenu =
        MakeCommandMenu(c, {{cmd::EditFind, "Nájsť...\tCtrl+F"}, {cmd::GoTo, "Prejsť...\tCtrl+G"}}, edits);
    edits->AddButton(c.Action(cmd::EditFind), QStringLiteral("Nájsť"), kSmall, findMenu);
    edits->AddButton(c.Action(cmd::EditReplace), QStringLiteral("Nahradiť"), kSmall);
    edits->AddButton(c.Action(cmd::EditSelectAll), QStringLiteral("Označiť všetko"), kSmall);

    RibbonPanel* timing = category.AddPanel(QStringLiteral("Časový panel"), CommandIcon(cmd::Evaluate));
    timing->BeginGroup();
    timing->AddCheckBox(c.Action(cmd::TimedWriting), QStringLiteral("Písanie v trvaní"));
    // The entries run from "1 min" to "10 min", so the entry at index i stands for i+1 minutes.
    // For example, index 1 is "2 min". The writing timer passes this index, not the text, to the
    // session.
    QStringList minutes;
    for (int minute = 1; minute <= 10; ++minute) {
        minutes << QStringLiteral("%1 min").arg(minute);
    }
    // The timer reads m_pTimeCombo->currentIndex() when it starts and at every tick, so this
    // pointer must be set before the first keystroke can start it.
    m_pTimeCombo = timing->AddComboBox(c.Action(cmd::TimeInterval), minutes, 43, 1);
    // "2 min" reads so in every layout, in the box and in its list.
    m_pTimeCombo->setLayoutDirection(Qt::LeftToRight);
    m_pTimeCombo->view()->setLayoutDirection(Qt::LeftToRight);
    // The group holds only the timed-writing check box and its time list; the progress check box
    // and the bar stand outside it.
    timing->EndGroup();
    timing->AddCheckBox(c.Action(cmd::ShowProgress), QStringLiteral("Zobraziť postup"));
    // m_pProgressBar is kept for the timer, which moves it within the 0–100 range set by
    // RibbonProgressBar and resets it to 0 when the clock stops.
    m_pProgressBar = timing->AddProgressBar(c.Action(cmd::ProgressBar), 160, 22);
    // Infinite mode is what OnTimedWriting sets while timed writing is off; each toggle of
    // TimedWriting switches it to the opposite of the new state.
    m_pProgressBar->SetInfiniteMode(true);

    RibbonPanel* model =
        category.AddPanel(QStringLiteral("Predloha"), CommandIcon(cmd::ShowEtalonText), kJustified);
    model->AddCheckBox(c.Action(cmd::EtalonSync), QStringLiteral("Označenie riadku"));
    model->AddCheckBox(c.Action(cmd::ShowEtalonText), QStringLiteral("Zobraziť text"));

    RibbonPanel* typed = category.AddPanel(QStringLiteral("Písaný text"), CommandIcon(cmd::Evaluate));
    typed->AddButton(c.Action(cmd::Evaluate), QStringLiteral("Vyhodnotiť"), kLarge);

    // The seven help topics are entries of one menu, carried by the single large Menu button.
    RibbonPanel* help = category.AddPanel(QStringLiteral("Nápoveď"), CommandIcon(cmd::HelpMenu));
    QMenu* helpMenu = MakeCommandMenu(c,
                                      {{cmd::HelpHands, "Poloha rúk"},
                                       {cmd::HelpCursor, "Posun kurzora"},
                                       {cmd::HelpSelection, "Označenie textu"},
                                       {cmd::HelpDeleting, "Mazanie textu"},
                                       {cmd::HelpClipboard, "Operácia so schránkou"},
                                       {cmd::HelpCopyMove, "Kopírovanie a presúvanie"},
                                       {cmd::HelpFindReplace, "Hľadanie a nahradzovanie"}},
                                      help);
    help->AddButton(c.Action(cmd::HelpMenu), QStringLiteral("Menu"), kLarge, helpMenu);
}

void CMainFrame::FillResultCategory(RibbonCategoryPage& category) {
    CommandRouter& c = *m_pCommands;

    RibbonPanel* result =
        category.AddPanel(QStringLiteral("Výsledok"), CommandIcon(cmd::SaveArchive), kJustified);
    result->AddButton(c.Action(cmd::SaveArchive), QStringLiteral("Uložiť"), kLarge);
    result->AddCheckBox(c.Action(cmd::ShowUntyped), QStringLiteral("Nedopísaný text"));
    result->AddCheckBox(c.Action(cmd::Signature), QStringLiteral("Digitálny podpis"));
    result->AddSeparator();
    // The label introduces the two check boxes below it, one for each way the line length can be
    // set.
    result->AddLabel(QStringLiteral("Dĺžka riadku podľa:"));
    result->AddCheckBox(c.Action(cmd::LineLengthByWindow), QStringLiteral("písma a šírky okna"));
    // The group keeps the character-count check box and its edit box together; the edit box's
    // label is a single space and its initial text is "52".
    result->BeginGroup();
    result->AddCheckBox(c.Action(cmd::LineLengthByChars), QStringLiteral("max. počtu znakov"));
    result->AddEditBox(c.Action(cmd::LineLengthChars), QStringLiteral(" "), 50, 40, 300,
                       QStringLiteral("52"));
    result->EndGroup();
    // The panel's launch button runs the line format command.
    result->SetLaunchButton(c.Action(cmd::LineFormat));

    RibbonPanel* archive =
        category.AddPanel(QStringLiteral("Archív"), CommandIcon(cmd::OpenArchive), kJustified);
    archive->AddButton(c.Action(cmd::OpenArchive), QStringLiteral("Otvoriť"), kLarge);
    archive->AddSeparator();
    archive->AddCheckBox(c.Action(cmd::ShowArchiveDir), QStringLiteral("Zobraziť adresár"));
    archive->BeginGroup();
    // m_pFileTypeCombo is kept so that other frame code can read the chosen type; index 0 is "TXT"
    // and index 1 is "PDF".
    m_pFileTypeCombo =
        archive->AddComboBox(c.Action(cmd::FileType), {QStringLiteral("TXT"), QStringLiteral("PDF")}, 25, 0);
    // The label follows the file-type list inside the same group, so it names the list beside it.
    archive->AddLabel(QStringLiteral("Typ súborov"));
    archive->EndGroup();
    archive->AddButton(c.Action(cmd::CloseArchive), QStringLiteral("Zatvoriť"), kSmall);
}
