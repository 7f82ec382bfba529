// The machine-settings file of arbitrary bytes: values are read, one is
// written, and afterwards it reads back as written while the other values
// read as before.
#include "fuzz_support.h"
#include "platform/settings_store.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <utility>
#include <vector>

using zapis::fuzz::Check;

namespace {

QString Text(FuzzedDataProvider& input) {
    return QString::fromUtf8(input.ConsumeRandomLengthString(24));
}

// Whether `after` holds every line of `before` but at most one, byte for byte
// and in their order: a write changes or adds only the value's own lines.
bool KeepsOtherLines(const QByteArray& before, const QByteArray& after) {
    const QList<QByteArray> old = before.split('\n');
    const QList<QByteArray> now = after.split('\n');
    qsizetype missing = 0;
    qsizetype at = 0;
    for (const QByteArray& line : old) {
        const qsizetype found = now.indexOf(line, at);
        if (found < 0) {
            ++missing;
        } else {
            at = found + 1;
        }
    }
    return missing <= 1;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    Check(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zapis::fuzz::Application();
    FuzzedDataProvider input(data, size);
    const QString key = Text(input);
    const QString name = Text(input);
    const QString value = Text(input);
    std::vector<std::pair<QString, QString>> probes = {{QStringLiteral("SOFTWARE\\qvn"), QStringLiteral("DIR_TEXT")},
                                                       {QStringLiteral("a"), QStringLiteral("b")},
                                                       {key, QStringLiteral("x")}};
    probes.emplace_back(Text(input), Text(input));
    const std::string file = input.ConsumeRemainingBytesAsString();

    zapis::IniSettingsStore store(zapis::fuzz::ScratchFile(QStringLiteral("settings.ini"), file));
    std::vector<std::optional<QString>> before;
    for (const auto& [probeKey, probeName] : probes) {
        before.push_back(store.Value(probeKey, probeName));
    }
    const bool written = store.SetValue(key, name, value);
    if (!written) {
        return 0;
    }
    Check(store.Value(key, name) == value);
    Check(KeepsOtherLines(QByteArray::fromStdString(file), Contents(store.FilePath())));
    for (std::size_t i = 0; i < probes.size(); ++i) {
        if (SameName(probes[i].first, key) && SameName(probes[i].second, name)) {
            continue;
        }
        Check(store.Value(probes[i].first, probes[i].second) == before[i]);
    }
    return 0;
}
