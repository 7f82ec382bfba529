#pragma once
// TypedTextDisplay: what the typing editor shows of the typed text after an
// evaluation trigger. It follows the session: a display asked for
// (typingStateChanged) or a result laid out again while its evaluated text is
// shown (resultReady) puts the text into the editor, read-only, under its
// document title:
// - the evaluated text ("_vtx"), composed by the session from its result;
// - the typed text with its header ("_htx"), to be saved and evaluated later;
// - the typed text without the header ("_ntx"), the caret at its end.
// Nothing else puts these texts into the editor; whoever wants one shown asks
// the session.

#include "exercise/exercise_context.h"

#include <QObject>
#include <QString>

#include <string_view>

enum class TypingState;

namespace zapis {

class ExerciseCommands;

class TypedTextDisplay final : public QObject {
    Q_OBJECT

  public:
    TypedTextDisplay(const ExerciseContext& context, const ExerciseCommands& commands);

    // The author of the typed text: the name in the header it was opened
    // with, else the student of the open profile.
    QString TextAuthor() const;

  private:
    void OnTypingStateChanged(TypingState state);
    void OnResultReady();
    void ShowEvaluatedText();
    void ShowTypedText(bool withHeader);
    QString DisplayTitle(std::string_view suffix) const;

    ExerciseContext m_context;
    const ExerciseCommands& m_commands;
};

} // namespace zapis
