/*
 * Declares the adapter through which the exercise's command groups reach the main frame; it keeps
 * a reference to the frame and adds no state of its own.
 */
#pragma once
// The main frame as the typing view's host.

#include "exercise/typing_view_host.h"

#include <QObject>

class CMainFrame;

namespace zapis {

// Derives from QObject so it can be parented into an object tree, and from TypingViewHost for the
// interface, which also brings EditorHost's members.
class FrameTypingViewHost final : public QObject, public TypingViewHost {
  public:
    FrameTypingViewHost(CMainFrame& frame, QObject* parent);

    void StartWritingTimer() override;
    void StopWritingTimer() override;
    bool IsEtalonCategoryActive() const override;
    bool IsEditorCategoryActive() const override;
    bool IsResultCategoryActive() const override;
    bool IsEtalonPaneVisible() const override;
    void FillEtalonPane() override;
    void SelectEtalonLine(int line) override;
    void RefillArchivePane() override;
    void RefillTextsPane() override;
    int AppLook() const override;
    void ApplyLook(int lookId) override;
    LogFont EditorFont() const override;
    void SetEditorFont(const LogFont& font) override;
    int FontSize() const override;
    void SetFontSize(int size) override;
    PaneSwitches ShownPanes() const override;
    void SetShownPanes(const PaneSwitches& panes) override;
    void SetStudentCaption(const QString& studentName) override;
    QWidget* RibbonControl(int id) const override;
    void ActivateEditorCategory() override;
    void ActivateResultCategory() override;
    int ConfirmNewEtalon() override;
    void ShowHelpFinder() override;

  private:
    // Not owned; the frame must outlive this host.
    CMainFrame& frame_;
};

} // namespace zapis
