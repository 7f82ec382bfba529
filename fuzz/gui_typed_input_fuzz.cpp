// Text reaching the typing view from outside, in arbitrary order and content:
// typed or composed characters, pastes of foreign text, pastes of the view's
// own copied text and drops. The editor never holds more than its limit, a
// foreign paste always marks the text, and what an insert fits is the start
// of what came in. Every dialog is a fake that cancels: three Enters without
// an etalon ask for one, and a real file dialog would wait for a user.
#include "document/editor_text.h"
#include "fuzz_support.h"
#include "support/fake_seams.h"
#include "view/typing_test_support.h"

#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

using zapis::fuzz::Check;

namespace {

enum Step { typeText, composeText, pasteForeign, copyAndPasteOwn, dropForeign, selectSome, stepCount };

QString Text(FuzzedDataProvider& input) {
    const std::string bytes = input.ConsumeRandomLengthString(20000);
    if (input.ConsumeBool()) {
        return QString::fromUtf8(bytes);
    }
    return QString(reinterpret_cast<const QChar*>(bytes.data()), static_cast<qsizetype>(bytes.size() / 2));
}

void CheckFitted(const QString& text, int room) {
    const QString editorText = zapis::EditorTextFromInput(text);
    const QString fitted = zapis::FitEditorText(editorText, room);
    Check(editorText.startsWith(fitted));
    Check(zapis::EditorLength(fitted) <= std::max(room, 0));
}

void Compose(CZapisEditorView& view, const QString& text) {
    QInputMethodEvent preedit(text, {});
    QApplication::sendEvent(&view, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(&view, &commit);
}

void Drop(CZapisEditorView& view, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at = view.cursorRect(view.textCursor()).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
}

// The view with every dialog faked; what the fakes record is dropped after
// each input, so that it does not grow for the whole run.
struct FuzzedView : zapis::testing::ViewWithSeams {
    zapis::testing::FakeFileDialogs fileDialogs; // answers nothing: cancelled

    FuzzedView() { services.Use(fileDialogs); }

    void ForgetWhatWasAsked() {
        messages.shown.clear();
        dialogs.asked.clear();
        dialogs.titles.clear();
        layouts.activated.clear();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zapis::fuzz::Application();
    static auto* under = new FuzzedView;
    under->ForgetWhatWasAsked();
    CZapisEditorView& view = under->view;
    view.OnInitialUpdate(); // no text pasted yet
    view.setPlainText(QString());
    view.setFocus();

    FuzzedDataProvider input(data, size);
    for (int steps = 0; steps < 8 && input.remaining_bytes() > 0; ++steps) {
        const int step = input.ConsumeIntegralInRange<int>(0, stepCount - 1);
        const PasteOrigin originBefore = view.GetPasteOrigin();
        const QString text = step == selectSome || step == copyAndPasteOwn ? QString() : Text(input);
        CheckFitted(text, input.ConsumeIntegralInRange(-1, zapis::kEditorTextLimit + 1));
        switch (step) {
        case typeText:
            zapis::testing::TypeText(&view, text.left(64));
            break;
        case composeText:
            Compose(view, text);
            break;
        case pasteForeign:
            QGuiApplication::clipboard()->setText(text);
            view.paste();
            Check(text.isEmpty() || view.GetPasteOrigin() == PasteOrigin::foreignText);
            break;
        case copyAndPasteOwn:
            view.copy();
            view.paste();
            break;
        case dropForeign:
            Drop(view, text);
            break;
        case selectSome: {
            QTextCursor cursor = view.textCursor();
            cursor.setPosition(
                input.ConsumeIntegralInRange(0, static_cast<int>(view.document()->characterCount()) - 1));
            cursor.setPosition(
                input.ConsumeIntegralInRange(0, static_cast<int>(view.document()->characterCount()) - 1),
                QTextCursor::KeepAnchor);
            view.setTextCursor(cursor);
            break;
        }
        }
        Check(originBefore != PasteOrigin::foreignText || view.GetPasteOrigin() == PasteOrigin::foreignText);
        Check(zapis::EditorLength(*view.document()) <= zapis::kEditorTextLimit);
    }
    return 0;
}
