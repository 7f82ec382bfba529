// Finding and replacing over a full editor text of 14400 characters: "Nahradiť
// vše" of a one-letter word, and a search from the start that finds only the
// last word: first over the Windows-1250 bytes alone, then carried out on an
// editor widget that holds the text (bytes taken from the widget, the one
// edit made, the selection set), then as the find commands do it (with the
// start of the timing and the other bookkeeping of an edit).

#include "dialogs/find_settings.h"
#include "document/editor_text.h"
#include "document/zapis_editor_doc.h"
#include "exercise/find_commands.h"
#include "exercise/find_in_editor.h"
#include "exercise/find_rules.h"
#include "exercise_texts.h"
#include "session/exercise_session.h"
#include "shown_view.h"
#include "support/fake_services.h"
#include "support/fake_typing_view_host.h"
#include "view/zapis_editor_view.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kLimit = 14400;

void ReplaceAllOneLetterWord(benchmark::State& state) {
    const std::string text = zapis::bench::MakeReference(7);
    int count = 0;
    for (auto _ : state) {
        const zapis::ReplaceAllResult result = zapis::ReplaceAll(text, "a", "i", false, kLimit);
        count = result.count;
        benchmark::DoNotOptimize(result.text.data());
    }
    state.counters["replacements"] = count;
}
BENCHMARK(ReplaceAllOneLetterWord)->Unit(benchmark::kMillisecond);

void FindTheLastWordFromTheStart(benchmark::State& state) {
    const std::string last = " koniec"; // no other word holds a "c"
    std::string text = zapis::bench::MakeReference(11, kLimit - last.size());
    text += last;
    for (auto _ : state) {
        const auto match = zapis::FindNext(text, {0, 0}, "KONIEC", zapis::SearchOptions{true, false});
        benchmark::DoNotOptimize(match);
        if (!match || match->end != kLimit) {
            state.SkipWithError("the last word was not found");
        }
    }
}
BENCHMARK(FindTheLastWordFromTheStart)->Unit(benchmark::kMillisecond);

void ReplaceAllOneLetterWordInTheEditor(benchmark::State& state) {
    const QString text = zapis::EditorTextFromBytes(zapis::bench::MakeReference(7));
    QPlainTextEdit editor;
    editor.resize(800, 600);
    editor.show();
    zapis::FindSettings settings;
    settings.SetFindText("a");
    settings.SetReplaceText("i");
    for (auto _ : state) {
        state.PauseTiming();
        editor.setPlainText(text);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        benchmark::DoNotOptimize(zapis::ReplaceAllInEditor(editor, settings, kLimit));
    }
}
BENCHMARK(ReplaceAllOneLetterWordInTheEditor)->Unit(benchmark::kMillisecond);

void FindTheLastWordInTheEditor(benchmark::State& state) {
    const std::string last = " koniec";
    QPlainTextEdit editor;
    editor.resize(800, 600);
    editor.show();
    editor.setPlainText(
        zapis::EditorTextFromBytes(zapis::bench::MakeReference(11, kLimit - last.size()) + last));
    zapis::FindSettings settings;
    settings.SetFindText("KONIEC");
    for (auto _ : state) {
        zapis::SelectEditorBytes(editor, {0, 0});
        if (!zapis::FindNextInEditor(editor, settings)) {
            state.SkipWithError("the last word was not found");
        }
    }
}
BENCHMARK(FindTheLastWordInTheEditor)->Unit(benchmark::kMillisecond);

void ReplaceAllOneLetterWordInTheView(benchmark::State& state) {
    const std::string text = zapis::bench::MakeReference(7);
    zapis::bench::ShownView shown;
    zapis::FindSettings settings;
    settings.SetFindText("a");
    settings.SetReplaceText("i");
    shown.exercise.Find().SetFindState(settings);
    for (auto _ : state) {
        state.PauseTiming();
        shown.view.SetTextBytes(text);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        shown.exercise.Find().ReplaceAll();
    }
}
BENCHMARK(ReplaceAllOneLetterWordInTheView)->Unit(benchmark::kMillisecond);

void FindTheLastWordInTheView(benchmark::State& state) {
    const std::string last = " koniec";
    zapis::bench::ShownView shown;
    shown.view.SetTextBytes(zapis::bench::MakeReference(11, kLimit - last.size()) + last);
    zapis::FindSettings settings;
    settings.SetFindText("KONIEC");
    shown.exercise.Find().SetFindState(settings);
    for (auto _ : state) {
        zapis::SelectEditorBytes(shown.view, {0, 0});
        shown.exercise.Find().FindNext();
        if (zapis::EditorSelection(shown.view).end != kLimit) {
            state.SkipWithError("the last word was not found");
        }
    }
}
BENCHMARK(FindTheLastWordInTheView)->Unit(benchmark::kMillisecond);

} // namespace
