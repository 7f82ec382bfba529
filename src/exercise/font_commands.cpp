// The editor font: face, size, bold, italic and the font dialog, the ribbon's
// font controls, and laying out again what the editor shows in a new font.

#include "exercise/font_commands.h"

#include "exercise/editor_line_metrics.h"
#include "exercise/etalon_line_following.h"
#include "exercise/evaluation_flow.h"
#include "exercise/exercise_commands.h"
#include "exercise/typing_view_host.h"
#include "platform/command_router.h"
#include "platform/editor_font.h"
#include "platform/font_chooser.h"
#include "platform/text_codec.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace zapis {

namespace {

constexpr std::int32_t kWeightNormal = 400;
constexpr int kFontSizeWhenUnknown = 12;

// A combo box of the ribbon that the user is not typing into. Its edit field
// takes the focus with a click on the combo box too, so only text typed there
// and not yet chosen counts as typing.
template <class Combo> Combo* IdleCombo(const TypingViewHost& host, int id) {
    auto* combo = qobject_cast<Combo*>(host.RibbonControl(id));
    if (!combo) {
        return nullptr;
    }
    const QLineEdit* edit = combo->lineEdit();
    return edit && edit->hasFocus() && edit->isModified() ? nullptr : combo;
}

} // namespace

FontCommands::FontCommands(const ExerciseContext& context, ExerciseCommands& commands)
    : m_context(context), m_commands(commands) {
    // Each new or opened document shows the ribbon's font boxes as they are.
    QObject::connect(&m_context.editor, &CZapisEditorView::documentInitialized, &m_commands,
                     [this] { SyncRibbonFontControls(); });
}

void FontCommands::ApplyFont() {
    m_context.editor.setFont(EditorQFont(m_context.host.EditorFont()));
    ExerciseSession& session = m_context.session;
    if (session.ShowsEvaluatedText()) {
        m_commands.Evaluation().RunEvaluation();
    } else {
        session.ShowTypedText(session.GetTypingState() == TypingState::tsTypedWithHeader);
    }
    if (!session.EtalonText().empty()) {
        m_context.host.FillEtalonPane();
        m_commands.EtalonLine().Sync(0);
    }
    m_commands.LineMetrics().RemeasureResultAtNextResize();
}

void FontCommands::OnFontFace() {
    auto* combo = IdleCombo<QComboBox>(m_context.host, cmd::FontFace);
    if (!combo || combo->currentIndex() < 0) {
        return;
    }
    LogFont font = m_context.host.EditorFont();
    font.faceName = ToWindows1250(combo->itemText(combo->currentIndex())).substr(0, 31);
    m_context.host.SetEditorFont(font);
    ApplyFont();
}

void FontCommands::OnFontSize() {
    auto* combo = IdleCombo<QComboBox>(m_context.host, cmd::FontSize);
    if (!combo) {
        return;
    }
    const std::optional<int> points = PointSizeOfItem(combo->currentText());
    if (!points) {
        return;
    }
    LogFont font = m_context.host.EditorFont();
    font.height = FontHeightForPointSize(*points, m_context.editor.logicalDpiY());
    m_context.host.SetEditorFont(font);
    ApplyFont();
}

void FontCommands::OnFontBold() {
    LogFont font = m_context.host.EditorFont();
    font.weight = font.weight == kFontWeightBold ? kWeightNormal : kFontWeightBold;
    m_context.host.SetEditorFont(font);
    ApplyFont();
}

void FontCommands::OnFontItalic() {
    LogFont font = m_context.host.EditorFont();
    font.italic = font.italic == 0 ? 1 : 0;
    m_context.host.SetEditorFont(font);
    ApplyFont();
}

void FontCommands::OnFormatFont() {
    TypingViewHost& host = m_context.host;
    const std::optional<ChosenFont> chosen = m_context.services.fontChooser().Choose(
        m_context.session.DialogParent(), host.EditorFont(), m_context.editor.logicalDpiY());
    if (!chosen) {
        return;
    }
    host.SetEditorFont(chosen->font);
    host.SetFontSize(chosen->pointSizeTenths < 1 ? kFontSizeWhenUnknown : chosen->pointSizeTenths / 10);
    SyncRibbonFontControls();
    ApplyFont();
}

void FontCommands::SyncRibbonFontControls() {
    const TypingViewHost& host = m_context.host;
    if (auto* sizes = IdleCombo<QComboBox>(host, cmd::FontSize)) {
        const QSignalBlocker blocker(sizes);
        sizes->setCurrentIndex(SizeItemOfFontSize(host.FontSize()));
    }
    if (auto* faces = IdleCombo<QComboBox>(host, cmd::FontFace)) {
        const QSignalBlocker blocker(faces);
        const QString face = FromWindows1250(host.EditorFont().faceName);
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

void FontCommands::Bind(CommandRouter& router) {
    router.Bind(cmd::FontFace, [this] { OnFontFace(); });
    router.Bind(cmd::FontSize, [this] { OnFontSize(); });
    router.Bind(cmd::FontDialog, [this] { OnFormatFont(); });
    router.Bind(cmd::FontBold, [this] { OnFontBold(); });
    router.Bind(cmd::FontItalic, [this] { OnFontItalic(); });
}

} // namespace zapis
