#include "document/etalon_naming.h"

#include "platform/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zapis {

namespace {

const QString kTxtLower = QStringLiteral(".txt");
const QString kTxtUpper = QStringLiteral(".TXT");
const QString kAnswerLower = QStringLiteral("_ok");
const QString kAnswerUpper = QStringLiteral("_OK");

// Cuts `suffix` in either of its two exact letter cases; false when neither ends `name`.
bool CutSuffix(QString& name, const QString& lower, const QString& upper) {
    if (!name.endsWith(lower, Qt::CaseSensitive) && !name.endsWith(upper, Qt::CaseSensitive)) {
        return false;
    }
    name.chop(lower.size());
    return true;
}

// The name the answer file is built on when an etalon is chosen: the file name
// without its last four characters (its extension, whatever its letter case),
// or the whole title when the name has no extension to drop. The cut never
// reaches past the name into its folder.
QString AnswerStem(const QString& name, const QString& title) {
    if (!name.contains(QLatin1Char('.'))) {
        return title;
    }
    return name.left(qMax<qsizetype>(0, name.size() - 4));
}

bool CanRead(const QString& path) {
    QFile file;
    return OpenRegularFile(file, path);
}

} // namespace

QString FindFileIgnoringCase(const QString& folder, const QString& name) {
    const QString prefix = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + u'/';
    if (QFileInfo(prefix + name).isFile()) {
        return prefix + name;
    }
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    // Without QDir::System: FIFOs, sockets and devices are no text files.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return prefix + entry;
        }
    }
    return {};
}

EtalonFiles ResolveEtalonFiles(const QString& path) {
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const QString folder = path.left(nameStart);
    const QString name = path.mid(nameStart);
    QString title = name;
    CutSuffix(title, kTxtLower, kTxtUpper);

    EtalonFiles files;
    if (CutSuffix(title, kAnswerLower, kAnswerUpper)) {
        // The answer file was chosen: its etalon is the same name without "_ok".
        files.answerPath = path;
        const QString etalonName = title + kTxtLower;
        const QString found = FindFileIgnoringCase(folder, etalonName);
        files.etalonPath = found.isEmpty() ? folder + etalonName : found;
    } else {
        const QString answer =
            FindFileIgnoringCase(folder, AnswerStem(name, title) + kAnswerLower + kTxtLower);
        if (!answer.isEmpty() && CanRead(answer)) {
            files.answerPath = answer;
        }
        files.etalonPath = path;
    }
    files.title = title;
    return files;
}

} // namespace zapis
