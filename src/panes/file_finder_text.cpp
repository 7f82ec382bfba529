// The text filter of the file finder: the file is read in blocks, and the
// tail of each block is kept in front of the next so that a text that spans
// two reads is still found.
#include "panes/file_finder.h"

#include "platform/regular_file.h"

#include <QFile>

#include <algorithm>

namespace zapis {

namespace {

constexpr std::size_t kMinimumBlock = 128;

std::string UpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

} // namespace

bool CFileFinder::FindTextInFile(const std::string& text, const std::string& path) {
    if (text.empty()) {
        return false;
    }
    QFile file;
    if (!OpenRegularFile(file, QByteArray::fromStdString(path))) {
        return false;
    }
    const std::string wanted = UpperAscii(text);
    const std::size_t length = wanted.size();
    const std::size_t readSize = std::max(kMinimumBlock, 2 * length) - length;
    std::string block(readSize, '\0');
    std::string window; // the kept tail, then the new block
    for (int blocks = 1;; ++blocks) {
        const auto got = static_cast<std::size_t>(
            std::max<qint64>(file.read(block.data(), static_cast<qint64>(readSize)), 0));
        std::string piece = block.substr(0, got);
        std::erase(piece, '\0');
        window += UpperAscii(std::move(piece));
        if (window.find(wanted) != std::string::npos) {
            return true;
        }
        if (blocks % 10 == 0) {
            Report(feTextProgress);
        }
        if (got < readSize) {
            return false;
        }
        if (window.size() >= length) {
            window.erase(0, window.size() - (length - 1));
        }
    }
}

} // namespace zapis
