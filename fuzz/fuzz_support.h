#pragma once
// What the program-library fuzz targets share: one application on the
// offscreen platform, a scratch folder for files made from the input, and a
// check that turns a broken promise into a crash the fuzzer reports.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zapis::fuzz {

// Names the harness line of the broken promise: the checks are inlined, so
// the crash's stack alone does not tell them apart.
inline void Check(bool condition, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (!condition) {
        std::fprintf(stderr, "check failed at %s:%d\n", file, line);
        std::abort();
    }
}

// Made on first use and kept for the process: the fuzzer ends with exit().
inline QApplication& Application() {
    static int argc = 1;
    static char name[] = "zapis-fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

inline const QString& ScratchFolder() {
    static const QString path = [] {
        // In memory when it can be: writes there cost no disk synchronisation.
        static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                     ? QStringLiteral("/dev/shm/zapis-fuzz-XXXXXX")
                                     : QDir::tempPath() + QStringLiteral("/zapis-fuzz-XXXXXX"));
        Check(dir.isValid());
        return dir.path();
    }();
    return path;
}

// Writes `bytes` to `name` in the scratch folder and answers its path.
inline QString ScratchFile(const QString& name, std::string_view bytes) {
    const QString path = ScratchFolder() + u'/' + name;
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Check(file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()));
    return path;
}

} // namespace zapis::fuzz
