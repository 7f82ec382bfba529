#pragma once
// The program's main frame with a typing view that records the etalon call
// points, and the file dialogs replaced.

#include "support/program_frame.h"

#include <QString>

namespace zapis::testing {

// Records the call points that other parts of the program fill in later.
class EtalonRecordingView final : public CZapisEditorView {
  public:
    using CZapisEditorView::CZapisEditorView;

    int ConfirmNewEtalon() override {
        ++newEtalonQuestions;
        return confirmAnswer;
    }
    void EvaluateAgainstEtalon() override { ++evaluationsAgainstEtalon; }
    void ShowEtalonInView() override { ++etalonShows; }

    int confirmAnswer = 1;
    int newEtalonQuestions = 0;
    int evaluationsAgainstEtalon = 0;
    int etalonShows = 0;
};

class ViewInFrame : public ProgramFrame<EtalonRecordingView> {
  public:
    ViewInFrame() {
        services.Use(dialogs);
        if (Load()) {
            frame->resize(900, 600);
            doc->OpenDocumentFile(QString());
        }
    }
    ~ViewInFrame() { frame.reset(); } // while the file dialogs are still replaced

    FakeFileDialogs dialogs;
};

} // namespace zapis::testing
