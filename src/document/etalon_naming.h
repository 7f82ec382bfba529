#pragma once
// Which files an exercise uses when a file is chosen as etalon. The answer file
// of an etalon "X.txt" is "X_ok.txt" in the same folder; choosing the answer
// file itself picks its etalon with it. The title is the file name without
// ".txt" (exactly ".txt" or ".TXT") and without "_ok" (exactly "_ok" or "_OK"),
// fit to be shown (a byte of the name that is not UTF-8 shows as U+FFFD).
// The answer of an etalon named with another extension, or with ".txt" in mixed
// letter case ("Opis.Txt"), drops the last four characters of the name
// ("Opis_ok.txt"); only a name without any extension keeps its whole title.
//
// The partner file is looked up in its folder ignoring letter case, as on the
// file system the texts were made for, and is named by its real name.

#include <QString>

namespace zapis {

struct EtalonFiles {
    QString etalonPath;
    QString answerPath; // empty: no answer file, an ordinary exercise
    QString title;

    // 2 with an answer file (a grammar exercise), 1 without.
    int Kind() const { return answerPath.isEmpty() ? 1 : 2; }
};

// The naming rules for a chosen path (paths use '/'). An answer file beside an
// etalon counts only when it can be opened for reading; the etalon of a chosen
// answer file is named even when it does not exist (loading reports it).
EtalonFiles ResolveEtalonFiles(const QString& path);

// The path of the file `name` in `folder` (with or without its trailing '/';
// empty for the current folder): the exact name when it exists, otherwise the
// first name equal to it ignoring letter case. Empty when there is none.
QString FindFileIgnoringCase(const QString& folder, const QString& name);

} // namespace zapis
