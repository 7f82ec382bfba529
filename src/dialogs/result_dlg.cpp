/*
 * Shows the results of one evaluation. The constructor lays out placeholder labels and two
 * buttons. Each time the dialog is about to appear, setVisible copies the texts from results into
 * the labels and renders the grade's SVG icon. A grade with no icon brings up a message, and grade
 * 1's icon is shown instead. Both buttons accept the dialog; only the preview button also sets
 * previewRequested.
 */
#include "dialogs/result_dlg.h"

#include "platform/messages.h"
#include "platform/text_codec.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>

namespace {

const QString kCaption = QStringLiteral("Výsledky snímky");
const QString kOkText = QStringLiteral("OK");
const QString kPreviewText = QStringLiteral("Náhľad");
const QString kBadMarkTitle = QStringLiteral("ZapisEditor");
const QString kBadMarkText = QStringLiteral("Bad mark!");

// What the controls say until the results are put in.
const QString kEtalonPlaceholder = QStringLiteral("Lekcia");
const QString kErrorsPlaceholder = QStringLiteral("Počet chýb");
const QString kSpeedPlaceholder = QStringLiteral("Rýchlosť");
const QString kAccuracyPlaceholder = QStringLiteral("Presnosť");
const QString kSlowestPlaceholder = QStringLiteral("Pomalé znaky");
const QString kWrongPlaceholder = QStringLiteral("Chybné znaky");

constexpr int kIconSize = 32;
// The grade whose icon stands in when results.grade has none.
constexpr int kGradeShownOnBadMark = 1;

// Result texts are shown as they are: a '<' among the mistyped characters must
// not turn a line into markup.
QLabel* MakeTextLabel(QWidget* parent, const QString& objectName, const QString& placeholder) {
    auto* label = new QLabel(placeholder, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

namespace zapis {

QString GradeIconPath(int grade) {
    switch (grade) {
    case 1:
    case 2:
    case 3:
    case 4:
        return QStringLiteral(":/icons/grade_%1.svg").arg(grade);
    case GradeThresholds::kBelowLimits:
        return QStringLiteral(":/icons/grade_5.svg");
    // Any other grade gives an empty path, which ShowGradeIcon treats as a bad mark.
    default:
        return {};
    }
}

QPixmap RenderGradeIcon(const QString& path) {
    QPixmap pixmap(kIconSize, kIconSize);
    // The transparent fill means that whatever the SVG leaves unpainted shows no stray pixels.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    // render() scales the whole SVG into the 32 by 32 pixmap; a path that does not load leaves the
    // pixmap transparent.
    renderer.render(&painter);
    return pixmap;
}

} // namespace zapis

CResultDlg::CResultDlg(zapis::Messages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages), gradeIcon_(new QLabel(this)),
      etalonText_(MakeTextLabel(this, QStringLiteral("etalonText"), kEtalonPlaceholder)),
      errorsText_(MakeTextLabel(this, QStringLiteral("errorsText"), kErrorsPlaceholder)),
      speedText_(MakeTextLabel(this, QStringLiteral("speedText"), kSpeedPlaceholder)),
      accuracyText_(MakeTextLabel(this, QStringLiteral("accuracyText"), kAccuracyPlaceholder)),
      slowestCharsText_(MakeTextLabel(this, QStringLiteral("slowestCharsText"), kSlowestPlaceholder)),
      wrongCharsText_(MakeTextLabel(this, QStringLiteral("wrongCharsText"), kWrongPlaceholder)) {
    setWindowTitle(kCaption);
    gradeIcon_->setObjectName(QStringLiteral("gradeIcon"));
    gradeIcon_->setFixedSize(kIconSize, kIconSize);

    auto* okButton = new QPushButton(kOkText, this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    auto* previewButton = new QPushButton(kPreviewText, this);
    previewButton->setObjectName(QStringLiteral("previewButton"));
    connect(okButton, &QPushButton::clicked, this, &CResultDlg::OnOK);
    connect(previewButton, &QPushButton::clicked, this, &CResultDlg::OnPreview);

    // Icon and etalon name beside the two buttons, then the result lines in two
    // columns: errors; speed and accuracy; slowest and mistyped characters.
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(previewButton);
    auto* top = new QHBoxLayout;
    top->addWidget(gradeIcon_, 0, Qt::AlignTop);
    top->addSpacing(kIconSize / 2);
    top->addWidget(etalonText_, 1);
    top->addLayout(buttons);

    auto* lines = new QGridLayout;
    lines->setHorizontalSpacing(kIconSize);
    lines->addWidget(errorsText_, 0, 0);
    lines->addWidget(speedText_, 1, 0);
    lines->addWidget(accuracyText_, 1, 1);
    lines->addWidget(slowestCharsText_, 2, 0);
    lines->addWidget(wrongCharsText_, 2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lines);
    // SetFixedSize holds the dialog at its layout's size hint, so it grows to fit longer result
    // texts and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    okButton->setFocus();
}

void CResultDlg::setVisible(bool visible) {
    // Only a change from hidden to shown refreshes the controls, so show() on an open dialog does
    // not repeat the bad-mark message.
    if (visible && isHidden()) {
        OnInitDialog();
    }
    QDialog::setVisible(visible);
}

void CResultDlg::OnInitDialog() {
    DoDataExchange();
    ShowGradeIcon();
}

void CResultDlg::DoDataExchange() {
    // The texts are converted again on every showing, so new results set before the next run are
    // picked up.
    etalonText_->setText(zapis::FromWindows1250(results.etalonText));
    wrongCharsText_->setText(zapis::FromWindows1250(results.wrongCharsText));
    slowestCharsText_->setText(zapis::FromWindows1250(results.slowestCharsText));
    accuracyText_->setText(zapis::FromWindows1250(results.accuracyText));
    speedText_->setText(zapis::FromWindows1250(results.speedText));
    errorsText_->setText(zapis::FromWindows1250(results.errorsText));
}

void CResultDlg::ShowGradeIcon() {
    QString path = zapis::GradeIconPath(results.grade);
    // An empty path means the grade has no icon: the message comes first, then grade 1's icon is
    // used.
    if (path.isEmpty()) {
        messages_.Show(this, QMessageBox::NoIcon, kBadMarkTitle, kBadMarkText);
        path = zapis::GradeIconPath(kGradeShownOnBadMark);
    }
    gradeIcon_->setPixmap(zapis::RenderGradeIcon(path));
}

void CResultDlg::OnPreview() {
    // The flag is set before accept(), so the caller can read it once exec() returns Accepted.
    previewRequested = true;
    OnOK();
}

void CResultDlg::OnOK() {
    accept();
}
