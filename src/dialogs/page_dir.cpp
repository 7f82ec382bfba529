/*
 * Builds the directories page as four rows of label, edit and "..." button, each button opening a
 * folder chooser through FileDialogs. The four public string members hold the page's data.
 * LoadFields copies them into the edits, and StoreFields copies the edits back without any
 * checking. A chosen folder updates both the member and its edit at once.
 */
#include "dialogs/page_dir.h"

#include "platform/file_dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kProfiles = QStringLiteral("Profily:");
const QString kArchive = QStringLiteral("Archív:");
const QString kTexts = QStringLiteral("Texty:");
const QString kEdits = QStringLiteral("Edity:");
const QString kBrowse = QStringLiteral("...");
const QString kChooseProfiles = QStringLiteral("Výber adresára pre profily");
const QString kChooseArchive = QStringLiteral("Výber adresára pre archívy");
const QString kChooseTexts = QStringLiteral("Výber adresára pre etalóny");
const QString kChooseEdits = QStringLiteral("Výber adresára pre pracovné súbory");

QLineEdit* MakeEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QPushButton* MakeBrowseButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(kBrowse, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Not auto-default, so taking the focus does not make it the button that Enter presses.
    button->setAutoDefault(false);
    button->setMaximumWidth(30);
    return button;
}

} // namespace

CPageDir::CPageDir(zapis::FileDialogs& fileDialogs, QWidget* parent)
    : QWidget(parent), m_fileDialogs(fileDialogs) {
    setObjectName(QStringLiteral("237"));
    m_pProfileDir = MakeEdit("1010", this);
    m_pArchiveDir = MakeEdit("1006", this);
    m_pTextDir = MakeEdit("1008", this);
    m_pEditDir = MakeEdit("1005", this);

    // One entry per directory binds its label, edit, button name and browse slot, so a single loop
    // builds the rows in the order profiles, archive, texts, work files.
    struct Row {
        const QString& label;
        QLineEdit* edit;
        const char* button;
        void (CPageDir::*browse)();
    };
    const Row rows[] = {{kProfiles, m_pProfileDir, "1036", &CPageDir::OnBrowseProfile},
                        {kArchive, m_pArchiveDir, "1032", &CPageDir::OnBrowseArchive},
                        {kTexts, m_pTextDir, "1034", &CPageDir::OnBrowseEtalon},
                        {kEdits, m_pEditDir, "1030", &CPageDir::OnBrowseEdit}};
    auto* grid = new QGridLayout;
    int line = 0;
    for (const Row& row : rows) {
        auto* button = MakeBrowseButton(row.button, this);
        connect(button, &QPushButton::clicked, this, row.browse);
        grid->addWidget(new QLabel(row.label, this), line, 0);
        grid->addWidget(row.edit, line, 1);
        grid->addWidget(button, line, 2);
        ++line;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
}

void CPageDir::LoadFields() {
    m_pProfileDir->setText(m_strProfileDir);
    m_pArchiveDir->setText(m_strArchiveDir);
    m_pTextDir->setText(m_strTextDir);
    m_pEditDir->setText(m_strEditDir);
}

bool CPageDir::StoreFields() {
    m_strProfileDir = m_pProfileDir->text();
    m_strArchiveDir = m_pArchiveDir->text();
    m_strTextDir = m_pTextDir->text();
    m_strEditDir = m_pEditDir->text();
    // Never refuses; whether a directory exists is checked when the sheet's values are taken over.
    return true;
}

void CPageDir::OnBrowseProfile() {
    Browse(kChooseProfiles, m_strProfileDir, m_pProfileDir);
}

void CPageDir::OnBrowseArchive() {
    Browse(kChooseArchive, m_strArchiveDir, m_pArchiveDir);
}

void CPageDir::OnBrowseEtalon() {
    Browse(kChooseTexts, m_strTextDir, m_pTextDir);
}

void CPageDir::OnBrowseEdit() {
    Browse(kChooseEdits, m_strEditDir, m_pEditDir);
}

void CPageDir::Browse(const QString& title, QString& directory, QLineEdit* edit) {
    // The chooser opens at the member's value, not at the text currently typed in the edit.
    const QString chosen = m_fileDialogs.ExistingDirectory(this, title, directory);
    // An empty result changes neither the member nor the edit.
    if (chosen.isEmpty()) {
        return;
    }
    directory = chosen;
    edit->setText(chosen);
}
