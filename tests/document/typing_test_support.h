#pragma once
// Test doubles for the typing view: a host that stands for the main frame and
// records what the view asks of it, a view that records the evaluation it
// hands over to, the view with the seams it needs, and helpers that type like
// a keyboard.

#include "document/typing_view_host.h"
#include "document/zapis_editor_doc.h"
#include "document/zapis_editor_view.h"
#include "platform/keyboard_layout_service_fake.h"
#include "support/fake_seams.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace zapis::testing {

class FakeTypingViewHost final : public TypingViewHost {
  public:
    void StartWritingTimer() override {
        ++timerStarts;
        timerRunning = true;
    }
    void StopWritingTimer() override {
        ++timerStops;
        timerRunning = false;
    }
    bool IsEtalonCategoryActive() const override { return category == 0; }
    bool IsEditorCategoryActive() const override { return category == 1; }
    bool IsResultCategoryActive() const override { return category == 2; }
    bool IsEtalonPaneVisible() const override { return etalonPaneVisible; }
    bool HasEtalonText() const override { return hasEtalonText; }
    void FillEtalonPane() override { ++etalonPaneFills; }
    void SelectEtalonLine(int line) override { selectedLines.push_back(line); }
    void RefillArchivePane() override { ++archiveRefills; }
    int AppLook() const override { return appLook; }
    void ApplyLook(int lookId) override { appLook = lookId; }
    LogFont EditorFont() const override { return font; }
    void SetEditorFont(const LogFont& newFont) override { font = newFont; }
    int FontSize() const override { return fontSize; }
    void SetFontSize(int size) override { fontSize = size; }
    QWidget* RibbonControl(int id) const override {
        const auto found = ribbonControls.find(id);
        return found == ribbonControls.end() ? nullptr : found->second;
    }
    std::string EtalonDisplay() const override { return etalonDisplay; }
    bool IsArchiveShown() const override { return archiveShown; }
    std::string ArchiveText() const override { return archiveText; }
    void CloseArchive() override {
        archiveShown = false;
        archiveText.clear();
        ++archiveCloses;
    }
    void ShowHelpFinder() override { ++helpRequests; }
    QWidget* DialogParent() const override { return nullptr; }

    int category = 1; // the Editor category
    bool etalonPaneVisible = false;
    bool hasEtalonText = false;
    int timerStarts = 0;
    int timerStops = 0;
    bool timerRunning = false;
    int etalonPaneFills = 0;
    int archiveRefills = 0;
    int helpRequests = 0;
    int appLook = 32986;
    std::vector<int> selectedLines;
    LogFont font{20, 0, 0, 0, 700, 0, 0, 0, 238, 4, 0, 2, 0x31, "Courier New"};
    int fontSize = 14;
    std::string etalonDisplay;
    bool archiveShown = false;
    std::string archiveText;
    int archiveCloses = 0;
    std::map<int, QWidget*> ribbonControls; // not owned
};

// A view that records what it hands over to the evaluation.
class RecordingView final : public CZapisEditorView {
  public:
    using CZapisEditorView::CZapisEditorView;

    void EvaluateTypedText() override {
        ++evaluations;
        evaluatedText = TextBytes();
        evaluatedElapsedMs = m_keyStats.elapsedMs;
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
};

// A document and its view, wired as the program wires them, with a new
// document open.
struct ViewUnderTest {
    FakeTypingViewHost host;
    CZapisEditorDoc doc;
    RecordingView view{&host};

    ViewUnderTest() {
        view.SetDocument(&doc);
        doc.SetView(&view);
        doc.SetHost(&host);
        view.SetStudentDefaults();
        view.resize(600, 400);
        doc.OpenDocumentFile(QString());
    }
};

// The keyboard layouts and the message boxes replaced for the object's
// lifetime.
struct ViewSeams {
    FakeKeyboardLayoutService layouts{"0000041B"};
    FakeMessages messages;
};

// The view under test, made once its seams are in place.
struct ViewWithSeams : ViewSeams, ViewUnderTest {};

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
