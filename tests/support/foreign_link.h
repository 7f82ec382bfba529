#pragma once
// Another account's symbolic link in a shared folder, pointing at a file only
// the program's user may read and write. The other account is the nobody
// account, which only root can become: a test that needs it runs when the
// suite runs as root and skips otherwise.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zapis::testing {

constexpr uid_t kNobody = 65534;
inline const char* const kNeedsRoot = "another account's links can only be made when the tests run as root";

inline bool CanActAsAnotherAccount() {
    return ::geteuid() == 0;
}

// Runs `act` in a child process as the nobody account; true when it returned
// true there.
template <class Act> bool RunAsNobody(Act act) {
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        ::_exit(dropped && act() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Opens `root` (a private temporary folder) for others to pass through and
// makes `name` in it a folder everyone may write in, with the sticky bit of
// /tmp or without it; its path, empty when it cannot be made.
inline QString MakeSharedFolder(const QString& root, const QString& name, bool sticky) {
    const QString folder = QDir(root).filePath(name);
    if (::chmod(QFile::encodeName(root).constData(), 0711) != 0 || !QDir().mkpath(folder) ||
        ::chmod(QFile::encodeName(folder).constData(), sticky ? 01777 : 0777) != 0) {
        return {};
    }
    return folder;
}

// `bytes` in a new file at `path` that only its owner may read and write.
inline bool WritePrivateFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The nobody account makes the link `link` to `target`; true when the link is
// there and belongs to that account.
inline bool PlantLinkAsNobody(const QString& target, const QString& link) {
    const QByteArray to = QFile::encodeName(target);
    const QByteArray at = QFile::encodeName(link);
    if (!RunAsNobody([&] { return ::symlink(to.constData(), at.constData()) == 0; })) {
        return false;
    }
    struct stat status {};
    return ::lstat(at.constData(), &status) == 0 && S_ISLNK(status.st_mode) && status.st_uid == kNobody;
}

} // namespace zapis::testing
