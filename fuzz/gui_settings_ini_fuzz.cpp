// The machine-settings file of arbitrary bytes: values are read, one is
// written, and afterwards it reads back as written while the other values
// read as before.
#include "fuzz_support.h"
#include "platform/settings_store.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using zapis::fuzz::Check;

namespace {

QString Text(FuzzedDataProvider& input) {
    return QString::fromUtf8(input.ConsumeRandomLengthString(24));
}

// Whether `after` is `before` with bytes added, or changed within one line
// only: what lies between their common start and their common end holds no
// line break of `before`.
bool KeepsOtherLines(const QByteArray& before, const QByteArray& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start]) {
        ++start;
    }
    qsizetype end = 0;
    while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    return !before.mid(start, before.size() - end - start).contains('\n');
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
    std::vector<std::pair<QString, QString>> probes = {
        {QStringLiteral("SOFTWARE\\qvn"), QStringLiteral("DIR_TEXT")},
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
