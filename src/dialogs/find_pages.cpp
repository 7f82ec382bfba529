/*
 * Builds the three pages of the find sheet and keeps them in step with the host's FindSettings.
 * Each field and switch writes its value there as it changes, and OnSetActive or OnSettingsReset
 * copy the kept values back into the controls. Texts are kept as Windows-1250 bytes and converted
 * on the way in and out. The replacement text also keeps where each character came from, through a
 * FieldOrigins on its field. The buttons pass nothing to the host's FindNext, ReplaceSelection,
 * ReplaceAll and GoToLine.
 */
#include "dialogs/find_pages.h"

#include "dialogs/field_origins.h"
#include "dialogs/find_settings.h"
#include "dialogs/find_sheet_host.h"
#include "dialogs/modeless_sheet.h"
#include "dialogs/text_origins.h"
#include "platform/text_codec.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

const QString kFindLabel = QStringLiteral("Nájsť:");
const QString kReplaceLabel = QStringLiteral("Nahradiť:");
const QString kLineLabel = QStringLiteral("Číslo riadku:");
const QString kFindNext = QStringLiteral("Nájsť ďalší");
const QString kReplace = QStringLiteral("Nahradiť");
const QString kReplaceAll = QStringLiteral("Nahradiť vše");
const QString kOk = QStringLiteral("OK");
const QString kCancel = QStringLiteral("Storno");
// The separator is a label of dashes rather than a frame, and AddOptions spans it over all three
// grid columns.
const QString kOptions = QStringLiteral(
    "--- Možnosti ----------------------------------------------------------------------------");
const QString kMatchCase = QStringLiteral("Rozlišovať malé a veľké písmená");
const QString kDirection = QStringLiteral("Smer");
const QString kUp = QStringLiteral("Nahor");
const QString kDown = QStringLiteral("Nadol");

// The page templates' size, 293 x 105 dialog units of "MS Shell Dlg" 8.
constexpr QSize kPageSize(440, 170);

// Pages create their buttons and fields through these two helpers, so each has the page as parent
// and an object name to be found by.
QPushButton* MakeButton(QWidget* page, const QString& text, const char* name) {
    auto* button = new QPushButton(text, page);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLineEdit* MakeField(QWidget* page, const char* name) {
    auto* field = new QLineEdit(page);
    field->setObjectName(QLatin1String(name));
    return field;
}

// The field's text as the settings keep it: Windows-1250 bytes.
std::string FieldBytes(const QLineEdit& field) {
    return zapis::ToWindows1250(field.text());
}

// Writes kept bytes into a field, as the page's activation does.
void ShowBytes(QLineEdit& field, const std::string& bytes) {
    // An empty kept text leaves the field as it is, so activating a page does not clear what it
    // shows; OnSettingsReset calls setText directly so that it clears the field too.
    if (!bytes.empty()) {
        field.setText(zapis::FromWindows1250(bytes));
    }
}

// The "Možnosti" part shared by the find and replace pages: the separator,
// the case check box and the direction group.
struct OptionControls {
    QCheckBox* matchCase;
    QRadioButton* up;
    QRadioButton* down;
};

// Fills `grid` from `row` on. The separator goes across all three columns in `row`. In `row` + 1
// go the case box over columns 0 and 1 and the direction group in column 2. Callers stretch the
// row after these two.
OptionControls AddOptions(QWidget* page, QGridLayout& grid, int row) {
    auto* separator = new QLabel(kOptions, page);
    separator->setObjectName(QStringLiteral("optionsSeparator"));
    auto* matchCase = new QCheckBox(kMatchCase, page);
    matchCase->setObjectName(QStringLiteral("matchCase"));
    auto* direction = new QGroupBox(kDirection, page);
    auto* up = new QRadioButton(kUp, direction);
    up->setObjectName(QStringLiteral("searchUp"));
    auto* down = new QRadioButton(kDown, direction);
    down->setObjectName(QStringLiteral("searchDown"));
    auto* directions = new QHBoxLayout(direction);
    directions->addWidget(up);
    directions->addWidget(down);

    grid.addWidget(separator, row, 0, 1, 3);
    grid.addWidget(matchCase, row + 1, 0, 1, 2, Qt::AlignBottom);
    grid.addWidget(direction, row + 1, 2);
    return {matchCase, up, down};
}

void ShowOptions(const OptionControls& controls, const zapis::FindSettings& settings) {
    // Both radio buttons are set from the one flag, so the group shows the kept direction
    // whichever one was checked before.
    controls.down->setChecked(settings.SearchDown());
    controls.up->setChecked(!settings.SearchDown());
    controls.matchCase->setChecked(settings.MatchCase());
}

} // namespace

// ---- "Nájsť" ----------------------------------------------------------------

CPageFind::CPageFind(zapis::FindSheetHost* view, zapis::ModelessSheet* sheet, QWidget* parent)
    : QWidget(parent), m_pView(view) {
    // Find Next starts disabled, since an empty field has nothing to search for; OnChangeFindText
    // enables it once the kept find text has bytes.
    setObjectName(QStringLiteral("CPageFind"));
    setMinimumSize(kPageSize);
    findText_ = MakeField(this, "findText");
    findNext_ = MakeButton(this, kFindNext, "findNextButton");
    findNext_->setEnabled(false);
    QPushButton* cancel = MakeButton(this, kCancel, "cancelButton");

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(kFindLabel, this), 0, 0);
    grid->addWidget(findText_, 0, 1);
    grid->addWidget(findNext_, 0, 2);
    grid->addWidget(cancel, 1, 2);
    // The options take rows 2 and 3, under the field row and the Cancel row; row 4 takes the spare
    // height.
    const OptionControls options = AddOptions(this, *grid, 2);
    matchCase_ = options.matchCase;
    up_ = options.up;
    down_ = options.down;
    grid->setRowStretch(4, 1);

    connect(findText_, &QLineEdit::textChanged, this, &CPageFind::OnChangeFindText);
    // OnFindNext and OnBnClickedCancel are static so the other pages can share them; the lambdas
    // hand them the host and the sheet.
    connect(findNext_, &QPushButton::clicked, this, [this] { OnFindNext(*m_pView); });
    connect(matchCase_, &QCheckBox::clicked, this, &CPageFind::OnMatchCase);
    connect(up_, &QRadioButton::clicked, this, &CPageFind::OnDirection);
    connect(down_, &QRadioButton::clicked, this, &CPageFind::OnDirection);
    connect(cancel, &QPushButton::clicked, this, [sheet] { OnBnClickedCancel(*sheet); });
}

void CPageFind::OnSetActive() {
    const zapis::FindSettings& settings = m_pView->Settings();
    // When this changes the field, textChanged makes OnChangeFindText write the shown text
    // straight back into the settings.
    ShowBytes(*findText_, settings.FindText());
    findNext_->setEnabled(!settings.FindText().empty());
    ShowOptions({matchCase_, up_, down_}, settings);
    // With Find Next as the default button, Enter in the field searches again.
    findNext_->setDefault(true);
    findText_->setFocus();
}

void CPageFind::OnSettingsReset() {
    const zapis::FindSettings& settings = m_pView->Settings();
    findText_->setText(zapis::FromWindows1250(settings.FindText()));
    ShowOptions({matchCase_, up_, down_}, settings);
}

void CPageFind::OnFindNext(zapis::FindSheetHost& view) {
    // With an empty kept find text nothing happens, whichever page called.
    if (!view.Settings().FindText().empty()) {
        view.FindNext();
    }
}

void CPageFind::OnBnClickedCancel(zapis::ModelessSheet& sheet) {
    sheet.PostClose();
}

void CPageFind::OnChangeFindText() {
    // The field goes to the settings as Windows-1250 bytes, and the button is enabled from those
    // bytes rather than from the field.
    m_pView->Settings().SetFindText(FieldBytes(*findText_));
    findNext_->setEnabled(!m_pView->Settings().FindText().empty());
}

void CPageFind::OnMatchCase() {
    m_pView->Settings().SetMatchCase(matchCase_->isChecked());
}

void CPageFind::OnDirection() {
    // One handler serves both radio buttons and reads only Down, since Up is its opposite.
    m_pView->Settings().SetSearchDown(down_->isChecked());
}

// ---- "Nahradiť" -------------------------------------------------------------

CPageReplace::CPageReplace(zapis::FindSheetHost* view, zapis::ModelessSheet* sheet, QWidget* parent)
    : QWidget(parent), m_pView(view) {
    setObjectName(QStringLiteral("CPageReplace"));
    setMinimumSize(kPageSize);
    findText_ = MakeField(this, "findText");
    replaceText_ = MakeField(this, "replaceText");
    replace_ = MakeButton(this, kReplace, "replaceButton");
    replaceAll_ = MakeButton(this, kReplaceAll, "replaceAllButton");
    findNext_ = MakeButton(this, kFindNext, "findNextButton");
    // Replace, Replace All and Find Next all wait for a find text; an empty replacement does not
    // disable them.
    for (QPushButton* button : {replace_, replaceAll_, findNext_}) {
        button->setEnabled(false);
    }
    QPushButton* cancel = MakeButton(this, kCancel, "cancelButton");

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {findNext_, replace_, replaceAll_, cancel}) {
        buttons->addWidget(button);
    }
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(kFindLabel, this), 0, 0);
    grid->addWidget(findText_, 0, 1);
    grid->addWidget(new QLabel(kReplaceLabel, this), 1, 0);
    grid->addWidget(replaceText_, 1, 1);
    // The button column sits beside both fields across rows 0 to 2; the options take rows 3 and 4,
    // and row 5 takes the spare height.
    grid->addLayout(buttons, 0, 2, 3, 1, Qt::AlignTop);
    const OptionControls options = AddOptions(this, *grid, 3);
    matchCase_ = options.matchCase;
    up_ = options.up;
    down_ = options.down;
    grid->setRowStretch(5, 1);

    // The replacement field has no textChanged connection here: FieldOrigins follows it and calls
    // OnChangeReplaceText after each change, with the origins already updated.
    connect(findText_, &QLineEdit::textChanged, this, &CPageReplace::OnChangeFindText);
    // The replacement goes into the student's text: where each of its
    // characters came from counts, also after Undo and Redo.
    replaceOrigins_ = new zapis::FieldOrigins(*replaceText_, *m_pView, [this] { OnChangeReplaceText(); });
    connect(findNext_, &QPushButton::clicked, this, [this] { CPageFind::OnFindNext(*m_pView); });
    connect(replace_, &QPushButton::clicked, this, &CPageReplace::OnReplace);
    connect(replaceAll_, &QPushButton::clicked, this, &CPageReplace::OnReplaceAll);
    connect(matchCase_, &QCheckBox::clicked, this, &CPageReplace::OnMatchCase);
    connect(up_, &QRadioButton::clicked, this, &CPageReplace::OnDirection);
    connect(down_, &QRadioButton::clicked, this, &CPageReplace::OnDirection);
    connect(cancel, &QPushButton::clicked, this, [sheet] { CPageFind::OnBnClickedCancel(*sheet); });
}

void CPageReplace::OnSetActive() {
    const zapis::FindSettings& settings = m_pView->Settings();
    ShowBytes(*findText_, settings.FindText());
    const bool canSearch = !settings.FindText().empty();
    for (QPushButton* button : {findNext_, replace_, replaceAll_}) {
        button->setEnabled(canSearch);
    }
    // The replacement is shown again only when one is kept. An empty kept text leaves the field
    // and its undo history as they are, since Show starts that history afresh.
    if (!settings.ReplaceText().empty()) {
        ShowReplaceText();
    }
    ShowOptions({matchCase_, up_, down_}, settings);
    // On this page Enter replaces rather than finds.
    replace_->setDefault(true);
    findText_->setFocus();
}

void CPageReplace::OnSettingsReset() {
    const zapis::FindSettings& settings = m_pView->Settings();
    findText_->setText(zapis::FromWindows1250(settings.FindText()));
    // Always shown again, so an empty kept replacement clears the field, its origins and anything
    // that could be undone.
    ShowReplaceText();
    ShowOptions({matchCase_, up_, down_}, settings);
}

// The field shows the kept replacement text with the origins of its
// characters, one per byte as one per character of the field.
void CPageReplace::ShowReplaceText() {
    const zapis::FindSettings& settings = m_pView->Settings();
    // Show cuts or pads the origins to the text's length and starts a fresh history. Its setting
    // of the field then calls OnChangeReplaceText, which stores the same text again.
    replaceOrigins_->Show(zapis::FromWindows1250(settings.ReplaceText()), settings.ReplaceOrigins());
}

void CPageReplace::OnChangeFindText() {
    m_pView->Settings().SetFindText(FieldBytes(*findText_));
    const bool canSearch = !m_pView->Settings().FindText().empty();
    for (QPushButton* button : {findNext_, replace_, replaceAll_}) {
        button->setEnabled(canSearch);
    }
}

void CPageReplace::OnChangeReplaceText() {
    // Origins() has one entry per UTF-16 unit of the field. OriginsPerCharacter converts them for
    // storage beside the Windows-1250 bytes, so text and origins are written in one call.
    const QString text = replaceText_->text();
    m_pView->Settings().SetReplaceText(zapis::ToWindows1250(text),
                                       zapis::OriginsPerCharacter(text, replaceOrigins_->Origins()));
}

void CPageReplace::OnReplace() {
    m_pView->ReplaceSelection();
}

void CPageReplace::OnReplaceAll() {
    m_pView->ReplaceAll();
}

void CPageReplace::OnMatchCase() {
    m_pView->Settings().SetMatchCase(matchCase_->isChecked());
}

void CPageReplace::OnDirection() {
    m_pView->Settings().SetSearchDown(down_->isChecked());
}

// ---- "Prejsť na riadok" -----------------------------------------------------

CPageGoto::CPageGoto(zapis::FindSheetHost* view, zapis::ModelessSheet* sheet, QWidget* parent)
    : QWidget(parent), m_pView(view) {
    setObjectName(QStringLiteral("CPageGoto"));
    setMinimumSize(kPageSize);
    lineNumber_ = MakeField(this, "lineNumber");
    // Only digits can be typed or pasted, the empty text included, so ParseLineNumber sees no
    // signs or letters from the keyboard.
    lineNumber_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), lineNumber_));
    ok_ = MakeButton(this, kOk, "okButton");
    ok_->setEnabled(false);
    QPushButton* cancel = MakeButton(this, kCancel, "cancelButton");

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(kLineLabel, this), 0, 0);
    grid->addWidget(lineNumber_, 0, 1);
    grid->addWidget(ok_, 0, 2);
    grid->addWidget(cancel, 1, 2);
    grid->setRowStretch(2, 1);

    connect(lineNumber_, &QLineEdit::textChanged, this, &CPageGoto::OnChangeLineNumber);
    connect(ok_, &QPushButton::clicked, this, &CPageGoto::OnGoToLine);
    connect(cancel, &QPushButton::clicked, this, [sheet] { CPageFind::OnBnClickedCancel(*sheet); });
}

void CPageGoto::OnSetActive() {
    // The page keeps no text of its own to show: it only makes OK the default and focuses the
    // field.
    ok_->setDefault(true);
    lineNumber_->setFocus();
}

void CPageGoto::OnChangeLineNumber() {
    const std::optional<int> number = zapis::ParseLineNumber(lineNumber_->text().toStdString());
    // When the text does not parse, 0 is stored and OK is disabled, so GoToLine cannot be pressed
    // with it.
    m_pView->Settings().SetGotoLine(number.value_or(0));
    ok_->setEnabled(number.has_value());
}

void CPageGoto::OnGoToLine() {
    // GoToLine takes no number: the host has only the one that OnChangeLineNumber last wrote into
    // the settings.
    m_pView->GoToLine();
}
