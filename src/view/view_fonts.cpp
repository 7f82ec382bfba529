// The editor font: face, size, bold, italic and the font dialog, the ribbon's
// font controls, and laying out again what the view shows in a new font.

#include "platform/font_chooser.h"
#include "platform/editor_font.h"
#include "view/typing_view_host.h"
#include "document/zapis_editor_doc.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"
#include "platform/text_codec.h"
#include "resources/command_ids.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

constexpr std::int32_t kWeightNormal = 400;
constexpr int kFontSizeWhenUnknown = 12;

// A combo box of the ribbon that the user is not typing into. Its edit field
// takes the focus with a click on the combo box too, so only text typed there
// and not yet chosen counts as typing.
template <class Combo> Combo* IdleCombo(const zapis::TypingViewHost* host, int id) {
    auto* combo = host ? qobject_cast<Combo*>(host->RibbonControl(id)) : nullptr;
    if (!combo) {
        return nullptr;
    }
    const QLineEdit* edit = combo->lineEdit();
    return edit && edit->hasFocus() && edit->isModified() ? nullptr : combo;
}

} // namespace

void CZapisEditorView::ApplyFont() {
    if (!m_pHost) {
        return;
    }
    setFont(zapis::EditorQFont(m_pHost->EditorFont()));
    const TypingState state = m_pSession->GetTypingState();
    if (state == TypingState::tsEvaluated) {
        RunEvaluation();
    } else {
        UpdateLineMetrics();
        ShowTypedTextWithHeader(state == TypingState::tsTypedWithHeader ? 1 : 0);
    }
    UpdateLineMetrics();
    if (!m_pSession->EtalonText().empty()) {
        m_pHost->FillEtalonPane();
        SyncEtalonSelection(0);
    }
    m_nResultWidth = 0;
}

void CZapisEditorView::OnFontFace() {
    auto* combo = IdleCombo<QComboBox>(m_pHost, zapis::cmd::FontFace);
    if (!combo || combo->currentIndex() < 0) {
        return;
    }
    zapis::LogFont font = m_pHost->EditorFont();
    font.faceName = zapis::ToWindows1250(combo->itemText(combo->currentIndex())).substr(0, 31);
    m_pHost->SetEditorFont(font);
    ApplyFont();
}

void CZapisEditorView::OnFontSize() {
    auto* combo = IdleCombo<QComboBox>(m_pHost, zapis::cmd::FontSize);
    if (!combo) {
        return;
    }
    const std::optional<int> points = zapis::PointSizeOfItem(combo->currentText());
    if (!points) {
        return;
    }
    zapis::LogFont font = m_pHost->EditorFont();
    font.height = zapis::FontHeightForPointSize(*points, logicalDpiY());
    m_pHost->SetEditorFont(font);
    ApplyFont();
}

void CZapisEditorView::OnFontBold() {
    if (!m_pHost) {
        return;
    }
    zapis::LogFont font = m_pHost->EditorFont();
    font.weight = font.weight == zapis::kFontWeightBold ? kWeightNormal : zapis::kFontWeightBold;
    m_pHost->SetEditorFont(font);
    ApplyFont();
}

void CZapisEditorView::OnFontItalic() {
    if (!m_pHost) {
        return;
    }
    zapis::LogFont font = m_pHost->EditorFont();
    font.italic = font.italic == 0 ? 1 : 0;
    m_pHost->SetEditorFont(font);
    ApplyFont();
}

void CZapisEditorView::OnFormatFont() {
    if (!m_pHost) {
        return;
    }
    const std::optional<zapis::ChosenFont> chosen =
        m_services.fontChooser().Choose(m_pHost->DialogParent(), m_pHost->EditorFont(), logicalDpiY());
    if (!chosen) {
        return;
    }
    m_pHost->SetEditorFont(chosen->font);
    m_pHost->SetFontSize(chosen->pointSizeTenths < 1 ? kFontSizeWhenUnknown : chosen->pointSizeTenths / 10);
    SyncRibbonFontControls();
    ApplyFont();
}

void CZapisEditorView::SyncRibbonFontControls() {
    if (!m_pHost) {
        return;
    }
    if (auto* sizes = IdleCombo<QComboBox>(m_pHost, zapis::cmd::FontSize)) {
        const QSignalBlocker blocker(sizes);
        sizes->setCurrentIndex(zapis::SizeItemOfFontSize(m_pHost->FontSize()));
    }
    if (auto* faces = IdleCombo<QComboBox>(m_pHost, zapis::cmd::FontFace)) {
        const QSignalBlocker blocker(faces);
        const QString face = zapis::FromWindows1250(m_pHost->EditorFont().faceName);
        const int item = faces->findText(face, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (item >= 0) {
            faces->setCurrentIndex(item);
        } else {
            // A face the system lists under another family (Courier New is drawn with
            // Liberation Mono) still shows under the name the student chose.
            faces->setEditText(face);
        }
    }
}
