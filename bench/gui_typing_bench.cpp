// Keystroke handling in the typing view: one key event through the whole
// handler (layout guard, keystroke statistics, etalon pane, insertion within
// the limit) while the editor already holds 14000 characters.

#include "document/typing_view_host.h"
#include "document/zapis_editor_doc.h"
#include "document/zapis_editor_view.h"
#include "platform/keyboard_layout_service_fake.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <string>

namespace {

class BenchHost final : public zapis::TypingViewHost {
  public:
    void StartWritingTimer() override {}
    void StopWritingTimer() override {}
    bool IsEtalonCategoryActive() const override { return false; }
    bool IsEditorCategoryActive() const override { return true; }
    bool IsResultCategoryActive() const override { return false; }
    bool IsEtalonPaneVisible() const override { return true; }
    bool HasEtalonText() const override { return true; }
    void FillEtalonPane() override {}
    void SelectEtalonLine(int line) override { lastLine = line; }
    void RefillArchivePane() override {}
    int AppLook() const override { return 32986; }
    void ApplyLook(int) override {}
    zapis::LogFont EditorFont() const override {
        return {20, 0, 0, 0, 700, 0, 0, 0, 238, 4, 0, 2, 0x31, "Courier New"};
    }
    void SetEditorFont(const zapis::LogFont&) override {}
    int FontSize() const override { return 14; }
    void SetFontSize(int) override {}
    QWidget* RibbonControl(int) const override { return nullptr; }
    std::string EtalonDisplay() const override { return {}; }
    bool IsArchiveShown() const override { return false; }
    std::string ArchiveText() const override { return {}; }
    void CloseArchive() override {}
    void ShowHelpFinder() override {}
    QWidget* DialogParent() const override { return nullptr; }

    int lastLine = 0;
};

// 14000 characters of exercise text in lines of about 60.
std::string ExerciseText() {
    const std::string line = "Vzorov\xfd text na p\xed"
                             "sanie, ktor\xfd \x9atudent op\xed\x9a"
                             "e za min\xfa"
                             "tu";
    std::string text;
    while (text.size() + line.size() + 2 < 14000) {
        text += line + "\r\n";
    }
    text.append(14000 - text.size(), 'a');
    return text;
}

void BM_KeystrokeInFullEditor(benchmark::State& state) {
    zapis::testing::FakeKeyboardLayoutService layouts("0000041B");
    BenchHost host;
    CZapisEditorDoc doc;
    CZapisEditorView view(&host);
    view.SetDocument(&doc);
    doc.SetView(&view);
    doc.SetHost(&host);
    view.SetStudentDefaults();
    view.resize(800, 600);
    view.show();
    doc.OpenDocumentFile(QString());
    const std::string text = ExerciseText();

    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzáčďéíľňóôšťúýž ");
    int next = 0;
    int typed = 0;
    for (auto _ : state) {
        if (typed == 0) {
            state.PauseTiming();
            view.SetTextBytes(text);
            QTextCursor cursor = view.textCursor();
            cursor.setPosition(cursor.document()->characterCount() / 2); // typing in the middle
            view.setTextCursor(cursor);
            state.ResumeTiming();
        }
        const QString ch(letters[next]);
        next = (next + 1) % letters.size();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
        QApplication::sendEvent(&view, &press);
        typed = (typed + 1) % 400; // stay below the limit
    }
    benchmark::DoNotOptimize(host.lastLine);
}
BENCHMARK(BM_KeystrokeInFullEditor)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
