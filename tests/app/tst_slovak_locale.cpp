// With Slovak as the program's locale, Qt's widgets show Slovak numbers, while
// what the program writes and reads keeps the C locale's numbers.

#include "app/qt_translation.h"
#include "dialogs/number_fields.h"
#include "evaluation/clock.h"
#include "evaluation/evaluated_text.h"
#include "exercise/editor_contents.h"
#include "exercise/exercise_commands.h"
#include "support/session_test_access.h"
#include "support/view_setting.h"
#include "view/view_in_frame_support.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

#include <optional>

using zapis::testing::SetViewSetting;
using zapis::testing::ViewInFrame;

class TestSlovakLocale : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The Slovak default is set once before all tests; thePrintersPageStaysAsItWas briefly
    // switches to C and then calls this again.
    void initTestCase() { zapis::UseSlovakLocale(); }

    void qtsWidgetsAreSlovak() {
        QCOMPARE(QLocale().language(), QLocale::Slovak);
        QPrinter printer;
        QPrintDialog print(&printer);
        QCOMPARE(print.locale().language(), QLocale::Slovak);
        // 0.15 formatted with the dialog's locale gives a decimal comma, showing the widget took
        // the Slovak default.
        QCOMPARE(print.locale().toString(0.15), QStringLiteral("0,15"));
    }

    void fieldNumbersKeepTheDecimalPoint_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("number");
        QTest::addRow("point") << QStringLiteral("0.15") << true << 0.15;
        // The Slovak forms are rejected: "0,15" and "1 000" parse to nothing, so value_or turns
        // them into the expected 0.0.
        QTest::addRow("comma") << QStringLiteral("0,15") << false << 0.0;
        QTest::addRow("grouped") << QStringLiteral("1 000") << false << 0.0;
        QTest::addRow("integer") << QStringLiteral("1000") << true << 1000.0;
    }
    void fieldNumbersKeepTheDecimalPoint() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, number);
        const std::optional<double> parsed = zapis::ParseDecimalNumber(text);
        QCOMPARE(parsed.has_value(), accepted);
        QCOMPARE(parsed.value_or(0.0), number);
        // Formatting keeps the point and adds no grouping, whatever the default locale: 1234.5
        // stays "1234.5".
        QCOMPARE(zapis::FormatDecimalNumber(0.15), QStringLiteral("0.15"));
        QCOMPARE(zapis::FormatDecimalNumber(1234.5), QStringLiteral("1234.5"));
    }

    // The evaluated text is the evaluation core's bytes, its times written with
    // a decimal point.
    void theEvaluatedTextKeepsItsBytes() {
        ViewInFrame f;
        zapis::FakeClock clock;
        // A fixed clock is used because the expected text below reads the same clock, so both hold
        // the same time and compare byte for byte.
        clock.SetNow({2024, 5, 17, 13, 45, 9, 0});
        f.services.Use(clock);
        // 12300 ms must appear as "12.3" with a point in the evaluated text, as the find below
        // checks, not as "12,3".
        zapis::testing::SetElapsedMs(f.session, 12300);
        SetViewSetting(*f.frame->Exercise(), &zapis::ViewSettings::evalType, etSixGroup);
        QCOMPARE(f.session.OpenEtalon(f.Write(QStringLiteral("Diktat.txt"), "abc"),
                                      zapis::EtalonUse::nextEvaluation),
                 zapis::EtalonOpening::opened);
        f.session.KeepTypedText("axc");
        f.session.PrepareTypedText();
        f.session.CompareWithReference();
        f.session.ComputeResult(etCharacter, false);

        f.session.ShowEvaluatedText();

        // The expected text is built directly by ComposeEvaluatedText from the session's own
        // lines, result and settings. Any difference must therefore come from the session's
        // display path or the locale.
        CResultRecord record = f.session.Result();
        zapis::EvaluatedTextSettings settings;
        settings.authorName = "ZapisEditor";
        settings.elapsedMs = 12300;
        settings.evalType = etSixGroup;
        const zapis::EvaluatedText expected = zapis::ComposeEvaluatedText(
            f.session.DisplayLines().textLines, f.session.DisplayLines().markLines, record, settings,
            f.services.Context().clock());
        QCOMPARE(f.session.EvaluatedText(), expected.text);
        QCOMPARE(f.view->TextBytes(), expected.text);
        QVERIFY2(f.session.EvaluatedText().find("12.3") != std::string::npos,
                 f.session.EvaluatedText().c_str());
        // The system clock is restored, so nothing after this test sees the fixed time.
        f.services.UseSystemClock();
    }

    // The page the program prints on is the same as in the C locale.
    void thePrintersPageStaysAsItWas() {
        const QPageLayout slovak = QPrinter(QPrinter::HighResolution).pageLayout();
        // The layout is taken once under Slovak and once under C. UseSlovakLocale is called again
        // before the check, so a failing comparison still leaves Slovak as the default.
        QLocale::setDefault(QLocale::c());
        const QPageLayout c = QPrinter(QPrinter::HighResolution).pageLayout();
        zapis::UseSlovakLocale();
        QVERIFY(slovak.isEquivalentTo(c));
    }
};

QTEST_MAIN(TestSlovakLocale)
#include "tst_slovak_locale.moc"
