// The view's font, line-format and display commands as the program binds
// them: enabled, checked from their update handlers, driven by the ribbon's
// own controls, which code sets without sending their commands.

#include "exercise/exercise_commands.h"
#include "exercise/font_commands.h"
#include "exercise/format_commands.h"
#include "platform/command_router.h"
#include "platform/editor_font.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon.h"
#include "ribbon/ribbon_controls.h"
#include "support/frame_parts.h"
#include "support/view_setting.h"
#include "typing_frame_support.h"

#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QSpinBox>
#include <QTest>

using namespace zapis;
using namespace zapis::testing;
using zapis::testing::TypingFrame;

// Checks that the exercise's font, line-format and display commands are bound to the frame's
// command router and enabled, and that check marks and ribbon controls follow the stored settings.
// Each test builds a TypingFrame, binds the exercise's commands and refreshes every update
// handler, so the actions start out reflecting the settings. Several tests separate setting a
// ribbon control from code, which must send no command, from user actions such as activated,
// stepBy or Return, which must.
class DisplayCommandsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // RefreshAll runs after Bind so the enabled and checked states come from the handlers Bind
    // just attached.
    void init() {
        f_ = std::make_unique<TypingFrame>();
        f_->frame->Exercise()->Bind(f_->frame->Commands());
        f_->frame->Commands().RefreshAll();
    }
    void cleanup() { f_.reset(); }

    // One row per command id, named by its number.
    void commandsAreBoundAndEnabled_data() {
        QTest::addColumn<int>("id");
        for (const int id :
             {cmd::FontFace, cmd::FontSize, cmd::FontDialog, cmd::FontBold, cmd::FontItalic, cmd::LineFormat,
              cmd::LineLengthChars, cmd::LineLengthByWindow, cmd::LineLengthByChars, cmd::ShowUntyped,
              cmd::ShowHeader, cmd::EtalonSync, cmd::Signature, cmd::EvaluationSwitch}) {
            QTest::addRow("%d", id) << id;
        }
    }
    void commandsAreBoundAndEnabled() {
        QFETCH(int, id);
        QVERIFY(f_->frame->Commands().IsBound(id));
        QVERIFY(f_->frame->Commands().Action(id)->isEnabled());
    }

    // checked is the mark expected right after init. Executing the command once must flip it, so
    // each row checks both the starting setting and the toggle.
    void checkMarksFollowTheSettings_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("checked");
        QTest::newRow("by window") << int(cmd::LineLengthByWindow) << true;
        QTest::newRow("by count") << int(cmd::LineLengthByChars) << false;
        QTest::newRow("untyped text") << int(cmd::ShowUntyped) << false;
        QTest::newRow("typed header") << int(cmd::ShowHeader) << false;
        QTest::newRow("etalon sync") << int(cmd::EtalonSync) << true;
        QTest::newRow("signature") << int(cmd::Signature) << true;
        QTest::newRow("evaluation") << int(cmd::EvaluationSwitch) << true;
    }
    void checkMarksFollowTheSettings() {
        QFETCH(int, id);
        QFETCH(bool, checked);
        QAction* action = f_->frame->Commands().Action(id);
        QCOMPARE(action->isChecked(), checked);
        f_->frame->Commands().Execute(id);
        QCOMPARE(action->isChecked(), !checked);
    }

    // The two mode boxes show opposite states of one setting. Clicking the checked by-window box
    // sets lineLengthMode to 1 and flips both boxes.
    void ribbonCheckBoxesOfTheModeShowOppositeStates() {
        auto* byWindow = f_->frame->RibbonBar()->FindElement<RibbonCheckBox>(cmd::LineLengthByWindow);
        auto* byCount = f_->frame->RibbonBar()->FindElement<RibbonCheckBox>(cmd::LineLengthByChars);
        QVERIFY(byWindow && byCount);
        QVERIFY(byWindow->isChecked() && !byCount->isChecked());
        byWindow->click(); // clicked while checked: both toggle
        QCOMPARE(f_->frame->Exercise()->Settings().lineLengthMode, 1);
        QVERIFY(!byWindow->isChecked() && byCount->isChecked());
    }

    // setCurrentIndex alone leaves the height at 20, and only activated sends the command.
    // Choosing 18 then gives a height of FontHeightForPointSize(18, dpi) and FontSize 14, and the
    // view's pixel size is that height negated.
    void sizeChosenInTheRibbon() {
        auto* sizes = f_->frame->RibbonBar()->FindElement<QComboBox>(cmd::FontSize);
        QVERIFY(sizes);
        const int item = sizes->findText(QStringLiteral("18"));
        sizes->setCurrentIndex(item);
        QCOMPARE(f_->frame->EditorFont().height, 20); // set from code: no command
        Q_EMIT sizes->activated(item);                // the user's choice
        QCOMPARE(f_->frame->EditorFont().height, FontHeightForPointSize(18, f_->view->logicalDpiY()));
        QCOMPARE(f_->frame->FontSize(), 14);
        QCOMPARE(f_->view->font().pixelSize(), -f_->frame->EditorFont().height);
    }

    // SyncRibbonFontControls pushes SetFontSize(17) and the new face into the ribbon: the size box
    // shows 18 and the face box the new name. Neither action is triggered, and the font height
    // stays at 20.
    void syncShowsSizeAndFaceWithoutCommands() {
        auto* sizes = f_->frame->RibbonBar()->FindElement<QComboBox>(cmd::FontSize);
        auto* faces = f_->frame->RibbonBar()->FindElement<QComboBox>(cmd::FontFace);
        QVERIFY(sizes && faces);
        int sent = 0;
        connect(f_->frame->Commands().Action(cmd::FontSize), &QAction::triggered, this, [&sent] { ++sent; });
        connect(f_->frame->Commands().Action(cmd::FontFace), &QAction::triggered, this, [&sent] { ++sent; });
        f_->frame->SetFontSize(17);
        LogFont font = f_->frame->EditorFont();
        font.faceName = "Liberation Mono";
        f_->frame->SetEditorFont(font);
        f_->frame->Exercise()->Fonts().SyncRibbonFontControls();
        QCOMPARE(sizes->currentText(), QStringLiteral("18"));
        QCOMPARE(faces->currentText(), QStringLiteral("Liberation Mono"));
        QCOMPARE(sent, 0);
        QCOMPARE(f_->frame->EditorFont().height, 20);
    }

    // The spin box starts at 52. It shows 88 only once UpdateLineLengthEdit runs after the setting
    // changes, and a user step from 88 stores 89.
    void lineLengthEditFollowsTheSetting() {
        auto* edit = f_->frame->RibbonBar()->FindElement<QSpinBox>(cmd::LineLengthChars);
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("52"));
        SetViewSetting(*f_->frame->Exercise(), &ViewSettings::maxLineChars, 88);
        f_->frame->Exercise()->Format().UpdateLineLengthEdit();
        QCOMPARE(edit->text(), QStringLiteral("88"));
        edit->stepBy(1); // the user's step sends the command
        QCOMPARE(f_->frame->Exercise()->Settings().maxLineChars, 89);
    }

    // The edit hands the command the text as typed; the stored number is
    // limited later, where the line length is derived.
    void lineLengthEditTakesAnyTypedText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("below the spin range") << QStringLiteral("10") << 10;
        QTest::newRow("thirty") << QStringLiteral("30") << 30;
        QTest::newRow("inside") << QStringLiteral("120") << 120;
        QTest::newRow("above the spin range") << QStringLiteral("400") << 400;
        QTest::newRow("letters") << QStringLiteral("abc") << 0;
        QTest::newRow("digits then letters") << QStringLiteral("64x") << 64;
    }
    // The stored value is the leading number of the typed text, or 0 when it starts with letters.
    // 64x stores 64, abc stores 0, and 10 or 400 are stored as they are, outside the spin range.
    // The edit keeps showing the text as typed, even after Return.
    void lineLengthEditTakesAnyTypedText() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        auto* edit = f_->frame->RibbonBar()->FindElement<QSpinBox>(cmd::LineLengthChars);
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(f_->frame->Exercise()->Settings().maxLineChars, stored);
        QCOMPARE(edit->text(), typed);
    }

    // The rows imply a range of 40 to 300. Inside it a key moves the number by one, and at either
    // end a step past the end leaves it where it is.
    void lineLengthSpinStepsFromTheShownNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("up inside") << QStringLiteral("120") << int(Qt::Key_Up) << QStringLiteral("121");
        QTest::newRow("down inside") << QStringLiteral("120") << int(Qt::Key_Down) << QStringLiteral("119");
        // A number outside the range: the first step, either way, goes to the
        // end of the range nearest to it.
        QTest::newRow("up from below") << QStringLiteral("10") << int(Qt::Key_Up) << QStringLiteral("40");
        QTest::newRow("down from below") << QStringLiteral("10") << int(Qt::Key_Down) << QStringLiteral("40");
        QTest::newRow("down from above")
            << QStringLiteral("400") << int(Qt::Key_Down) << QStringLiteral("300");
        QTest::newRow("up from above") << QStringLiteral("400") << int(Qt::Key_Up) << QStringLiteral("300");
        QTest::newRow("up at the top") << QStringLiteral("300") << int(Qt::Key_Up) << QStringLiteral("300");
        QTest::newRow("down at the bottom")
            << QStringLiteral("40") << int(Qt::Key_Down) << QStringLiteral("40");
    }
    // The step also stores the shown number, so maxLineChars matches the text afterwards.
    void lineLengthSpinStepsFromTheShownNumber() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, shown);
        auto* edit = f_->frame->RibbonBar()->FindElement<QSpinBox>(cmd::LineLengthChars);
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), shown);
        QCOMPARE(f_->frame->Exercise()->Settings().maxLineChars, shown.toInt());
    }

    // The stored face stays Courier New while the view draws it as Liberation Mono, a fixed-pitch
    // family.
    void courierNewIsDrawnInItsSubstitute() {
        QCOMPARE(f_->frame->EditorFont().faceName, std::string("Courier New"));
        QCOMPARE(QFontInfo(f_->view->font()).family(), QStringLiteral("Liberation Mono"));
        QVERIFY(QFontInfo(f_->view->font()).fixedPitch());
    }

    // Toggling italic refills the etalon pane, and its list, found by object name 1, must take the
    // new italic font.
    void fontChangeRefillsTheEtalonPaneInTheNewFont() {
        f_->LoadEtalon();
        f_->frame->Commands().Execute(cmd::FontItalic);
        QCOMPARE(int(f_->frame->EditorFont().italic), 1);
        QWidget* list = EtalonPane(*f_->frame)->widget()->findChild<QWidget*>(QStringLiteral("1"));
        QVERIFY(list);
        QVERIFY(list->font().italic());
    }

  private:
    // Rebuilt and rebound by init for every test and data row.
    std::unique_ptr<TypingFrame> f_;
};

QTEST_MAIN(DisplayCommandsTest)
#include "tst_display_commands.moc"
