#pragma once
// The program's main frame with its typing view, the file and modal dialogs
// replaced, and the frame's question before a new etalon answered by the
// test.

#include "support/fake_modal_dialogs.h"
#include "support/program_frame.h"

#include <QString>

namespace zapis::testing {

class ViewInFrame : public ProgramFrame<> {
  public:
    ViewInFrame() {
        services.Use(dialogs);
        services.Use(modalDialogs);
        if (Load()) {
            AnswerTheNewEtalonQuestion();
            frame->resize(900, 600);
            doc->OpenDocumentFile(QString());
        }
    }
    ~ViewInFrame() { frame.reset(); } // while the dialogs are still replaced

    FakeFileDialogs dialogs;
    FakeModalDialogs modalDialogs;
    // "Nový etalón": 1 the typed text is discarded, 0 it is evaluated against
    // the new etalon.
    int newEtalonAnswer = 1;
    int newEtalonQuestions = 0;

  private:
    void AnswerTheNewEtalonQuestion() {
        frame->SetNewEtalonQuestion([this] {
            ++newEtalonQuestions;
            return newEtalonAnswer;
        });
    }
};

} // namespace zapis::testing
