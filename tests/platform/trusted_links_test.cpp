// Resolving a path with every symbolic link on the way checked: links of this
// user, of the folder's owner and chains of them are followed; a link that
// another account planted in a shared folder is refused wherever it stands
// in the path, also behind a link of this user's own.

#include "platform/trusted_links.h"
#include "support/foreign_link.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

namespace zapis {
namespace {

using testing::CanActAsAnotherAccount;
using testing::kNobody;
using testing::PlantLinkAsNobody;

// The folder of a case: "tajne.txt" and "tajne/" that only root reaches, and
// "spolocne/", which everyone may write in.
struct Folder {
    // Each case gets its own temporary folder, and the folder is removed with it when the Folder
    // goes out of scope, so planted links and the shared folder never carry over to the next row.
    QTemporaryDir dir;
    // Filled by MakeSharedFolder in the test body. An empty result means the shared folder could
    // not be made, and the test stops at the following assertion.
    QString shared;

    // Joins a Latin-1 relative name such as "spolocne/odkaz.txt" onto the case's temporary folder,
    // so every row can name files relative to its own folder.
    QString Path(const char* relative) const { return dir.filePath(QString::fromLatin1(relative)); }
};

using Setup = std::function<bool(Folder&)>;

// Makes a link owned by the account running the test. The target text is passed as given, so a
// relative target like "../tajne.txt" is read from the link's own folder. A false return makes
// ASSERT_TRUE(row.setup(f)) stop the case.
bool OwnLink(const char* target, const char* link, Folder& f) {
    return QFile::link(QString::fromLatin1(target), f.Path(link));
}

// Unlike OwnLink, the target is first joined onto the case's folder, so the link planted under the
// nobody account points to a full path.
bool NobodysLink(const char* target, const char* link, Folder& f) {
    return PlantLinkAsNobody(f.Path(target), f.Path(link));
}

// One row of the table. When error is 0, the remaining fields describe the place the resolver must
// return. Otherwise only the error and the closed folder are checked.
struct ResolveCase {
    const char* name;
    bool sticky;       // the shared folder's sticky bit
    bool nobodyOwnsIt; // the shared folder belongs to the nobody account
    bool needsNobody;  // the case plants a link as the nobody account
    Setup setup;
    const char* path; // relative to the case's folder
    // The errno expected in TrustedPlace::error, with 0 for a resolved path.
    int error;
    const char* folder; // where the name was found, relative; when resolved
    const char* found;
    bool exists;
    // Whether the final name was reached by following at least one link. The rows show that a
    // folder link passed on the way does not set it.
    bool throughLink;
};

// Each table row below becomes one instance, named after its name field.
class ResolveTrusted : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveTrusted, FollowsOnlyTrustedLinks) {
    const ResolveCase& row = GetParam();
    // Rows that plant a link as nobody need to switch accounts. Without that ability they are
    // skipped rather than failed.
    if (row.needsNobody && !CanActAsAnotherAccount()) {
        GTEST_SKIP() << testing::kNeedsRoot;
    }
    Folder f;
    ASSERT_TRUE(f.dir.isValid());
    f.shared = testing::MakeSharedFolder(f.dir.path(), QStringLiteral("spolocne"), row.sticky);
    ASSERT_FALSE(f.shared.isEmpty());
    if (row.nobodyOwnsIt) {
        // Only for the last row: once the shared folder belongs to nobody, nobody's link in it
        // counts as the folder owner's link, and the table expects it to be followed.
        ASSERT_EQ(::chown(QFile::encodeName(f.shared).constData(), kNobody, kNobody), 0);
    }
    // The private file and the owner-only folder "tajne" are the targets that the planted links
    // point at.
    ASSERT_TRUE(testing::WritePrivateFile(f.Path("tajne.txt"), "tajne"));
    ASSERT_TRUE(QDir().mkpath(f.Path("tajne")));
    ASSERT_TRUE(QFile::setPermissions(f.Path("tajne"), QFileDevice::ExeOwner | QFileDevice::ReadOwner |
                                                           QFileDevice::WriteOwner));
    // Setup runs only after the shared folder, its owner and the targets exist, because links are
    // planted inside them.
    ASSERT_TRUE(row.setup(f));

    // encodeName turns the path into local 8-bit bytes, the form the resolver takes.
    const TrustedPlace place = ResolveTrustedPath(QFile::encodeName(f.Path(row.path)));

    EXPECT_EQ(place.error, row.error);
    // On any error the resolver must not hand back an open folder descriptor.
    if (row.error != 0) {
        EXPECT_FALSE(place.folder.IsOpen());
        return;
    }
    ASSERT_TRUE(place.folder.IsOpen());
    // The held descriptor is matched to the expected folder by inode. Both lie inside one
    // temporary folder, so comparing st_ino is enough here.
    struct stat held {};
    struct stat expected {};
    ASSERT_EQ(::fstat(place.folder.Get(), &held), 0);
    ASSERT_EQ(::stat(QFile::encodeName(f.Path(row.folder)).constData(), &expected), 0);
    EXPECT_EQ(held.st_ino, expected.st_ino);
    EXPECT_EQ(place.name, QByteArray(row.found));
    EXPECT_EQ(place.exists, row.exists);
    EXPECT_EQ(place.throughLink, row.throughLink);
}

// Setup for rows that need nothing besides the files the test body makes.
const auto kNothing = [](Folder&) { return true; };

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ResolveTrusted, ::testing::Values(
    ResolveCase{"PlainFile", true, false, false, kNothing,
                "tajne.txt", 0, ".", "tajne.txt", true, false},
    ResolveCase{"NewName", true, false, false, kNothing,
                "spolocne/novy.txt", 0, "spolocne", "novy.txt", false, false},
    ResolveCase{"OwnLinkToOwnFile", true, false, false,
                [](Folder& f) { return OwnLink("../tajne.txt", "spolocne/odkaz.txt", f); },
                "spolocne/odkaz.txt", 0, ".", "tajne.txt", true, true},
    ResolveCase{"OwnLinkToNothing", true, false, false,
                [](Folder& f) { return OwnLink("nic.txt", "spolocne/odkaz.txt", f); },
                "spolocne/odkaz.txt", 0, "spolocne", "nic.txt", false, true},
    ResolveCase{"OwnChainOfLinks", true, false, false,
                [](Folder& f) { return OwnLink("druhy.txt", "spolocne/prvy.txt", f) &&
                                       OwnLink(f.Path("tajne.txt").toLocal8Bit().constData(),
                                               "spolocne/druhy.txt", f); },
                "spolocne/prvy.txt", 0, ".", "tajne.txt", true, true},
    ResolveCase{"OwnFolderLinkOnTheWay", true, false, false,
                [](Folder& f) { return OwnLink("../tajne", "spolocne/dnu", f); },
                "spolocne/dnu/novy.txt", 0, "tajne", "novy.txt", false, false},
    ResolveCase{"DotDotAfterALink", true, false, false,
                [](Folder& f) { return OwnLink("../tajne", "spolocne/dnu", f); },
                "spolocne/dnu/../tajne.txt", 0, ".", "tajne.txt", true, false},
    ResolveCase{"LinksInALoop", true, false, false,
                [](Folder& f) { return OwnLink("b", "spolocne/a", f) && OwnLink("a", "spolocne/b", f); },
                "spolocne/a", ELOOP, "", "", false, false},
    ResolveCase{"AFolderNamed", true, false, false, kNothing,
                "spolocne", 0, ".", "spolocne", true, false},
    ResolveCase{"NoNameAtTheEnd", true, false, false, kNothing,
                "spolocne/..", EISDIR, "", "", false, false},
    ResolveCase{"MissingFolderOnTheWay", true, false, false, kNothing,
                "chyba/novy.txt", ENOENT, "", "", false, false},
    ResolveCase{"NobodysLinkInAStickyFolder", true, false, true,
                [](Folder& f) { return NobodysLink("tajne.txt", "spolocne/odkaz.txt", f); },
                "spolocne/odkaz.txt", EACCES, "", "", false, false},
    ResolveCase{"NobodysLinkInAFolderWithoutStickyBit", false, false, true,
                [](Folder& f) { return NobodysLink("tajne.txt", "spolocne/odkaz.txt", f); },
                "spolocne/odkaz.txt", EACCES, "", "", false, false},
    ResolveCase{"NobodysLinkToNothing", true, false, true,
                [](Folder& f) { return NobodysLink("nic.txt", "spolocne/odkaz.txt", f); },
                "spolocne/odkaz.txt", EACCES, "", "", false, false},
    ResolveCase{"NobodysFolderLinkOnTheWay", true, false, true,
                [](Folder& f) { return NobodysLink("tajne", "spolocne/dnu", f); },
                "spolocne/dnu/novy.txt", EACCES, "", "", false, false},
    ResolveCase{"OwnLinkToNobodysLink", true, false, true,
                [](Folder& f) { return NobodysLink("tajne.txt", "spolocne/cudzi.txt", f) &&
                                       OwnLink("spolocne/cudzi.txt", "odkaz.txt", f); },
                "odkaz.txt", EACCES, "", "", false, false},
    ResolveCase{"NobodysLinkInNobodysFolder", true, true, true,
                [](Folder& f) { return NobodysLink("tajne.txt", "spolocne/odkaz.txt", f); },
                "spolocne/odkaz.txt", 0, ".", "tajne.txt", true, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ResolveTrustedPath, RelativePathsStartInTheWorkingFolder) {
    // Checks that a relative path is resolved component by component from the working folder,
    // rather than cleaned as text.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // "a/.." only cancels out if "a" can be entered, so with no "a" the resolver reports ENOENT
    // instead of treating the path as "./novy.txt".
    const TrustedPlace place = ResolveTrustedPath("./a/../novy.txt");
    EXPECT_EQ(place.error, ENOENT); // "a" is not there
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("a")));
    const TrustedPlace found = ResolveTrustedPath("./a/../novy.txt");
    // The working folder is restored before the remaining expectations run.
    QDir::setCurrent(previous);
    EXPECT_TRUE(found.IsResolved());
    EXPECT_EQ(found.name, QByteArray("novy.txt"));
    EXPECT_FALSE(found.exists);
}

} // namespace
} // namespace zapis
