// What the editor shows again after a change of line format or profile, by
// ribbon category and typing state.

#include "exercise/editor_contents.h"
#include "support/etalon_files.h"
#include "support/session_test_access.h"
#include "view/typing_test_support.h"

#include "evaluation/clock.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using zapis::testing::KeepTypedTextBehind;
using zapis::testing::ResultLog;
using zapis::testing::ShownDisplay;
using zapis::testing::ViewUnderTest;

// For each category and typing state, RefreshText is run against a view that already shows
// something, and the outcome is reduced to one of four labels before it is compared.
class EditorContentsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        fixture_ = std::make_unique<ViewUnderTest>();
        fixture_->services.Use(clock_);
    }
    void cleanup() { fixture_.reset(); }

    void refreshByCategoryAndState_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<TypingState>("state");
        QTest::addColumn<QString>("shown");
        // In the "shown" column, "etalon" means the loaded etalon bytes appear, "evaluation" means
        // exactly one result was computed, and an empty string means the view kept what it showed
        // before.
        QTest::newRow("Etalón") << 0 << TypingState::tsTyping << QStringLiteral("etalon");
        QTest::newRow("Výsledok, evaluated") << 2 << TypingState::tsEvaluated << QStringLiteral("evaluation");
        QTest::newRow("Výsledok, typing") << 2 << TypingState::tsTyping << QString();
        QTest::newRow("Editor, header") << 1 << TypingState::tsTypedWithHeader << QStringLiteral("header");
        QTest::newRow("Editor, kept typed")
            << 1 << TypingState::tsTypedNotEvaluated << QStringLiteral("typed");
        QTest::newRow("Editor, typing") << 1 << TypingState::tsTyping << QString();
    }
    void refreshByCategoryAndState() {
        QFETCH(int, category);
        QFETCH(TypingState, state);
        QFETCH(QString, shown);
        auto& f = *fixture_;
        // The temporary folder holds the etalon file only for this test. LoadEtalonBytes must
        // succeed, or the Etalón row would have nothing to show.
        QTemporaryDir etalonFolder;
        QVERIFY(zapis::testing::LoadEtalonBytes(f.session, etalonFolder.path(), "etalon"));
        f.host.category = category;
        // The typing state is set after the etalon is loaded and before the view's earlier
        // contents are arranged, so RefreshText sees all three together.
        zapis::testing::SetTypingState(f.session, state);
        KeepTypedTextBehind(f);
        // The log counts only results computed from this point on, so the setup above never counts
        // as an evaluation.
        const ResultLog results(f.session);
        f.exercise.Contents().RefreshText();
        QString seen = ShownDisplay(f.view);
        // Composed evaluated text differs from run to run in layout, so a single new result is
        // taken as "the evaluation was shown again" and mapped to that label.
        if (results.Count() == 1) {
            seen = QStringLiteral("evaluation");
        } else if (seen == QLatin1String(zapis::testing::kShownBefore)) {
            seen.clear();
        }
        QCOMPARE(seen, shown);
    }

  private:
    // The clock is declared before the fixture, so it outlives the services that use it.
    zapis::FakeClock clock_;
    std::unique_ptr<ViewUnderTest> fixture_;
};

QTEST_MAIN(EditorContentsTest)
#include "tst_editor_contents.moc"
