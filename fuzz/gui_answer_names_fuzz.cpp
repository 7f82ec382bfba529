// The names an exercise uses, for an arbitrary chosen name in a folder that
// holds etalons, answer files in other letter cases, an answer-named folder
// and a FIFO: an answer file found beside the chosen etalon is always a
// regular file of an answer name, and a name found ignoring case is the one
// asked for.
#include "document/etalon_naming.h"
#include "fuzz_support.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

using zapis::fuzz::Check;

namespace {

const QString& ExerciseFolder() {
    static const QString folder = [] {
        const QString path = zapis::fuzz::ScratchFolder() + QStringLiteral("/exercises");
        Check(QDir().mkpath(path));
        for (const char* name : {"Lekcia.txt", "LEKCIA_OK.TXT", "b_ok.txt", "c.TXT", "c_Ok.txt",
                                 "\xC4\x8D"
                                 "as.txt",
                                 "\xC4\x8C"
                                 "AS_ok.txt",
                                 "e.txt"}) {
            zapis::fuzz::ScratchFile(QStringLiteral("exercises/") + QString::fromUtf8(name), "text");
        }
        Check(QDir().mkpath(path + QStringLiteral("/d_ok.txt")));
        Check(mkfifo(QFile::encodeName(path + QStringLiteral("/e_ok.txt")).constData(), 0600) == 0);
        return path;
    }();
    return folder;
}

bool IsAnswerName(const QString& path) {
    return path.endsWith(QStringLiteral("_ok.txt"), Qt::CaseInsensitive);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zapis::fuzz::Application();
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (name.contains(u'/') || name.contains(QChar(u'\0'))) {
        return 0; // a name within the folder
    }
    const QString folder = ExerciseFolder();
    const zapis::EtalonFiles files = zapis::ResolveEtalonFiles(folder + u'/' + name);
    Check(files.Kind() == 1 || files.Kind() == 2);
    Check(files.etalonPath.startsWith(folder + u'/'));
    // The chosen file is the answer file itself, or the answer file beside
    // the chosen etalon is a regular file of an answer name.
    if (!files.answerPath.isEmpty() && files.answerPath != folder + u'/' + name) {
        Check(IsAnswerName(files.answerPath) && files.answerPath.startsWith(folder + u'/'));
        Check(QFileInfo(files.answerPath).isFile());
    }
    const QString found = zapis::FindFileIgnoringCase(folder, name);
    if (!found.isEmpty()) {
        Check(QFileInfo(found).fileName().compare(name, Qt::CaseInsensitive) == 0);
        Check(QFileInfo(found).isFile());
    }
    return 0;
}
