#pragma once
// A result in a session: "abc" typed as "axc" and evaluated against the
// etalon "Diktat.txt", written to `folder`; the evaluated text composed.

#include "evaluation/evaluated_text.h"
#include "session/exercise_session.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace zapis::testing {

// The bytes of the evaluated text "Uložiť archív" saves.
inline QByteArray EvaluateInSession(ExerciseSession& session, const QString& folder) {
    const QString etalon = QDir(folder).filePath(QStringLiteral("Diktat.txt"));
    QFile file(etalon);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write("abc") != 3) {
        return {};
    }
    file.close();
    session.OpenEtalon(etalon, EtalonUse::exercise);
    session.KeepTypedText("axc");
    session.PrepareTypedText();
    session.CompareWithReference();
    session.ComputeResult(etCharacter, false);
    const std::string& text = session.ComposeEvaluatedText(EvaluatedTextSettings{});
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace zapis::testing
