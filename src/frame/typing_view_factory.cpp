#include "frame/typing_view_factory.h"

#include <QFont>
#include <QPlainTextEdit>

namespace zapis {

// Until the typing view exists, a plain editor in the frame's font stands in
// its place.
TypingViewParts CreateTypingView(CMainFrame& frame) {
    auto* editor = new QPlainTextEdit(&frame);
    editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont font(QString::fromStdString(frame.m_lfFont.faceName), frame.m_nFontSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(frame.m_lfFont.weight >= kFontWeightBold);
    editor->setFont(font);
    return {editor, nullptr};
}

} // namespace zapis
