#include "document/etalon_naming.h"

#include "platform/native_path.h"
#include "platform/regular_file.h"

#include <QFile>

#include <filesystem>
#include <system_error>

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

// Whether `path` names a regular file, through a link too: FIFOs, sockets
// and devices are no text files.
bool IsRegularFile(const QString& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(NativePath(path).toStdString(), error);
}

QString FindFileIgnoringCase(const QString& folder, const QString& name) {
    const QString prefix = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + u'/';
    if (IsRegularFile(prefix + name)) {
        return prefix + name;
    }
    // The names are compared as the file system gives them, so that a name
    // that is not UTF-8 still finds its partner; of several, the first in
    // name order.
    QString found;
    std::error_code error;
    const std::string listed = NativePath(folder.isEmpty() ? QStringLiteral(".") : folder).toStdString();
    for (std::filesystem::directory_iterator it(listed, error), end; !error && it != end;
         it.increment(error)) {
        const std::string entryName = it->path().filename().string();
        const QString entry = PathFromNative(QByteArrayView(entryName.data(), qsizetype(entryName.size())));
        std::error_code kindError;
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && (found.isEmpty() || entry < found) &&
            it->is_regular_file(kindError)) {
            found = entry;
        }
    }
    return found.isEmpty() ? QString() : prefix + found;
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
    files.title = ShownPath(title);
    return files;
}

} // namespace zapis
