#include "platform/whole_file.h"

#include "platform/dangling_link.h"

#include <QSaveFile>

#include <csignal>

namespace zapis {

bool ReplaceFileWhole(const QString& path, QByteArrayView bytes) {
    if (IsDanglingLink(path)) {
        return false;
    }
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, a size limit) shows in
    // write()'s answer; buffered, it can pass unnoticed into commit(), which
    // then puts the cut file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void IgnoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace zapis
