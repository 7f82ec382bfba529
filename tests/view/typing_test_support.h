#pragma once
// Test doubles for the typing view: a view that records the evaluation it
// hands over to, the view with the seams it needs, and helpers that type like
// a keyboard.

#include "view/typing_view_host.h"
#include "document/zapis_editor_doc.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"
#include "support/fake_services.h"
#include "support/fake_typing_view_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace zapis::testing {

// A view that records what it hands over to the evaluation.
class RecordingView final : public CZapisEditorView {
  public:
    RecordingView(Services& services, ExerciseSession& session, TypingViewHost* host,
                  QWidget* parent = nullptr)
        : CZapisEditorView(services, session, host, parent), session_(session) {}

    void EvaluateTypedText() override {
        ++evaluations;
        evaluatedText = TextBytes();
        evaluatedElapsedMs = session_.ElapsedMs();
    }
    void ShowFindSheet(int page) override { findPages.push_back(page); }
    void RunEvaluation() override { ++runEvaluations; }
    void UpdateLineMetrics() override { ++metricsUpdates; }
    void ShowEtalonInView() override { ++etalonShows; }
    void ShowTypedTextWithHeader(int withHeader) override { headerShows.push_back(withHeader); }
    void ShowTypedText(int mode) override { typedShows.push_back(mode); }

    int runEvaluations = 0;
    int metricsUpdates = 0;
    int etalonShows = 0;
    std::vector<int> headerShows;
    std::vector<int> typedShows;
    int evaluations = 0;
    std::string evaluatedText;
    int evaluatedElapsedMs = 0;
    std::vector<int> findPages;

  private:
    const ExerciseSession& session_;
};

// A document and its view, wired as the program wires them, with a new
// document open, on a test context whose keyboard layouts and message boxes
// are fakes.
struct ViewUnderTest {
    TestServices services;
    FakeKeyboardLayoutService& layouts = services.layouts;
    FakeMessages& messages = services.messages;
    FakeTypingViewHost host;
    ExerciseSession session{services};
    CZapisEditorDoc doc{services};
    RecordingView view{services, session, &host};

    ViewUnderTest() {
        view.SetDocument(&doc);
        session.FollowDocument(&doc);
        view.SetStudentDefaults();
        view.resize(600, 400);
        doc.OpenDocumentFile(QString());
    }
};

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
