// The ribbon's hidden parts made when first wanted: the categories other than
// the start one and the application menu. Made late, they show the commands'
// states and the look in force as if they had been made at the start.

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "frame/frame_typing_view_host.h"
#include "frame/looks.h"
#include "frame_test_support.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon.h"
#include "ribbon/ribbon_application_menu.h"
#include "ribbon/ribbon_category.h"
#include "ribbon/ribbon_panel.h"

using namespace zapis;
using namespace zapis::testing;

namespace {

// Finds a panel's caption by its object name; it returns null when the panel has no such label,
// which callers check with QVERIFY.
QLabel* CaptionOf(RibbonPanel* panel) {
    return panel->findChild<QLabel*>(QStringLiteral("RibbonPanelCaption"));
}

// Reads the colour the widget actually draws its text in: the palette entry for its own foreground
// role, which may differ from WindowText.
QColor TextColour(const QWidget* widget) {
    return widget->palette().color(widget->foregroundRole());
}

} // namespace

class TestLateRibbon : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Checked after the window is exposed: showing the frame fills only the editor category and
    // makes no application menu.
    void onlyTheStartCategoryIsMadeAtTheStart() {
        const auto frame = MakeFrame();
        QVERIFY(frame);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        const Ribbon& ribbon = *frame->RibbonBar();
        // Positions come from the frame's CategoryPosition, so the test does not depend on the
        // order of the tabs.
        QVERIFY(ribbon.IsCategoryFilled(frame->CategoryPosition(rcEditor)));
        QVERIFY(!ribbon.IsCategoryFilled(frame->CategoryPosition(rcEtalon)));
        QVERIFY(!ribbon.IsCategoryFilled(frame->CategoryPosition(rcResult)));
        QVERIFY(!ribbon.IsApplicationMenuMade());
    }

    void aCategoryIsMadeWhenFirstActivated() {
        const auto frame = MakeFrame();
        frame->show();
        // Activating the result category fills it; the etalon category staying unfilled shows that
        // categories are made one at a time, not all together.
        frame->ActivateCategory(rcResult);
        const int result = frame->CategoryPosition(rcResult);
        QVERIFY(frame->RibbonBar()->IsCategoryFilled(result));
        QVERIFY(!frame->RibbonBar()->IsCategoryFilled(frame->CategoryPosition(rcEtalon)));
        // The archive button is looked up by its command id and must be visible in the page that
        // has just been shown.
        auto* archive = frame->RibbonBar()->FindElement<QToolButton>(cmd::OpenArchive);
        QVERIFY(archive);
        QVERIFY(archive->isVisible());
    }

    // The typing view reaches the ribbon's controls by id, also those of a
    // category not yet shown.
    void aControlLookedForMakesItsCategory() {
        const auto frame = MakeFrame();
        // The frame is never shown before the lookup, so the result category gets filled because a
        // control was asked for, not because it was shown.
        FrameTypingViewHost host(*frame, nullptr);
        auto* lineLength = qobject_cast<QSpinBox*>(host.RibbonControl(cmd::LineLengthChars));
        QVERIFY(lineLength);
        QVERIFY(frame->RibbonBar()->IsCategoryFilled(frame->CategoryPosition(rcResult)));
        // Set while hidden, it is what the category shows.
        lineLength->setValue(61);
        frame->show();
        frame->ActivateCategory(rcResult);
        // The same object comes back after activation, so the category filled by the lookup was
        // not made again, and the value set while it was hidden stays.
        QCOMPARE(frame->RibbonBar()->FindElement<QSpinBox>(cmd::LineLengthChars), lineLength);
        QCOMPARE(lineLength->value(), 61);
        QVERIFY(lineLength->isVisible());
    }

    void aCommandStateSetBeforeItsControlExistsShows() {
        const auto frame = MakeFrame();
        frame->show();
        CommandRouter& commands = frame->Commands();
        // Flips Signature from whatever it starts as and reads back the real value, so the test
        // holds whatever the default is.
        commands.Action(cmd::Signature)->setChecked(!commands.Action(cmd::Signature)->isChecked());
        const bool signature = commands.Action(cmd::Signature)->isChecked();
        // Both states are set while the etalon and result categories are still unmade; each
        // checkbox and button made later must take them from its action.
        commands.Action(cmd::ShowEtalonDir)->setChecked(true);
        commands.Action(cmd::ProfileSave)->setEnabled(false);

        frame->ActivateCategory(rcResult);
        auto* signatureBox = frame->RibbonBar()->FindElement<QCheckBox>(cmd::Signature);
        QVERIFY(signatureBox);
        QCOMPARE(signatureBox->isChecked(), signature);

        frame->ActivateCategory(rcEtalon);
        auto* texts = frame->RibbonBar()->FindElement<QCheckBox>(cmd::ShowEtalonDir);
        QVERIFY(texts);
        QVERIFY(texts->isChecked());
        auto* save = frame->RibbonBar()->FindElement<QToolButton>(cmd::ProfileSave);
        QVERIFY(save);
        QVERIFY(!save->isEnabled());
    }

    void aLookChosenBeforeACategoryIsMadeReachesIt_data() {
        QTest::addColumn<int>("look");
        // One row for each look id from LookStandard through LookSilver; the row is named by the
        // number.
        for (int look = cmd::LookStandard; look <= cmd::LookSilver; ++look) {
            QTest::newRow(qPrintable(QString::number(look))) << look;
        }
    }

    void aLookChosenBeforeACategoryIsMadeReachesIt() {
        QFETCH(int, look);
        const auto frame = MakeFrame();
        frame->show();
        // Waiting for exposure makes the later grab() draw a laid-out page.
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // The look is applied while the result category does not yet exist.
        frame->OnApplicationLook(look);
        frame->ActivateCategory(rcResult);
        RibbonCategoryPage* result = frame->RibbonBar()->Category(frame->CategoryPosition(rcResult));
        QLabel* caption = CaptionOf(result->Panels().front());
        QVERIFY(caption);
        const RibbonColors colours = frame->RibbonBar()->Colors();
        // The late-made caption must use the ribbon's current caption text colour.
        QCOMPARE(TextColour(caption), colours.captionText);

        // Drawn as the same category restyled in place is drawn.
        const QImage late = result->grab().toImage();
        // Switches to a different look and back, restyling the made category in place; Standard is
        // used as the other look when the row is Silver, so the switch is always a real change.
        // The two grabs must match pixel for pixel.
        frame->OnApplicationLook(look == cmd::LookSilver ? cmd::LookStandard : cmd::LookSilver);
        frame->OnApplicationLook(look);
        QCOMPARE(result->grab().toImage(), late);
    }

    // A panel's launch button shows the launcher, whatever its command's own
    // icon and however often the command's state changes.
    void aLaunchButtonKeepsItsIconWhenItsCommandChanges_data() {
        QTest::addColumn<int>("id");
        QTest::newRow("Písmo") << int(cmd::FontDialog);
        QTest::newRow("Výsledok") << int(cmd::LineFormat);
    }

    void aLaunchButtonKeepsItsIconWhenItsCommandChanges() {
        QFETCH(int, id);
        const auto frame = MakeFrame();
        // The frame is never shown or activated, so the launch buttons are reached by id alone.
        auto* launch = frame->RibbonBar()->FindElement<QToolButton>(id);
        QVERIFY(launch);
        QCOMPARE(launch->objectName(), QStringLiteral("RibbonLaunchButton"));
        // The cache key identifies the icon's data; an unchanged key means the button's icon was
        // not replaced.
        const qint64 launcher = launch->icon().cacheKey();
        QAction* action = frame->Commands().Action(id);
        // Toggles the enabled state twice, back to where it was; each change of the action is a
        // chance for the button to take the action's icon.
        action->setEnabled(!action->isEnabled());
        action->setEnabled(!action->isEnabled());
        QCOMPARE(launch->icon().cacheKey(), launcher);
        // The action's icon is null or different from the launcher, so the equality above is not
        // explained by both sharing one icon.
        QVERIFY(action->icon().isNull() || action->icon().cacheKey() != launcher);
    }

    void theApplicationMenuIsMadeWhenFirstOpened() {
        const auto frame = MakeFrame();
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // The look and the recent files are both set before the menu exists, so the menu made on
        // the first click must pick them up.
        frame->OnApplicationLook(cmd::LookBlack);
        frame->SetRecentFiles({QStringLiteral("/texty/prvy.txt"), QStringLiteral("/texty/druhy.txt")});
        QVERIFY(!frame->RibbonBar()->IsApplicationMenuMade());

        QTest::mouseClick(frame->RibbonBar()->ApplicationButton(), Qt::LeftButton);
        QVERIFY(frame->RibbonBar()->IsApplicationMenuMade());
        RibbonApplicationMenu* menu = frame->RibbonBar()->ApplicationMenu();
        QVERIFY(menu->isVisible());
        // The first menu item is FileNew.
        QCOMPARE(menu->Items().front().id, int(cmd::FileNew));
        QStringList recent;
        // Recent files are found as visible tool buttons carrying a tooltip; the paths set above
        // must both be among those tooltips.
        for (const QToolButton* button : menu->findChildren<QToolButton*>()) {
            if (!button->toolTip().isEmpty() && button->isVisible()) {
                recent << button->toolTip();
            }
        }
        QVERIFY(recent.contains(QStringLiteral("/texty/prvy.txt")));
        QVERIFY(recent.contains(QStringLiteral("/texty/druhy.txt")));
        const QLabel* heading = menu->findChild<QLabel*>(QStringLiteral("RibbonMenuHeading"));
        QVERIFY(heading);
        const RibbonColors colours = frame->RibbonBar()->Colors();
        // The heading colour depends on the tab text: when tabText's lightness is above 128 the
        // heading uses colours.text, otherwise tabText; a tabText of lightness 200 gives
        // colours.text.
        QCOMPARE(TextColour(heading), colours.tabText.lightness() > 128 ? colours.text : colours.tabText);
        menu->hide();
    }

  private:
    // Lives as long as the test object, so every test function runs with the same IsolatedSettings
    // in place.
    IsolatedSettings settings_;
};

QTEST_MAIN(TestLateRibbon)
#include "tst_late_ribbon.moc"
