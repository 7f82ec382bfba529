#pragma once
// Test doubles for the typing view: the view with the seams it needs, a log
// of the results the session announces, and helpers that type like a
// keyboard.

#include "document/zapis_editor_doc.h"
#include "exercise/exercise_commands.h"
#include "exercise/profile_commands.h"
#include "exercise/typing_view_host.h"
#include "session/exercise_session.h"
#include "support/fake_modal_dialogs.h"
#include "support/fake_services.h"
#include "support/fake_typing_view_host.h"
#include "support/result_log.h"
#include "view/zapis_editor_view.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QString>
#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace zapis::testing {

// A document and its view, wired as the program wires them, with a new
// document open, on a test context whose keyboard layouts and message boxes
// are fakes.
struct ViewUnderTest {
    TestServices services;
    FakeKeyboardLayoutService& layouts = services.layouts;
    FakeMessages& messages = services.messages;
    FakeModalDialogs dialogs; // rejects what it is not told to accept
    FakeTypingViewHost host;
    ExerciseSession session{services};
    CZapisEditorDoc doc{services};
    CZapisEditorView view{services, session, &host};
    ExerciseCommands exercise{ExerciseContext{services, session, view, host}};

    ViewUnderTest() {
        services.Use(dialogs);
        session.SetDialogParent(&view); // the frame's place
        view.SetDocument(&doc);
        session.FollowDocument(&doc);
        exercise.Profiles().SetStudentDefaults();
        view.resize(600, 400);
        doc.OpenDocumentFile(QString());
    }
};

// The typed text an evaluation kept, with other text in the editor, so that
// a test sees which display the view chose.
inline constexpr char kKeptTyped[] = "typed";
inline constexpr char kShownBefore[] = "before";

inline void KeepTypedTextBehind(ViewUnderTest& f) {
    f.session.KeepTypedText(kKeptTyped);
    f.view.SetTextBytes(kShownBefore);
}

// What the view shows after KeepTypedTextBehind: "typed" (the kept typed text
// alone), "header" (the kept typed text under a header), "before" (nothing
// new), else the text itself.
inline QString ShownDisplay(const CZapisEditorView& view) {
    const std::string shown = view.TextBytes();
    const std::string typed = kKeptTyped;
    if (shown == typed || shown == kShownBefore) {
        return QString::fromLatin1(shown);
    }
    if (shown.size() > typed.size() && shown.ends_with("\r\n" + typed)) {
        return QStringLiteral("header");
    }
    return QString::fromLatin1(shown);
}

// The view under test with its seams.
struct ViewWithSeams : ViewUnderTest {};

inline void SendKey(QWidget* widget, int key, const QString& text = {},
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Types each character as a key event carrying it as text (any character,
// not only ASCII); '\n' is the Enter key.
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c == u'\n') {
            SendKey(widget, Qt::Key_Return, QStringLiteral("\r"));
        } else {
            const QChar upper = c.toUpper();
            const int key = upper.unicode() >= u'A' && upper.unicode() <= u'Z' ? int(upper.unicode())
                                                                               : int(Qt::Key_unknown);
            SendKey(widget, key, QString(c));
        }
    }
}

inline void PressEnter(QWidget* widget) {
    SendKey(widget, Qt::Key_Return, QStringLiteral("\r"));
}

} // namespace zapis::testing
