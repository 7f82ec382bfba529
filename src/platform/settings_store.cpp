#include "platform/settings_store.h"

#include "platform/regular_file.h"
#include "platform/whole_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <vector>

namespace zapis {

namespace {

// A store file larger than this is not a settings file.
constexpr qint64 kStoreSizeLimit = 1 << 20;

// The store file's bytes: none when it does not exist, nothing when it exists
// but cannot be read.
std::optional<QByteArray> ReadStoreBytes(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return QByteArray();
    }
    QFile file;
    if (!OpenRegularFile(file, path)) {
        return std::nullopt;
    }
    // Sized first: reading up to the limit would take a buffer of the limit's
    // size for every value looked up. What is read is checked again.
    if (file.size() > kStoreSizeLimit) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (bytes.size() > kStoreSizeLimit || file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

// One line of the store file: where its bytes stand (without the '\n') and
// its text as read. A write changes the bytes of one line only, so that
// everything else, bytes that are not UTF-8 and CR characters included, stays.
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;
    QString text; // may end in CR, which trimming drops
};

std::vector<Line> SplitLines(const QByteArray& bytes) {
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            end = bytes.size();
        }
        lines.push_back({start, end, QString::fromUtf8(bytes.constData() + start, end - start)});
        start = end + 1;
    }
    return lines;
}

std::optional<QString> SectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    }
    return std::nullopt;
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a value stands in the lines: the first section of the key, the end
// of its last non-blank line, and the value's line (-1 when missing).
struct Location {
    qsizetype section = -1;
    qsizetype insertAt = -1;
    qsizetype value = -1;
};

Location Locate(const std::vector<Line>& lines, const QString& key, const QString& name) {
    Location location;
    bool inSection = false;
    for (qsizetype i = 0; i < static_cast<qsizetype>(lines.size()); ++i) {
        const QString& line = lines[static_cast<size_t>(i)].text;
        if (const auto section = SectionName(line)) {
            if (inSection) {
                break;
            }
            inSection = SameName(*section, key);
            if (inSection) {
                location.section = i;
                location.insertAt = i + 1;
            }
            continue;
        }
        if (!inSection || line.trimmed().isEmpty()) {
            continue;
        }
        location.insertAt = i + 1;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (location.value < 0 && equals > 0 && SameName(line.left(equals).trimmed(), name)) {
            location.value = i;
        }
    }
    return location;
}

// A value is kept on one line, without the blanks that reading trims.
bool CanHoldValue(const QString& text) {
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) &&
           !text.contains(QChar(u'\0')) && text == text.trimmed();
}

bool CanHoldName(const QString& text) {
    return CanHoldValue(text) && !text.isEmpty() && !text.contains(QLatin1Char('=')) &&
           !text.contains(QLatin1Char('[')) && !text.contains(QLatin1Char(']'));
}

// New lines end as the file's lines do: CR LF when it has any, else LF.
QByteArray LineEndOf(const QByteArray& bytes) {
    return bytes.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

// Ends an unfinished last line, so that more lines can follow.
void EndLastLine(QByteArray& bytes, const QByteArray& lineEnd) {
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) {
        bytes += bytes.endsWith('\r') ? QByteArrayLiteral("\n") : lineEnd;
    }
}

// The store's bytes with `entry` as the value's line: in place of its old
// line (which keeps its CR), after the last line of its section, or in a new
// section at the end.
QByteArray WithEntry(QByteArray bytes, const QString& key, const QString& name, const QByteArray& entry) {
    const std::vector<Line> lines = SplitLines(bytes);
    const Location location = Locate(lines, key, name);
    const QByteArray lineEnd = LineEndOf(bytes);
    if (location.value >= 0) {
        const Line& line = lines[static_cast<size_t>(location.value)];
        const bool keepsCr = line.end > line.start && bytes.at(line.end - 1) == '\r';
        bytes.replace(line.start, line.end - line.start - (keepsCr ? 1 : 0), entry);
    } else if (location.section >= 0) {
        const Line& last = lines[static_cast<size_t>(location.insertAt - 1)];
        if (last.end < bytes.size()) {
            bytes.insert(last.end + 1, entry + lineEnd);
        } else {
            EndLastLine(bytes, lineEnd);
            bytes += entry + lineEnd;
        }
    } else {
        EndLastLine(bytes, lineEnd);
        if (!lines.empty() && !lines.back().text.trimmed().isEmpty()) {
            bytes += lineEnd;
        }
        bytes += '[' + key.toUtf8() + ']' + lineEnd + entry + lineEnd;
    }
    return bytes;
}

} // namespace

struct IniSettingsStore::Contents {
    std::optional<FileStamp> stamp; // taken before the bytes were read
    QByteArray bytes;
    std::vector<Line> lines;
};

IniSettingsStore::IniSettingsStore(QString filePath, std::chrono::nanoseconds settlingTime)
    : filePath_(QFileInfo(filePath).absoluteFilePath()), settlingTime_(settlingTime) {}

IniSettingsStore::~IniSettingsStore() = default;

// The stamp is taken before reading: a change that comes between the two
// leaves bytes newer than the stamp, and the next look at the stamp reads
// them again. Kept bytes serve only while the stamp is the same and was
// settled when they were read (a change soon after an unsettled one may have
// kept it).
const IniSettingsStore::Contents* IniSettingsStore::CurrentContents() const {
    std::optional<FileStamp> stamp = FileStamp::Of(filePath_, settlingTime_);
    if (contents_ && contents_->stamp && contents_->stamp->IsSettled() && contents_->stamp == stamp) {
        return contents_.get();
    }
    contents_.reset();
    std::optional<QByteArray> bytes = ReadStoreBytes(filePath_);
    if (!bytes) {
        return nullptr;
    }
    std::vector<Line> lines = SplitLines(*bytes);
    contents_ =
        std::make_unique<const Contents>(Contents{std::move(stamp), std::move(*bytes), std::move(lines)});
    return contents_.get();
}

std::optional<QString> IniSettingsStore::Value(const QString& key, const QString& name) const {
    const Contents* contents = CurrentContents();
    if (!contents) {
        return std::nullopt;
    }
    const Location location = Locate(contents->lines, key, name);
    if (location.value < 0) {
        return std::nullopt;
    }
    const QString& line = contents->lines[static_cast<size_t>(location.value)].text;
    return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
}

bool IniSettingsStore::MayWrite() const {
    const QFileInfo info(filePath_);
    if (info.exists()) {
        return info.isFile() && info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
    }
    // The folders up to the file would be created in the nearest one that exists.
    QString folder = info.absolutePath();
    while (!QFileInfo::exists(folder)) {
        folder = QFileInfo(folder).absolutePath();
    }
    const QFileInfo existing(folder);
    return existing.isDir() && existing.isWritable();
}

bool IniSettingsStore::SetValue(const QString& key, const QString& name, const QString& value) {
    if (!CanHoldName(key) || !CanHoldName(name) || !CanHoldValue(value) || !MayWrite()) {
        return false;
    }
    const Contents* contents = CurrentContents();
    if (!contents) {
        return false; // never replace a store that could not be read
    }
    const QByteArray bytes =
        WithEntry(contents->bytes, key, name, (name + QLatin1Char('=') + value).toUtf8());
    contents_.reset(); // what follows changes the file, or may have changed part of it
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) {
        return false;
    }
    return ReplaceFileWhole(filePath_, bytes);
}

QString MachineSettingsPath() {
    const QString overridden = qEnvironmentVariable(kMachineSettingsVariable);
    if (!overridden.isEmpty()) {
        return overridden;
    }
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // The first entry is the user's own folder; the system-wide ones follow.
    QString folder = QStringLiteral("/etc/xdg");
    if (QStandardPaths::isTestModeEnabled() && !folders.isEmpty()) {
        folder = folders.first();
    } else if (folders.size() > 1) {
        folder = folders.at(1);
    }
    return folder + QStringLiteral("/qvn/ZapisEditor.ini");
}

} // namespace zapis
