// Filling an explorer pane over a large archive: 5000 archived texts in 250
// folders down to five levels. The fill runs at start-up and after every save
// to the archive: the tree alone (the folder listings), a shown pane (tree
// and items), and a hidden pane, which keeps the fill until it shows. Also
// shared folders that anyone could fill with links: one file and 24 links
// to ".", and one file beside a link to "/", to /proc, or to both.

#include "panes/file_tree.h"
#include "panes/file_view.h"
#include "panes/view_tree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kFilesPerFolder = 20;
// Folders per level below the archive: 4, 12, 36, 108, then 90 at level five.
constexpr int kFoldersPerLevel[] = {4, 3, 3, 3};
constexpr int kDeepestFolders = 90;

// The archive, made once for every benchmark of the program.
class LargeArchive {
  public:
    LargeArchive() {
        QDir().mkpath(Root());
        int folders = 0;
        Populate(Root(), 1, folders);
    }
    QString Root() const { return directory_.filePath(QStringLiteral("Archiv")); }
    int Folders() const { return folders_; }
    int Files() const { return files_; }

  private:
    void Populate(const QString& folder, int level, int& deepestMade) {
        if (folder != Root()) {
            ++folders_;
            for (int file = 0; file < kFilesPerFolder; ++file) {
                QFile text(QStringLiteral("%1/Student%2_Diktat_vtx.txt").arg(folder).arg(file));
                if (text.open(QIODevice::WriteOnly)) {
                    text.write("Podpis: 0123456789abcdef0123456789abcdef");
                    ++files_;
                }
            }
        }
        if (level > 5) {
            return;
        }
        const int children = level <= 4 ? kFoldersPerLevel[level - 1] : 1;
        for (int child = 0; child < children; ++child) {
            if (level == 5 && deepestMade++ >= kDeepestFolders) {
                return;
            }
            const QString sub = QStringLiteral("%1/Trieda %2.%3").arg(folder).arg(level).arg(child);
            QDir().mkpath(sub);
            Populate(sub, level + 1, deepestMade);
        }
    }

    QTemporaryDir directory_;
    int folders_ = 0;
    int files_ = 0;
};

const LargeArchive& Archive() {
    static const LargeArchive archive;
    return archive;
}

void Describe(benchmark::State& state, int shown) {
    state.counters["folders"] = Archive().Folders();
    state.counters["files"] = Archive().Files();
    state.counters["shown"] = shown;
}

void BuildTheTree(benchmark::State& state) {
    const std::string root = QFile::encodeName(Archive().Root()).toStdString();
    int shown = 0;
    for (auto _ : state) {
        const zapis::FileTreeNode tree = zapis::FileTreeBuilder(false).Build(root);
        shown = tree.FileCount();
        benchmark::DoNotOptimize(shown);
    }
    Describe(state, shown);
}
BENCHMARK(BuildTheTree)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void FillAShownPane(benchmark::State& state) {
    zapis::CFileView pane;
    pane.resize(250, 600);
    pane.show();
    for (auto _ : state) {
        pane.FillTree(zapis::fvmArchive, Archive().Root());
    }
    int shown = 0;
    for (QTreeWidgetItemIterator it(pane.Tree()); *it; ++it) {
        shown += zapis::CViewTree::IsFolder(*it) ? 0 : 1;
    }
    Describe(state, shown);
}
BENCHMARK(FillAShownPane)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A texts folder with one etalon and links named l0, l1, ... to `targets`.
class LinkedFolder {
  public:
    explicit LinkedFolder(const std::vector<std::string>& targets)
        : links_(static_cast<int>(targets.size())) {
        QFile text(Root() + QStringLiteral("/Diktat.txt"));
        if (text.open(QIODevice::WriteOnly)) {
            text.write("Dnes je pekny den.");
        }
        for (std::size_t link = 0; link < targets.size(); ++link) {
            std::error_code error;
            std::filesystem::create_directory_symlink(
                targets[link], QFile::encodeName(Root()).toStdString() + "/l" + std::to_string(link), error);
        }
    }
    QString Root() const { return directory_.path(); }
    int Links() const { return links_; }

  private:
    QTemporaryDir directory_;
    int links_;
};

void FillAPaneOverLinks(benchmark::State& state, const LinkedFolder& folder) {
    zapis::CFileView pane;
    pane.resize(250, 600);
    pane.show();
    for (auto _ : state) {
        pane.FillTree(zapis::fvmTexts, folder.Root());
    }
    int shown = 0;
    for (QTreeWidgetItemIterator it(pane.Tree()); *it; ++it) {
        ++shown;
    }
    state.counters["links"] = folder.Links();
    state.counters["items"] = shown;
}

void FillAPaneOverLinksToItself(benchmark::State& state) {
    static const LinkedFolder folder(std::vector<std::string>(24, "."));
    FillAPaneOverLinks(state, folder);
}
BENCHMARK(FillAPaneOverLinksToItself)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void FillAPaneOverALinkToTheRoot(benchmark::State& state) {
    static const LinkedFolder folder({"/"});
    FillAPaneOverLinks(state, folder);
}
BENCHMARK(FillAPaneOverALinkToTheRoot)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void FillAPaneOverALinkToProc(benchmark::State& state) {
    static const LinkedFolder folder({"/proc"});
    FillAPaneOverLinks(state, folder);
}
BENCHMARK(FillAPaneOverALinkToProc)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void FillAPaneOverLinksToTheRootAndProc(benchmark::State& state) {
    static const LinkedFolder folder({"/", "/proc"});
    FillAPaneOverLinks(state, folder);
}
BENCHMARK(FillAPaneOverLinksToTheRootAndProc)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What start-up spends on the archive pane, which starts hidden.
void FillAHiddenPane(benchmark::State& state) {
    zapis::CFileView pane;
    for (auto _ : state) {
        pane.FillTree(zapis::fvmArchive, Archive().Root());
    }
    Describe(state, pane.Tree()->topLevelItemCount());
}
BENCHMARK(FillAHiddenPane)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
