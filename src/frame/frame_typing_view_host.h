#pragma once
// The main frame as the typing view's host.

#include "view/typing_view_host.h"

#include <QObject>

#include <functional>

class CMainFrame;

namespace zapis {

class FrameTypingViewHost final : public QObject, public TypingViewHost {
  public:
    FrameTypingViewHost(CMainFrame& frame, QObject* parent);

    void StartWritingTimer() override;
    void StopWritingTimer() override;
    bool IsEtalonCategoryActive() const override;
    bool IsEditorCategoryActive() const override;
    bool IsResultCategoryActive() const override;
    bool IsEtalonPaneVisible() const override;
    bool HasEtalonText() const override;
    void FillEtalonPane() override;
    void SelectEtalonLine(int line) override;
    void RefillArchivePane() override;
    int AppLook() const override;
    void ApplyLook(int lookId) override;
    LogFont EditorFont() const override;
    void SetEditorFont(const LogFont& font) override;
    int FontSize() const override;
    void SetFontSize(int size) override;
    QWidget* RibbonControl(int id) const override;
    std::string EtalonDisplay() const override;
    bool IsArchiveShown() const override;
    std::string ArchiveText() const override;
    void CloseArchive() override;
    int ChooseEtalonFile() override;
    int SetEtalonFile(const QString& path) override;
    int LoadEtalonText() override;
    int LoadAnswerText() override;
    bool OpenEtalon() override;
    bool HasReferenceText() const override;
    bool IsEtalonLoaded() const override;
    void SetEtalonLoaded(bool loaded) override;
    QString EtalonPath() const override;
    QString EtalonTitle() const override;
    std::string ReferenceText() const override;
    void ForgetEtalonTexts(bool keepTitle) override;
    void SetEtalonCaption(const QString& title) override;
    void HideEtalonPane() override;
    void ActivateEditorCategory() override;
    void ActivateResultCategory() override;
    void SetLineMetrics(int editorLineChars, int charWidth, int charHeight) override;
    int ConfirmNewEtalon() override;
    void SetNewEtalonQuestion(std::function<int()> question) { newEtalonQuestion_ = std::move(question); }
    void ShowHelpFinder() override;
    QWidget* DialogParent() const override;

  private:
    CMainFrame& frame_;
    std::function<int()> newEtalonQuestion_;
};

} // namespace zapis
