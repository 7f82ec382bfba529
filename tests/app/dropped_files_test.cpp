// Which file a drop names: the first file of this machine named in full.
#include "app/dropped_files.h"

#include <QMimeData>

#include <gtest/gtest.h>

namespace zapis {
namespace {

// One drop: `uriList` is the raw text/uri-list payload with CR LF after each URL; `path` is the
// expected path as UTF-8 bytes, empty when the drop names no usable file.
struct DropCase {
    const char* name;
    const char* uriList;
    const char* path;
};

class DroppedFileRows : public ::testing::TestWithParam<DropCase> {};

// Only the uri-list format is set, so the path must come from the URLs alone; QString::fromUtf8
// turns the expected bytes into the string DroppedFilePath should return.
TEST_P(DroppedFileRows, FirstLocalFileNamedInFull) {
    const DropCase& c = GetParam();
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), QByteArray(c.uriList));
    EXPECT_EQ(DroppedFilePath(&data), QString::fromUtf8(c.path));
}

// A relative file URL, a host other than localhost and a non-file scheme each give an empty path;
// a relative name followed by a full one is passed over and the full one is taken.
INSTANTIATE_TEST_SUITE_P(
    DroppedFilePath, DroppedFileRows,
    ::testing::Values(
        DropCase{"LocalFile", "file:///tmp/a.txt\r\n", "/tmp/a.txt"},
        DropCase{"EscapedSlovakName", "file:///tmp/%C3%BAloha%20A.txt\r\n", "/tmp/\xC3\xBAloha A.txt"},
        DropCase{"Localhost", "file://localhost/tmp/a.txt\r\n", "/tmp/a.txt"},
        DropCase{"RelativeName", "file:a.txt\r\n", ""},
        DropCase{"RelativeNameBeforeAFullOne", "file:a.txt\r\nfile:///tmp/b.txt\r\n", "/tmp/b.txt"},
        DropCase{"OtherMachine", "file://server/share/a.txt\r\n", ""},
        DropCase{"NotAFile", "https://example.org/a.txt\r\n", ""}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zapis
