// Dead keys as a student's keyboard sends them: real key presses on a private
// X server with the Slovak layout, with Qt's default input method loaded as on
// a student's desktop (the compose table of a Slovak UTF-8 locale). Every dead
// key of the layout before every key of the layout types the same bytes and
// leaves the same keystroke records as the same keys given to the editor as
// key events of their own: the editor takes its keys itself, and no compose
// table turns them into characters that were not pressed.

#include "support/etalon_files.h"
#include "support/private_x_server.h"
#include "support/result_log.h"
#include "support/x_test_keyboard.h"
#include "typing_test_support.h"

#include "evaluation/clock.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <vector>

using zapis::testing::PrivateXServer;
using zapis::testing::ResultLog;
using zapis::testing::SendKey;
using zapis::testing::ViewWithSeams;
using zapis::testing::XTestKeyboard;

namespace {

// A key of the Slovak layout: its keysym, the Qt key, and the text it types.
struct LayoutKey {
    QString keysym;
    int qtKey = Qt::Key_unknown;
    QString text;
};

// The dead keys of the Slovak layout that have a Windows-1250 accent.
const std::vector<LayoutKey>& DeadKeys() {
    static const std::vector<LayoutKey> keys{
        {QStringLiteral("dead_grave"), Qt::Key_Dead_Grave, {}},
        {QStringLiteral("dead_acute"), Qt::Key_Dead_Acute, {}},
        {QStringLiteral("dead_circumflex"), Qt::Key_Dead_Circumflex, {}},
        {QStringLiteral("dead_tilde"), Qt::Key_Dead_Tilde, {}},
        {QStringLiteral("dead_breve"), Qt::Key_Dead_Breve, {}},
        {QStringLiteral("dead_abovedot"), Qt::Key_Dead_Abovedot, {}},
        {QStringLiteral("dead_diaeresis"), Qt::Key_Dead_Diaeresis, {}},
        {QStringLiteral("dead_abovering"), Qt::Key_Dead_Abovering, {}},
        {QStringLiteral("dead_doubleacute"), Qt::Key_Dead_Doubleacute, {}},
        {QStringLiteral("dead_caron"), Qt::Key_Dead_Caron, {}},
        {QStringLiteral("dead_cedilla"), Qt::Key_Dead_Cedilla, {}},
        {QStringLiteral("dead_ogonek"), Qt::Key_Dead_Ogonek, {}},
    };
    return keys;
}

LayoutKey CharacterKey(const char* keysym, const QString& text) {
    const QChar upper = text.at(0).toUpper();
    int qtKey = Qt::Key_unknown;
    if (upper >= u'A' && upper <= u'Z') {
        qtKey = upper.unicode();
    } else if (text.at(0).isDigit()) {
        qtKey = text.at(0).unicode();
    } else if (text == QStringLiteral(" ")) {
        qtKey = Qt::Key_Space;
    }
    return {QLatin1String(keysym), qtKey, text};
}

// Every key of the Slovak layout at every level (plain, Shift, AltGr,
// Shift+AltGr): the letters in both cases, the digits, the space, the
// punctuation, the letters with accents and other signs, and the dead keys
// (the macron and the horn have no Windows-1250 accent and type nothing).
const std::vector<LayoutKey>& LayoutKeys() {
    static const std::vector<LayoutKey> keys = [] {
        std::vector<LayoutKey> all;
        for (char c = 'a'; c <= 'z'; ++c) {
            const char lower[] = {c, 0};
            const char upper[] = {static_cast<char>(c - 'a' + 'A'), 0};
            all.push_back(CharacterKey(lower, QLatin1String(lower)));
            all.push_back(CharacterKey(upper, QLatin1String(upper)));
        }
        for (char c = '0'; c <= '9'; ++c) {
            const char digit[] = {c, 0};
            all.push_back(CharacterKey(digit, QLatin1String(digit)));
        }
        const std::vector<std::pair<const char*, QString>> others{
            {"space", QStringLiteral(" ")},
            {"nobreakspace", QStringLiteral("\u00A0")},
            {"plus", QStringLiteral("+")},
            {"semicolon", QStringLiteral(";")},
            {"equal", QStringLiteral("=")},
            {"percent", QStringLiteral("%")},
            {"slash", QStringLiteral("/")},
            {"parenleft", QStringLiteral("(")},
            {"parenright", QStringLiteral(")")},
            {"quotedbl", QStringLiteral("\"")},
            {"exclam", QStringLiteral("!")},
            {"section", QStringLiteral("§")},
            {"comma", QStringLiteral(",")},
            {"period", QStringLiteral(".")},
            {"minus", QStringLiteral("-")},
            {"question", QStringLiteral("?")},
            {"colon", QStringLiteral(":")},
            {"underscore", QStringLiteral("_")},
            {"backslash", QStringLiteral("\\")},
            {"bar", QStringLiteral("|")},
            {"at", QStringLiteral("@")},
            {"numbersign", QStringLiteral("#")},
            {"dollar", QStringLiteral("$")},
            {"asciicircum", QStringLiteral("^")},
            {"ampersand", QStringLiteral("&")},
            {"asterisk", QStringLiteral("*")},
            {"braceleft", QStringLiteral("{")},
            {"braceright", QStringLiteral("}")},
            {"bracketleft", QStringLiteral("[")},
            {"bracketright", QStringLiteral("]")},
            {"less", QStringLiteral("<")},
            {"greater", QStringLiteral(">")},
            {"apostrophe", QStringLiteral("'")},
            {"grave", QStringLiteral("`")},
            {"asciitilde", QStringLiteral("~")},
            {"degree", QStringLiteral("°")},
            {"division", QStringLiteral("÷")},
            {"multiply", QStringLiteral("×")},
            {"ssharp", QStringLiteral("ß")},
            {"EuroSign", QStringLiteral("€")},
            {"lcaron", QStringLiteral("ľ")},
            {"scaron", QStringLiteral("š")},
            {"ccaron", QStringLiteral("č")},
            {"tcaron", QStringLiteral("ť")},
            {"zcaron", QStringLiteral("ž")},
            {"yacute", QStringLiteral("ý")},
            {"aacute", QStringLiteral("á")},
            {"iacute", QStringLiteral("í")},
            {"eacute", QStringLiteral("é")},
            {"uacute", QStringLiteral("ú")},
            {"adiaeresis", QStringLiteral("ä")},
            {"ocircumflex", QStringLiteral("ô")},
            {"ncaron", QStringLiteral("ň")},
            {"dstroke", QStringLiteral("đ")},
            {"Dstroke", QStringLiteral("Đ")},
            {"lstroke", QStringLiteral("ł")},
            {"Lstroke", QStringLiteral("Ł")},
            {"Greek_OMEGA", QStringLiteral("Ω")},
            {"paragraph", QStringLiteral("¶")},
            {"registered", QStringLiteral("®")},
            {"tslash", QStringLiteral("ŧ")},
            {"Tslash", QStringLiteral("Ŧ")},
            {"leftarrow", QStringLiteral("←")},
            {"yen", QStringLiteral("¥")},
            {"downarrow", QStringLiteral("↓")},
            {"uparrow", QStringLiteral("↑")},
            {"rightarrow", QStringLiteral("→")},
            {"idotless", QStringLiteral("ı")},
            {"oslash", QStringLiteral("ø")},
            {"Oslash", QStringLiteral("Ø")},
            {"thorn", QStringLiteral("þ")},
            {"THORN", QStringLiteral("Þ")},
            {"AE", QStringLiteral("Æ")},
            {"U1E9E", QStringLiteral("ẞ")},
            {"ETH", QStringLiteral("Ð")},
            {"ordfeminine", QStringLiteral("ª")},
            {"ENG", QStringLiteral("Ŋ")},
            {"Hstroke", QStringLiteral("Ħ")},
            {"copyright", QStringLiteral("©")},
            {"singlelowquotemark", QStringLiteral("‚")},
            {"leftsinglequotemark", QStringLiteral("‘")},
            {"rightsinglequotemark", QStringLiteral("’")},
            {"masculine", QStringLiteral("º")},
            {"brokenbar", QStringLiteral("¦")},
            {"plusminus", QStringLiteral("±")},
        };
        for (const auto& [keysym, text] : others) {
            all.push_back(CharacterKey(keysym, text));
        }
        all.insert(all.end(), DeadKeys().begin(), DeadKeys().end());
        all.push_back({QStringLiteral("dead_macron"), Qt::Key_Dead_Macron, {}});
        all.push_back({QStringLiteral("dead_horn"), Qt::Key_Dead_Horn, {}});
        return all;
    }();
    return keys;
}

bool IsModifierKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

// Counts the key releases (modifiers aside) that reach a widget.
class ReleaseCounter : public QObject {
  public:
    int releases = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease && !IsModifierKey(static_cast<QKeyEvent*>(event)->key())) {
            ++releases;
        }
        return false;
    }
};

// What the editor and its session hold after one key.
struct Snapshot {
    std::string bytes;
    std::array<std::array<int, 2>, 256> records{}; // count and timeMs per byte
    int deadKeyPending = 0;

    bool operator==(const Snapshot&) const = default;
};

// The editor of one road: every key press it gets (modifiers aside) comes
// 37 ms after the one before on its own clock, and after each key release it
// keeps what the editor and the keystroke statistics hold.
class Road : public QObject {
  public:
    Road() {
        f.services.Use(clock);
        f.view.installEventFilter(this);
    }

    ViewWithSeams f;
    zapis::FakeClock clock;
    std::vector<Snapshot> snapshots;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (watched != &f.view || !key || IsModifierKey(static_cast<QKeyEvent*>(event)->key())) {
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            clock.Advance(37);
            return false;
        }
        Snapshot shot;
        shot.bytes = f.view.TextBytes();
        const CKeyStats& stats = f.session.KeyStats();
        for (int c = 0; c < 256; ++c) {
            shot.records[c] = {stats.chars[c].count, stats.chars[c].timeMs};
        }
        shot.deadKeyPending = stats.deadKeyPending;
        snapshots.push_back(shot);
        return false;
    }
};

QString Hex(const std::string& bytes) {
    return QString::fromLatin1(QByteArray::fromStdString(bytes).toHex(' '));
}

// What one key changed: the bytes it added and the changes of the records.
Snapshot Change(const Snapshot& before, const Snapshot& after) {
    Snapshot change;
    change.bytes = after.bytes.starts_with(before.bytes) ? after.bytes.substr(before.bytes.size())
                                                         : "(text changed) " + after.bytes;
    for (int c = 0; c < 256; ++c) {
        change.records[c] = {after.records[c][0] - before.records[c][0],
                             after.records[c][1] - before.records[c][1]};
    }
    change.deadKeyPending = after.deadKeyPending;
    return change;
}

// How a key's change on the server differs from its change by key events.
QString Difference(const Snapshot& keys, const Snapshot& x) {
    if (x.bytes != keys.bytes) {
        return QStringLiteral("added %1, by key events %2").arg(Hex(x.bytes), Hex(keys.bytes));
    }
    for (int c = 0; c < 256; ++c) {
        if (x.records[c] != keys.records[c]) {
            return QStringLiteral("record of byte %1 grew by %2 (%3 ms), by key events by %4 (%5 ms)")
                .arg(c, 2, 16, QLatin1Char('0'))
                .arg(x.records[c][0])
                .arg(x.records[c][1])
                .arg(keys.records[c][0])
                .arg(keys.records[c][1]);
        }
    }
    return QStringLiteral("dead key pending %1, by key events %2")
        .arg(x.deadKeyPending)
        .arg(keys.deadKeyPending);
}

} // namespace

class DeadKeysX11Test : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<XTestKeyboard> keyboard_;

    // Types the keys on the X server into the focused window, each once the
    // window has had the release of the one before, as a typist's keys come.
    bool TypeOnServer(const std::vector<LayoutKey>& keys, const std::function<int()>& releasesSeen) {
        // Each pass waits for the events the X connection delivers; the timer
        // only makes sure that the wait comes back to check the deadline.
        QTimer wake;
        wake.start(50);
        const QDeadlineTimer deadline(60'000);
        for (const LayoutKey& key : keys) {
            const auto place = keyboard_->Find(key.keysym.toStdString());
            if (!place) {
                qWarning() << "no key for" << key.keysym;
                return false;
            }
            const int expected = releasesSeen() + 1;
            keyboard_->Type(*place);
            while (releasesSeen() < expected && !deadline.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            if (releasesSeen() != expected) {
                qWarning() << "the window did not get the key" << key.keysym;
                return false;
            }
        }
        return true;
    }

    static void TypeAsKeyEvents(QWidget* widget, const std::vector<LayoutKey>& keys) {
        for (const LayoutKey& key : keys) {
            SendKey(widget, key.qtKey, key.text);
        }
    }

    static bool Focus(QWidget* widget) {
        widget->show();
        widget->activateWindow();
        widget->setFocus();
        return QTest::qWaitForWindowActive(widget) &&
               QTest::qWaitFor([widget] { return widget->hasFocus(); });
    }

    static std::vector<LayoutKey> KeysOfText(const QString& text) {
        std::vector<LayoutKey> keys;
        for (const QChar c : text) {
            for (const LayoutKey& key : LayoutKeys()) {
                if (key.text == QString(c) && key.keysym != QStringLiteral("nobreakspace")) {
                    keys.push_back(key);
                    break;
                }
            }
        }
        return keys;
    }

  private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            QSKIP("no private X server (package tigervnc-standalone-server)");
        }
        keyboard_ = std::make_unique<XTestKeyboard>(qgetenv("DISPLAY").toStdString());
        QVERIFY2(keyboard_->IsReady(), "the X server has no XTEST or XKB");
    }

    void cleanupTestCase() { keyboard_.reset(); }

    // The table below covers the whole layout the server has.
    void everyKeyOfTheLayoutIsInTheTable() {
        QStringList missing;
        for (const std::string& keysym : keyboard_->TypingKeysyms()) {
            const QString name = QString::fromStdString(keysym);
            const bool listed = std::any_of(LayoutKeys().begin(), LayoutKeys().end(),
                                            [&name](const LayoutKey& key) { return key.keysym == name; });
            if (!listed) {
                missing << name;
            }
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
        QVERIFY(keyboard_->Find("dead_acute").has_value()); // the server has the Slovak layout
    }

    // Without this the table would not show what a student's desktop does:
    // a line edit takes the input method, which composes ´ a into á.
    void theInputMethodComposesForOtherWidgets() {
        QLineEdit edit;
        QVERIFY(Focus(&edit));
        ReleaseCounter counter;
        edit.installEventFilter(&counter);
        std::vector<LayoutKey> typed = KeysOfText(QStringLiteral("a"));
        typed.insert(typed.begin(), DeadKeys().at(1));
        QVERIFY(TypeOnServer(typed, [&counter] { return counter.releases; }));
        QCOMPARE(edit.text(), QStringLiteral("á"));
    }

    void deadKeyBeforeEveryKey_data() {
        QTest::addColumn<int>("deadKey");
        for (int i = 0; i < static_cast<int>(DeadKeys().size()); ++i) {
            QTest::newRow(DeadKeys()[i].keysym.toLatin1().constData()) << i;
        }
    }

    void deadKeyBeforeEveryKey() {
        QFETCH(int, deadKey);
        const LayoutKey& dead = DeadKeys().at(deadKey);
        std::vector<LayoutKey> keys;
        for (const LayoutKey& key : LayoutKeys()) {
            keys.push_back(dead);
            keys.push_back(key);
        }

        Road byKeyEvents;
        TypeAsKeyEvents(&byKeyEvents.f.view, keys);

        Road onServer;
        QVERIFY(Focus(&onServer.f.view));
        const int shotsBefore = static_cast<int>(onServer.snapshots.size());
        QVERIFY(TypeOnServer(keys, [&] { return static_cast<int>(onServer.snapshots.size()); }));
        onServer.snapshots.erase(onServer.snapshots.begin(), onServer.snapshots.begin() + shotsBefore);

        QCOMPARE(onServer.snapshots.size(), byKeyEvents.snapshots.size());
        // Each pair is judged by what its two keys changed, so that one pair
        // that differs does not hide the others.
        QStringList differences;
        Snapshot keysBefore;
        Snapshot serverBefore;
        for (size_t i = 0; i < keys.size(); ++i) {
            const Snapshot byKeys = Change(keysBefore, byKeyEvents.snapshots[i]);
            const Snapshot byServer = Change(serverBefore, onServer.snapshots[i]);
            if (byServer != byKeys) {
                differences << QStringLiteral("%1 then %2 (%3): %4")
                                   .arg(dead.keysym, keys[i | 1].keysym,
                                        i % 2 ? QStringLiteral("second key") : QStringLiteral("dead key"),
                                        Difference(byKeys, byServer));
            }
            keysBefore = byKeyEvents.snapshots[i];
            serverBefore = onServer.snapshots[i];
        }
        QVERIFY2(differences.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 keys differ: %3")
                                .arg(differences.size())
                                .arg(keys.size())
                                .arg(differences.mid(0, 12).join(QStringLiteral("; ")))));
        QVERIFY(onServer.snapshots.back() == byKeyEvents.snapshots.back());
    }

    // The text shown read-only (a result, the etalon) and writable again, or
    // the editor disabled for a while, still leaves the keys to the editor.
    void theKeysStayTheEditorsAfterReadOnlyText() {
        Road onServer;
        onServer.f.view.setReadOnly(true);
        onServer.f.view.setReadOnly(false);
        onServer.f.view.setEnabled(false);
        onServer.f.view.setEnabled(true);
        QVERIFY(Focus(&onServer.f.view));
        std::vector<LayoutKey> keys{DeadKeys().at(1)};
        for (const LayoutKey& key : KeysOfText(QStringLiteral("v"))) {
            keys.push_back(key);
        }
        QVERIFY(TypeOnServer(keys, [&] { return static_cast<int>(onServer.snapshots.size()); }));
        QCOMPARE(Hex(onServer.f.view.TextBytes()), QStringLiteral("b4 76"));
    }

    // A stray ´ before "v" and a stray ˇ before "1" are two extra characters
    // of the typed text, and the result is the one the keys give.
    void strayAccentsAreTwoErrors() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::string etalon = zapis::ToWindows1250(QStringLiteral("mám veľa vody a 15 rýb"));
        std::vector<LayoutKey> keys = KeysOfText(QStringLiteral("mám "));
        keys.push_back(DeadKeys().at(1));
        for (const LayoutKey& key : KeysOfText(QStringLiteral("veľa vody a "))) {
            keys.push_back(key);
        }
        keys.push_back(DeadKeys().at(9));
        for (const LayoutKey& key : KeysOfText(QStringLiteral("15 rýb"))) {
            keys.push_back(key);
        }
        const LayoutKey enter{QStringLiteral("Return"), Qt::Key_Return, QStringLiteral("\r")};
        keys.insert(keys.end(), 3, enter);

        Road byKeyEvents;
        Road onServer;
        for (Road* road : {&byKeyEvents, &onServer}) {
            QVERIFY(zapis::testing::LoadEtalonBytes(road->f.session, folder.path(), etalon));
            road->f.dialogs.answers = {QDialog::Accepted};
        }
        ResultLog keyResults(byKeyEvents.f.session);
        ResultLog serverResults(onServer.f.session);
        TypeAsKeyEvents(&byKeyEvents.f.view, keys);
        QVERIFY(Focus(&onServer.f.view));
        const auto shots = [&] { return static_cast<int>(onServer.snapshots.size()); };
        QVERIFY(TypeOnServer(keys, shots));
        QCOMPARE(keyResults.Count(), 1);
        QCOMPARE(serverResults.Count(), 1);

        QCOMPARE(QByteArray::fromStdString(serverResults.entries[0].typedText).toHex(' '),
                 QByteArray::fromStdString(keyResults.entries[0].typedText).toHex(' '));
        const CResultRecord& keysResult = byKeyEvents.f.session.Result();
        const CResultRecord& serverResult = onServer.f.session.Result();
        QCOMPARE(keysResult.countedErrors, 2);
        QCOMPARE(QString::number(keysResult.accuracy, 'f', 3), QStringLiteral("92.308"));
        QCOMPARE(serverResult.countedErrors, keysResult.countedErrors);
        QCOMPARE(QString::number(serverResult.accuracy, 'f', 3), QStringLiteral("92.308"));
        QCOMPARE(serverResult.strokes, keysResult.strokes);
        QCOMPARE(serverResult.speed, keysResult.speed);
    }
};

namespace {

// The Slovak layout on the server, as `setxkbmap sk` sets it.
bool SetSlovakLayout(const std::string& display) {
    const pid_t pid = PrivateXServer::Spawn({"setxkbmap", "-display", display, "sk"});
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// Runs on a private X server when one can be started (elsewhere the tests
// skip), in a Slovak UTF-8 locale, with the input method Qt chooses by
// default.
int main(int argc, char** argv) {
    qputenv("LC_ALL", "sk_SK.UTF-8");
    qunsetenv("QT_IM_MODULE");
    PrivateXServer server;
    if (server.StartAndUse() && !SetSlovakLayout(server.Name())) {
        qWarning("setxkbmap (package x11-xkb-utils) failed");
        return 1;
    }
    QApplication app(argc, argv);
    DeadKeysX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dead_keys_x11.moc"
