// The ribbon as the program builds it, against its layout tables: categories,
// panels, controls in order with their ids and labels, the application menu,
// the quick-access toolbar, the buttons at the right of the tabs, the menus
// and the start values.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>

#include "frame/command_icons.h"
#include "frame/command_texts.h"
#include "frame_test_support.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon.h"
#include "ribbon/ribbon_application_menu.h"
#include "ribbon/ribbon_category.h"
#include "ribbon/ribbon_controls.h"
#include "ribbon/ribbon_font_combo_box.h"
#include "ribbon/ribbon_panel.h"
#include "ribbon/ribbon_quick_access.h"
#include "support/frame_parts.h"

using namespace zapis;
using namespace zapis::testing;
using Kind = RibbonElementKind;

namespace {

// One expected ribbon element. All rows of one category and panel are read in table order, and
// that order must match the panel's Elements() list.
struct Row {
    const char* category;
    const char* panel;
    // The same order value may appear more than once, as with the two Buttons at 2 in "Písmo".
    // They are then expected in the sequence the table lists them. The 0 rows come last in their
    // panel, so the launch button must also be listed last.
    int order; // 0: the panel caption's launch button
    Kind kind;
    // 0 for separators and labels, which carry no command. everyRibbonCommandHasItsAction skips
    // them.
    int id;
    const char* label;
};

// clang-format off
const Row kLayout[] = {
    {"Etalón - vzorový text", "Etalón", 1, Kind::LargeButton, 32873, "Otvoriť"},
    {"Etalón - vzorový text", "Etalón", 2, Kind::Separator, 0, ""},
    {"Etalón - vzorový text", "Etalón", 3, Kind::Button, 32875, "Zatvoriť"},
    {"Etalón - vzorový text", "Etalón", 4, Kind::CheckBox, 32781, "Zobraziť adresár"},
    {"Etalón - vzorový text", "Študent", 1, Kind::LargeButton, 32889, "Otvoriť"},
    {"Etalón - vzorový text", "Študent", 2, Kind::Button, 32893, "Nový"},
    {"Etalón - vzorový text", "Študent", 3, Kind::Button, 32894, "Uložiť"},
    {"Etalón - vzorový text", "Študent", 4, Kind::Button, 32891, "Zatvoriť"},
    {"Etalón - vzorový text", "Nastavenie", 1, Kind::LargeButton, 32772, "Možnosti"},

    {"Editor - písaný text", "Dokument", 1, Kind::LargeButton, 57600, "Nový"},
    {"Editor - písaný text", "Schránka", 1, Kind::LargeButton, 57637, "Vložiť"},
    {"Editor - písaný text", "Schránka", 2, Kind::Button, 57635, "Zmazať"},
    {"Editor - písaný text", "Schránka", 3, Kind::Button, 57634, "Kopírovať"},
    {"Editor - písaný text", "Schránka", 4, Kind::Button, 57643, "Späť"},
    {"Editor - písaný text", "Písmo", 1, Kind::FontComboBox, 32811, ""},
    {"Editor - písaný text", "Písmo", 2, Kind::Button, 32790, ""},
    {"Editor - písaný text", "Písmo", 2, Kind::Button, 32892, ""},
    {"Editor - písaný text", "Písmo", 3, Kind::ComboBox, 32812, ""},
    {"Editor - písaný text", "Písmo", 0, Kind::LaunchButton, 57696, ""},
    {"Editor - písaný text", "Úpravy ", 1, Kind::SplitButton, 57636, "Nájsť"},
    {"Editor - písaný text", "Úpravy ", 2, Kind::Button, 57641, "Nahradiť"},
    {"Editor - písaný text", "Úpravy ", 3, Kind::Button, 57642, "Označiť všetko"},
    {"Editor - písaný text", "Časový panel", 1, Kind::CheckBox, 32801, "Písanie v trvaní"},
    {"Editor - písaný text", "Časový panel", 1, Kind::ComboBox, 32821, ""},
    {"Editor - písaný text", "Časový panel", 2, Kind::CheckBox, 32819, "Zobraziť postup"},
    {"Editor - písaný text", "Časový panel", 3, Kind::ProgressBar, 32800, ""},
    {"Editor - písaný text", "Predloha", 1, Kind::CheckBox, 32825, "Označenie riadku"},
    {"Editor - písaný text", "Predloha", 2, Kind::CheckBox, 32787, "Zobraziť text"},
    {"Editor - písaný text", "Písaný text", 1, Kind::LargeButton, 32775, "Vyhodnotiť"},
    {"Editor - písaný text", "Nápoveď", 1, Kind::SplitButton, 32802, "Menu"},

    {"Výsledok - vyhodnotený text", "Výsledok", 1, Kind::LargeButton, 32842, "Uložiť"},
    {"Výsledok - vyhodnotený text", "Výsledok", 2, Kind::CheckBox, 32885, "Nedopísaný text"},
    {"Výsledok - vyhodnotený text", "Výsledok", 3, Kind::CheckBox, 32846, "Digitálny podpis"},
    {"Výsledok - vyhodnotený text", "Výsledok", 4, Kind::Separator, 0, ""},
    {"Výsledok - vyhodnotený text", "Výsledok", 5, Kind::Label, 0, "Dĺžka riadku podľa:"},
    {"Výsledok - vyhodnotený text", "Výsledok", 6, Kind::CheckBox, 32837, "písma a šírky okna"},
    {"Výsledok - vyhodnotený text", "Výsledok", 7, Kind::CheckBox, 32839, "max. počtu znakov"},
    {"Výsledok - vyhodnotený text", "Výsledok", 7, Kind::EditBox, 32840, " "},
    {"Výsledok - vyhodnotený text", "Výsledok", 0, Kind::LaunchButton, 32767, ""},
    {"Výsledok - vyhodnotený text", "Archív", 1, Kind::LargeButton, 32831, "Otvoriť"},
    {"Výsledok - vyhodnotený text", "Archív", 2, Kind::Separator, 0, ""},
    {"Výsledok - vyhodnotený text", "Archív", 3, Kind::CheckBox, 32791, "Zobraziť adresár"},
    {"Výsledok - vyhodnotený text", "Archív", 4, Kind::ComboBox, 32855, ""},
    {"Výsledok - vyhodnotený text", "Archív", 4, Kind::Label, 0, "Typ súborov"},
    {"Výsledok - vyhodnotený text", "Archív", 5, Kind::Button, 32832, "Zatvoriť"},
};

// One ribbon panel and whether IsJustified must report true for it.
struct PanelRow {
    const char* category;
    const char* panel;
    bool justified;
};

// The table order serves twice: as the panel order within each category, and as the sequence of
// panelElements data rows. Panel names are compared exactly, including the trailing blank of
// "Úpravy ".
const PanelRow kPanels[] = {
    {"Etalón - vzorový text", "Etalón", true},
    {"Etalón - vzorový text", "Študent", false},
    {"Etalón - vzorový text", "Nastavenie", false},
    {"Editor - písaný text", "Dokument", false},
    {"Editor - písaný text", "Schránka", false},
    {"Editor - písaný text", "Písmo", false},
    {"Editor - písaný text", "Úpravy ", false},
    {"Editor - písaný text", "Časový panel", false},
    {"Editor - písaný text", "Predloha", true},
    {"Editor - písaný text", "Písaný text", false},
    {"Editor - písaný text", "Nápoveď", false},
    {"Výsledok - vyhodnotený text", "Výsledok", true},
    {"Výsledok - vyhodnotený text", "Archív", true},
};

// One expected menu entry. Id 0 with empty text marks a separator; any other id must equal the
// action's data() as an int.
struct MenuRow {
    int id;
    const char* text;
};

// Two separators split this menu into three groups, so CompareMenu expects 10 actions in all.
const MenuRow kStyleMenu[] = {
    {32985, "Štandard"}, {32986, "Modrá"}, {32987, "Čierna"}, {32988, "Akvamarínová"}, {32989, "Strieborná"},
    {0, ""}, {33072, "Panel sprava doľava"}, {0, ""}, {59393, "Stavový riadok"}, {32823, "Hlavička písaného textu"},
};
// The texts carry a tab and the shortcut, so each action's text() must include "\tCtrl+F" or
// "\tCtrl+G" exactly.
const MenuRow kFindMenu[] = {{57636, "Nájsť...\tCtrl+F"}, {33014, "Prejsť...\tCtrl+G"}};
// Seven entries and no separator.
const MenuRow kHelpMenu[] = {
    {32762, "Poloha rúk"}, {32764, "Posun kurzora"}, {32765, "Označenie textu"}, {32768, "Mazanie textu"},
    {32770, "Operácia so schránkou"}, {32771, "Kopírovanie a presúvanie"}, {32773, "Hľadanie a nahradzovanie"},
};
// clang-format on

QString U(const char* text) {
    // The table literals are UTF-8, so converting through fromUtf8 keeps the accented letters
    // equal to the QStringLiteral names the ribbon reports.
    return QString::fromUtf8(text);
}

// A linear search by exact name that returns the first match. It returns null when there is no
// match, and every caller QVERIFYs the result.
const RibbonCategoryPage* FindCategory(const Ribbon& ribbon, const QString& name) {
    for (int position = 0; position < ribbon.CategoryCount(); ++position) {
        if (ribbon.Category(position)->Name() == name) {
            return ribbon.Category(position);
        }
    }
    return nullptr;
}

// Keeps the kLayout rows of one category and panel in table order. Widget is null because Describe
// never reads it.
std::vector<RibbonElementInfo> ExpectedElements(const QString& category, const QString& panel) {
    std::vector<RibbonElementInfo> elements;
    for (const Row& row : kLayout) {
        if (U(row.category) == category && U(row.panel) == panel) {
            elements.push_back({row.kind, row.id, U(row.label), row.order, nullptr});
        }
    }
    return elements;
}

// For example, the first kLayout row renders as 1 LargeButton #32873 "Otvoriť". Comparing lists of
// these strings makes a failure show which element differs, with all its fields.
QString Describe(const RibbonElementInfo& e) {
    return QStringLiteral("%1 %2 #%3 \"%4\"")
        .arg(e.order)
        .arg(RibbonElementKindName(e.kind))
        .arg(e.id)
        .arg(e.label);
}

// Checks the count first. A failed QCOMPARE returns from this helper, so entries are never indexed
// past a size mismatch. For separators the index is the failure message.
void CompareMenu(const QMenu* menu, const MenuRow* rows, std::size_t count) {
    const QList<QAction*> entries = menu->actions();
    QCOMPARE(entries.size(), static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i) {
        if (rows[i].id == 0) {
            QVERIFY2(entries[i]->isSeparator(), qPrintable(QString::number(i)));
            continue;
        }
        QCOMPARE(entries[i]->data().toInt(), rows[i].id);
        QCOMPARE(entries[i]->text(), U(rows[i].text));
    }
}

} // namespace

// One frame, built in initTestCase, is shared by every slot. Slots that change it, such as recent
// files and quick-access toggles, put it back, because later slots expect the start state.
class TestRibbonLayout : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Building the frame once keeps the slots fast. ribbon_ points into it and is valid only while
    // frame_ lives.
    void initTestCase() {
        frame_ = testing::MakeFrame();
        QVERIFY(frame_);
        ribbon_ = frame_->RibbonBar();
        QVERIFY(ribbon_);
    }

    // Members are destroyed in reverse order, so settings_ would go before frame_. Resetting here
    // destroys the frame first, while settings_ still exists.
    void cleanupTestCase() { frame_.reset(); }

    // Exactly three categories, in the order that CategoryPositionsFor gives for three.
    void categoriesInOrder() {
        QCOMPARE(ribbon_->CategoryCount(), 3);
        QCOMPARE(ribbon_->Category(0)->Name(), QStringLiteral("Etalón - vzorový text"));
        QCOMPARE(ribbon_->Category(1)->Name(), QStringLiteral("Editor - písaný text"));
        QCOMPARE(ribbon_->Category(2)->Name(), QStringLiteral("Výsledok - vyhodnotený text"));
    }

    // Splits kPanels into one list per category and keeps the table order. Any category not
    // starting with "Etal" or "Editor" goes to result.
    void panelsInOrder_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("panels");
        QStringList etalon;
        QStringList editor;
        QStringList result;
        for (const PanelRow& row : kPanels) {
            QStringList& list = U(row.category).startsWith(QStringLiteral("Etal"))     ? etalon
                                : U(row.category).startsWith(QStringLiteral("Editor")) ? editor
                                                                                       : result;
            list << U(row.panel);
        }
        QTest::newRow("Etalón") << QStringLiteral("Etalón - vzorový text") << etalon;
        QTest::newRow("Editor") << QStringLiteral("Editor - písaný text") << editor;
        QTest::newRow("Výsledok") << QStringLiteral("Výsledok - vyhodnotený text") << result;
    }

    // Panel names are compared as a whole list, so a missing, extra or reordered panel fails.
    void panelsInOrder() {
        QFETCH(QString, category);
        QFETCH(QStringList, panels);
        const RibbonCategoryPage* page = FindCategory(*ribbon_, category);
        QVERIFY(page);
        QStringList names;
        for (const RibbonPanel* panel : page->Panels()) {
            names << panel->Name();
        }
        QCOMPARE(names, panels);
    }

    // Each panel name becomes a data tag. The names in kPanels are all different, so the tags are
    // distinct.
    void panelElements_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("justified");
        for (const PanelRow& row : kPanels) {
            QTest::newRow(row.panel) << U(row.category) << U(row.panel) << row.justified;
        }
    }

    void panelElements() {
        QFETCH(QString, category);
        QFETCH(QString, panel);
        QFETCH(bool, justified);
        const RibbonCategoryPage* page = FindCategory(*ribbon_, category);
        QVERIFY(page);
        const RibbonPanel* found = nullptr;
        // The loop does not stop at a match, so with duplicate names the last panel would be
        // taken.
        for (const RibbonPanel* candidate : page->Panels()) {
            if (candidate->Name() == panel) {
                found = candidate;
            }
        }
        QVERIFY(found);
        QCOMPARE(found->IsJustified(), justified);
        QStringList actual;
        for (const auto& element : found->Elements()) {
            actual << Describe(element);
            // Every element must also have its widget, although Describe ignores it.
            QVERIFY(element.widget);
        }
        QStringList expected;
        for (const auto& element : ExpectedElements(category, panel)) {
            expected << Describe(element);
        }
        // Kind, id, label and order are all compared for the whole panel at once.
        QCOMPARE(actual, expected);
    }

    // Each command id in the layout needs both an action in the command router and a widget the
    // ribbon can find by that id. The row's label serves as the failure message.
    void everyRibbonCommandHasItsAction() {
        for (const Row& row : kLayout) {
            if (row.id != 0) {
                QVERIFY2(frame_->Commands().HasAction(row.id), row.label);
                QCOMPARE(ribbon_->FindElement(row.id) != nullptr, true);
            }
        }
    }

    // Three lists are checked: the main items, the sub-items and the bottom buttons, each rendered
    // through Describe. Id 57607 appears both as item 6, a MenuButton, and as sub-item 2, a
    // Button.
    void applicationMenu() {
        const RibbonApplicationMenu* menu = ribbon_->ApplicationMenu();
        QStringList items;
        for (const auto& item : menu->Items()) {
            items << Describe(item);
        }
        const QStringList expectedItems = {
            QStringLiteral("1 Button #57600 \"Nový\""),
            QStringLiteral("2 Button #57601 \"Otvoriť\""),
            QStringLiteral("3 Button #32786 \"Uložiť\""),
            QStringLiteral("4 Button #32789 \"Uložiť ako\""),
            QStringLiteral("5 Separator #0 \"\""),
            QStringLiteral("6 MenuButton #57607 \"Tlačiť\""),
            QStringLiteral("7 RecentFileList #0 \"Naposledy použité súbory\""),
        };
        QCOMPARE(items, expectedItems);
        QStringList subItems;
        for (const auto& item : menu->SubItems()) {
            subItems << Describe(item);
        }
        const QStringList expectedSubItems = {
            QStringLiteral("1 Label #0 \"Náhľad a tlač dokumentu\""),
            QStringLiteral("2 Button #57607 \"Tlačiť\""),
            QStringLiteral("3 Button #57608 \"Rýchla tlač\""),
            QStringLiteral("4 Button #57609 \"Náhľad\""),
        };
        QCOMPARE(subItems, expectedSubItems);
        QStringList bottom;
        for (const auto& item : menu->BottomItems()) {
            bottom << Describe(item);
        }
        QCOMPARE(bottom, QStringList({QStringLiteral("1 Button #57664 \"O aplikácii\""),
                                      QStringLiteral("2 Button #57665 \"Koniec\"")}));
    }

    // contains allows further tooltip text around both phrases. The size must be exactly 45 by 45.
    void applicationButton() {
        const QToolButton* button = ribbon_->ApplicationButton();
        QCOMPARE(button->size(), QSize(45, 45));
        QVERIFY(button->toolTip().contains(QStringLiteral("Hlavné tlačidlo (klikni)")));
        QVERIFY(button->toolTip().contains(
            QStringLiteral("Obsahuje funkcie na otvorenie, uloženie a tlač dokumentu")));
    }

    // RefreshRecentFiles rebuilds the buttons from the list just set. Each text is "&", the
    // number, two blanks and the bare file name.
    void recentFilesListTheirEntries() {
        frame_->SetRecentFiles({QStringLiteral("/tmp/a/prvy.txt"), QStringLiteral("/tmp/b/druhy.txt")});
        RibbonApplicationMenu* menu = ribbon_->ApplicationMenu();
        menu->RefreshRecentFiles();
        const auto buttons = menu->findChildren<QToolButton*>();
        QStringList texts;
        for (const QToolButton* button : buttons) {
            texts << button->text();
        }
        QVERIFY(texts.contains(QStringLiteral("&1  prvy.txt")));
        QVERIFY(texts.contains(QStringLiteral("&2  druhy.txt")));
        // The action at RecentFileFirst + 1 belongs to the second file and carries its full path,
        // directory included.
        QCOMPARE(frame_->Commands().Action(cmd::RecentFileFirst + 1)->property("path").toString(),
                 QStringLiteral("/tmp/b/druhy.txt"));
        // Clears the list again so later slots see the shared frame's start state.
        frame_->SetRecentFiles({});
    }

    // The menu is popped up so the buttons get real geometry. Only texts starting with "&" are
    // counted as recent-file entries, and exactly two must be found.
    void recentFileEntriesStandAtTheLeft() {
        frame_->SetRecentFiles({QStringLiteral("/tmp/a/prvy.txt"), QStringLiteral("/tmp/b/druhy.txt")});
        RibbonApplicationMenu* menu = ribbon_->ApplicationMenu();
        menu->PopupBelow(ribbon_->ApplicationButton());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        int entries = 0;
        for (const QToolButton* button : menu->findChildren<QToolButton*>()) {
            if (!button->text().startsWith(QLatin1Char('&'))) {
                continue;
            }
            ++entries;
            // A tool button centres its text: a button wider than its text shows it centred.
            QVERIFY2(button->width() <= button->sizeHint().width(), qPrintable(button->text()));
            // 8 pixels is the most left margin allowed.
            QVERIFY(button->x() <= 8);
        }
        QCOMPARE(entries, 2);
        menu->hide();
        frame_->SetRecentFiles({});
    }

    // The heading must be wide enough for its text in the menu's font made bold, so it is not cut
    // off.
    void quickAccessMenuHeadingIsWhole() {
        auto* menu = ribbon_->QuickAccess()->findChild<QMenu*>();
        QVERIFY(menu);
        menu->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // value(0) gives null instead of failing when the menu has no actions, so the QVERIFY
        // catches an empty menu.
        QAction* heading = menu->actions().value(0);
        QVERIFY(heading);
        QFont bold = menu->font();
        bold.setBold(true);
        const int needed =
            QFontMetrics(bold).horizontalAdvance(QStringLiteral("Panel s nástrojmi Rýchly prístup"));
        QVERIFY2(
            menu->actionGeometry(heading).width() >= needed,
            qPrintable(QStringLiteral("%1 < %2").arg(menu->actionGeometry(heading).width()).arg(needed)));
        // If the heading is a QWidgetAction, its QLabel must also be at least as wide as its own
        // size hint.
        if (auto* widgetAction = qobject_cast<QWidgetAction*>(heading)) {
            auto* label = qobject_cast<QLabel*>(widgetAction->defaultWidget());
            QVERIFY(label);
            QVERIFY(label->width() >= label->sizeHint().width());
        }
        menu->hide();
    }

    // Five items, in order, with their shown state. Each button's isHidden must be the opposite of
    // its shown flag.
    void quickAccessToolbar() {
        const auto& items = ribbon_->QuickAccess()->Items();
        QStringList actual;
        for (const auto& item : items) {
            actual << QStringLiteral("%1 %2").arg(item.id).arg(item.shown ? QStringLiteral("shown")
                                                                          : QStringLiteral("hidden"));
            QCOMPARE(item.button->isHidden(), !item.shown);
        }
        QCOMPARE(actual, QStringList({QStringLiteral("57600 shown"), QStringLiteral("57601 hidden"),
                                      QStringLiteral("32786 hidden"), QStringLiteral("57609 shown"),
                                      QStringLiteral("57608 shown")}));
    }

    // Item 1 starts hidden, as quickAccessToolbar, declared just before, expects.
    void hiddenQuickAccessItemCanBeShownFromItsMenu() {
        RibbonQuickAccess* quickAccess = ribbon_->QuickAccess();
        QAction* openToggle = quickAccess->Items()[1].toggle;
        openToggle->trigger();
        QVERIFY(quickAccess->Items()[1].shown);
        QVERIFY(!quickAccess->Items()[1].button->isHidden());
        // The second trigger hides the item again, restoring the shared frame's start state.
        openToggle->trigger();
        QVERIFY(!quickAccess->Items()[1].shown);
    }

    // The button is found by object name. Its menu must match kStyleMenu, separators included.
    void styleButtonAndItsMenu() {
        auto* style = ribbon_->findChild<QToolButton*>(QStringLiteral("RibbonStyleButton"));
        QVERIFY(style);
        QCOMPARE(style->text(), QStringLiteral("Štýl"));
        QVERIFY(style->toolTip().contains(QStringLiteral("Zmeniť farebný štýl")));
        QVERIFY(style->toolTip().contains(QStringLiteral("Vyber jeden z farebných štýlov")));
        CompareMenu(style->menu(), kStyleMenu, std::size(kStyleMenu));
    }

    // The help button shows only an icon: its action carries the HelpFinder id and has empty text.
    void helpButtonAtTheRightOfTheTabs() {
        auto* help = ribbon_->findChild<QToolButton*>(QStringLiteral("RibbonHelpButton"));
        QVERIFY(help);
        QCOMPARE(help->defaultAction()->data().toInt(), static_cast<int>(cmd::HelpFinder));
        QCOMPARE(help->defaultAction()->text(), QString());
        QVERIFY(!help->icon().isNull());
    }

    // MenuButtonPopup gives each split button a separate arrow for its menu, while the main part
    // triggers the default action. That action must carry the button's own command id.
    void splitButtonMenus() {
        auto* find = ribbon_->FindElement<QToolButton>(cmd::EditFind);
        QVERIFY(find);
        QCOMPARE(find->popupMode(), QToolButton::MenuButtonPopup);
        QCOMPARE(find->defaultAction()->data().toInt(), static_cast<int>(cmd::EditFind));
        CompareMenu(find->menu(), kFindMenu, std::size(kFindMenu));
        auto* help = ribbon_->FindElement<QToolButton>(cmd::HelpMenu);
        QVERIFY(help);
        QCOMPARE(help->popupMode(), QToolButton::MenuButtonPopup);
        QCOMPARE(help->defaultAction()->data().toInt(), static_cast<int>(cmd::HelpMenu));
        CompareMenu(help->menu(), kHelpMenu, std::size(kHelpMenu));
    }

    // The frame's helpers must return the very widgets the ribbon holds for these commands. The
    // time combo lists "1 min" to "10 min" and starts at "2 min".
    void startValues() {
        QCOMPARE(TimeCombo(*frame_), ribbon_->FindElement<QComboBox>(cmd::TimeInterval));
        QCOMPARE(TimeCombo(*frame_)->count(), 10);
        QCOMPARE(TimeCombo(*frame_)->itemText(0), QStringLiteral("1 min"));
        QCOMPARE(TimeCombo(*frame_)->itemText(9), QStringLiteral("10 min"));
        QCOMPARE(TimeCombo(*frame_)->currentText(), QStringLiteral("2 min"));

        QCOMPARE(FileTypeCombo(*frame_), ribbon_->FindElement<QComboBox>(cmd::FileType));
        QCOMPARE(FileTypeCombo(*frame_)->count(), 2);
        QCOMPARE(FileTypeCombo(*frame_)->itemText(1), QStringLiteral("PDF"));
        QCOMPARE(FileTypeCombo(*frame_)->currentText(), QStringLiteral("TXT"));

        // The start value 52 lies inside the range from 40 to 300.
        auto* lineLength = ribbon_->FindElement<QSpinBox>(cmd::LineLengthChars);
        QVERIFY(lineLength);
        QCOMPARE(lineLength->text(), QStringLiteral("52"));
        QCOMPARE(lineLength->minimum(), 40);
        QCOMPARE(lineLength->maximum(), 300);

        // Nine sizes, starting at "11".
        auto* size = ribbon_->FindElement<QComboBox>(cmd::FontSize);
        QVERIFY(size);
        QCOMPARE(size->count(), 9);
        QCOMPARE(size->currentText(), QStringLiteral("11"));

        // Only monospaced families are offered, and "Courier New" is current at the start.
        auto* face = ribbon_->FindElement<RibbonFontComboBox>(cmd::FontFace);
        QVERIFY(face);
        QCOMPARE(face->fontFilters(), QFontComboBox::MonospacedFonts);
        QCOMPARE(face->currentText(), QStringLiteral("Courier New"));
        // Opening the popup fills the family list. The current text must survive that filling
        // unchanged.
        face->showPopup(); // the families are listed when wanted
        face->hidePopup();
        QCOMPARE(face->currentText(), QStringLiteral("Courier New"));
        // The editor's face is listed under its own name although the font
        // system draws it as Liberation Mono.
        const int courier = face->findText(QStringLiteral("Courier New"), Qt::MatchExactly);
        QVERIFY(courier >= 0);
        // Both names must be found, with "Liberation Mono" at a later index than "Courier New".
        QVERIFY(face->findText(QStringLiteral("Liberation Mono"), Qt::MatchExactly) > courier);

        // The cast makes both sides QWidget* so the pointers can be compared. The bar runs from 0
        // to 100, starts at 0 in infinite mode, and has a fixed size of 160 by 22.
        QCOMPARE(static_cast<QWidget*>(ProgressBar(*frame_)), ribbon_->FindElement(cmd::ProgressBar));
        QCOMPARE(ProgressBar(*frame_)->minimum(), 0);
        QCOMPARE(ProgressBar(*frame_)->maximum(), 100);
        QCOMPARE(ProgressBar(*frame_)->GetPos(), 0);
        QVERIFY(ProgressBar(*frame_)->IsInfiniteMode());
        QCOMPARE(ProgressBar(*frame_)->size(), QSize(160, 22));
    }

    // Leading blanks are part of the expected texts. An empty QString means the command has no
    // such text.
    void tooltipsAndDescriptions_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("new") << 57600 << QStringLiteral("Vytvorí nový dokument") << QStringLiteral("Nový");
        QTest::newRow("cut") << 57635
                             << QStringLiteral("Vymazanie vyznačenej oblasti textu a uloženie do pamäte")
                             << QStringLiteral("Vybrať");
        // The leading blank must be kept in the tooltip.
        QTest::newRow("font face, tooltip with a leading blank")
            << 32811 << QStringLiteral("Zmeniť typ písma pre celý editor")
            << QStringLiteral(" Zmeniť typ písma");
        QTest::newRow("by characters, description with a leading blank")
            << 32839 << QStringLiteral(" Dĺžka riadku podľa počtu znakov") << QStringLiteral("Dĺžka riadku");
        QTest::newRow("evaluate") << 32775 << QStringLiteral("Vyhodnotiť napísaný text")
                                  << QStringLiteral("3xENTER");
        QTest::newRow("go to, no line break") << 33014 << QStringLiteral("Prejsť na riadok") << QString();
        QTest::newRow("help sheets, no line break")
            << 32802 << QStringLiteral("Okná nápovede práce s textom") << QString();
        // The id one above the "Zatvoriť" button's id must have neither a description nor a
        // tooltip.
        QTest::newRow("no entry") << 32875 + 1 << QString() << QString();
    }

    // Both lookups are checked for every row, including the ones expected to be empty.
    void tooltipsAndDescriptions() {
        QFETCH(int, id);
        QFETCH(QString, description);
        QFETCH(QString, tooltip);
        QCOMPARE(CommandDescription(id), description);
        QCOMPARE(CommandTooltip(id), tooltip);
        // The action is checked only when there is a description. The tooltip must contain the
        // description trimmed and HTML-escaped, so the leading blank of the line-length row does
        // not count there.
        if (!description.isEmpty()) {
            QAction* action = frame_->Commands().Action(id);
            QCOMPARE(action->property("description").toString(), description);
            QVERIFY(action->toolTip().contains(description.trimmed().toHtmlEscaped()));
        }
    }

    // Controls of commands with neither tooltip nor label show no tooltip box.
    void controlsWithoutTextsHaveNoTooltip_data() {
        // Each of these must have an empty tooltip both on its ribbon control and on its action.
        QTest::addColumn<int>("id");
        QTest::newRow("bold") << int(cmd::FontBold);
        QTest::newRow("italic") << int(cmd::FontItalic);
        QTest::newRow("font dialog launcher") << int(cmd::FontDialog);
        QTest::newRow("line format launcher") << int(cmd::LineFormat);
        QTest::newRow("file type") << int(cmd::FileType);
    }

    void controlsWithoutTextsHaveNoTooltip() {
        QFETCH(int, id);
        QWidget* control = ribbon_->FindElement(id);
        QVERIFY(control);
        QCOMPARE(control->toolTip(), QString());
        QCOMPARE(frame_->Commands().Action(id)->toolTip(), QString());
    }

    // Each data tag is the decimal id. All of these actions must exist and be disabled.
    void commandsOfLaterPartsExistAndAreDisabled_data() {
        QTest::addColumn<int>("id");
        for (int id : {32873, 32875, 32889, 32893, 32894, 32891, 32772, 57637, 57635, 57634,
                       32811, 32790, 32892, 32812, 57696, 57636, 33014, 57641, 32825, 32775,
                       32842, 32885, 32846, 32837, 32839, 32840, 32767, 32831, 32832, 32823}) {
            QTest::newRow(QByteArray::number(id).constData()) << id;
        }
    }

    // HasAction is checked before Action(id) is read.
    void commandsOfLaterPartsExistAndAreDisabled() {
        QFETCH(int, id);
        QVERIFY(frame_->Commands().HasAction(id));
        QVERIFY(!frame_->Commands().Action(id)->isEnabled());
    }

    // All of these actions must be enabled in the frame's start state.
    void commandsOfTheFrameAreEnabled_data() {
        QTest::addColumn<int>("id");
        for (int id : {32985, 32986, 32987, 32988, 32989, 33072, 57607, 57608, 57609, 57667,
                       57670, 57665, 32781, 32787, 32791, 32855, 59393, 57642, 32801, 32819,
                       32821, 32802, 32762, 32764, 32765, 32768, 32770, 32771, 32773}) {
            QTest::newRow(QByteArray::number(id).constData()) << id;
        }
    }

    void commandsOfTheFrameAreEnabled() {
        QFETCH(int, id);
        QVERIFY(frame_->Commands().Action(id)->isEnabled());
    }

    // Only button kinds are checked, and "Označiť všetko" is skipped. owners maps each icon path
    // to the first id that used it.
    void everyButtonCommandHasItsOwnIcon() {
        QHash<QString, int> owners;
        for (const Row& row : kLayout) {
            const bool pictured = row.kind == Kind::Button || row.kind == Kind::LargeButton ||
                                  row.kind == Kind::SplitButton || row.kind == Kind::LaunchButton;
            if (!pictured || row.id == cmd::EditSelectAll) { // "Označiť všetko" has no picture
                continue;
            }
            const QString path = CommandIconPath(row.id);
            QVERIFY2(!path.isEmpty(), row.label);
            QVERIFY2(!QIcon(path).pixmap(32, 32).isNull(), qPrintable(path));
            // Two different ids may not share a path. The same id meeting its own path again
            // passes.
            QVERIFY2(!owners.contains(path) || owners.value(path) == row.id, qPrintable(path));
            owners.insert(path, row.id);
        }
    }

    // A panel that does not fit collapses into one button, pictured as the
    // others are.
    void everyCollapsedPanelHasAPicture() {
        // Each panel of each category must have a collapsed button whose icon gives a non-null
        // pixmap at that button's icon size.
        for (int position = 0; position < ribbon_->CategoryCount(); ++position) {
            const RibbonCategoryPage* page = ribbon_->Category(position);
            for (const RibbonPanel* panel : page->Panels()) {
                const QToolButton* button = page->CollapsedButton(panel);
                QVERIFY2(button, qPrintable(panel->Name()));
                QVERIFY2(!button->icon().pixmap(button->iconSize()).isNull(), qPrintable(panel->Name()));
            }
        }
    }

  private:
    // Owns the shared frame that every slot inspects.
    std::unique_ptr<CMainFrame> frame_;
    Ribbon* ribbon_ = nullptr;
    // Declared after frame_, so the test object destroys it first. cleanupTestCase therefore
    // resets frame_ beforehand.
    testing::IsolatedSettings settings_;
};

// Runs the slots in declaration order, which quickAccessToolbar and
// hiddenQuickAccessItemCanBeShownFromItsMenu rely on.
QTEST_MAIN(TestRibbonLayout)
#include "tst_ribbon_layout.moc"
