#include "platform/file_dialogs.h"

#include "platform/file_dialog_details.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

namespace zapis {

namespace {

bool HoldsWildcard(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// Qt's file dialog, non-native, refusing names with wildcards and, when
// opening, taking the default extension in the letter case of the file that
// exists.
class ChooserDialog final : public QFileDialog {
  public:
    ChooserDialog(QWidget* parent, const QString& caption, const QString& filter) : QFileDialog(parent) {
        // Before any other property, or the platform's own dialog may be used.
        setOption(QFileDialog::DontUseNativeDialog);
        ShowDetailsInProgramLocale(*this);
        setWindowTitle(caption);
        setNameFilter(filter);
    }

    // The open dialog's default extension, matched to existing files ignoring
    // its letter case.
    void SetOpenSuffix(const QString& suffix) {
        m_openSuffix = suffix;
        setDefaultSuffix(suffix);
        // A typed edit is announced before the dialog checks the name, so the
        // extension is in place when the dialog looks for the file.
        if (QLineEdit* edit = NameEdit()) {
            connect(edit, &QLineEdit::textEdited, this, [this] { MatchOpenSuffix(); });
        }
    }

    // The save dialog's default extension follows the chosen file type.
    void FollowFilterSuffix() {
        m_suffixFollowsFilter = true;
        setDefaultSuffix(FilterSuffix(selectedNameFilter()));
        connect(this, &QFileDialog::filterSelected, this,
                [this](const QString& filter) { setDefaultSuffix(FilterSuffix(filter)); });
    }

    QString Chosen() { return exec() == QDialog::Accepted ? selectedFiles().value(0) : QString(); }

    void accept() override {
        if (m_suffixFollowsFilter) {
            setDefaultSuffix(FilterSuffix(selectedNameFilter()));
        }
        if (acceptMode() == QFileDialog::AcceptOpen) {
            MatchOpenSuffix();
        }
        const QStringList files = selectedFiles();
        for (const QString& file : files) {
            const QFileInfo info(file);
            if (!info.isDir() && HoldsWildcard(info.fileName())) {
                return; // a pattern is no file name: the dialog stays open
            }
        }
        QFileDialog::accept();
    }

  private:
    QLineEdit* NameEdit() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    // For a typed name without extension: the default extension as the
    // existing file spells it ("b" finds "b.txt" for "TXT"), else as given.
    void MatchOpenSuffix() {
        if (m_openSuffix.isEmpty()) {
            return;
        }
        setDefaultSuffix(m_openSuffix);
        const QLineEdit* edit = NameEdit();
        const QString typed = edit ? edit->text() : QString();
        const QFileInfo wanted(directory(), typed + u'.' + m_openSuffix);
        if (typed.isEmpty() || QFileInfo(typed).fileName().contains(u'.') || wanted.exists()) {
            return;
        }
        const QString wantedName = wanted.fileName();
        const QString stem = wantedName.chopped(m_openSuffix.size());
        const QStringList entries =
            wanted.dir().entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString& entry : entries) {
            if (entry.startsWith(stem, Qt::CaseSensitive) &&
                entry.compare(wantedName, Qt::CaseInsensitive) == 0) {
                setDefaultSuffix(entry.mid(stem.size()));
                return;
            }
        }
    }

    QString m_openSuffix;
    bool m_suffixFollowsFilter = false;
};

} // namespace

QString FilterSuffix(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.([^\s;()*?]+))"));
    return pattern.match(filter).captured(1);
}

QString QtFileDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                    const QString& filter, const QString& defaultSuffix) {
    ChooserDialog dialog(parent, caption, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(directory);
    dialog.SetOpenSuffix(defaultSuffix);
    return dialog.Chosen();
}

QString QtFileDialogs::SaveFileName(QWidget* parent, const QString& caption, const QString& path,
                                    const QString& filter, QString* selectedFilter) {
    ChooserDialog dialog(parent, caption, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (selectedFilter && !selectedFilter->isEmpty()) {
        dialog.selectNameFilter(*selectedFilter);
    }
    const QFileInfo suggested(path);
    dialog.setDirectory(suggested.absolutePath());
    if (!HoldsWildcard(suggested.fileName())) {
        dialog.selectFile(suggested.fileName());
    }
    dialog.FollowFilterSuffix();
    const QString chosen = dialog.Chosen();
    if (selectedFilter && !chosen.isEmpty()) {
        *selectedFilter = dialog.selectedNameFilter();
    }
    return chosen;
}

QString QtFileDialogs::ExistingDirectory(QWidget* parent, const QString& caption, const QString& directory) {
    QFileDialog dialog(parent, caption, directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    ShowDetailsInProgramLocale(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace zapis
