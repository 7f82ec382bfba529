#include "frame/main_frame.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>

#include <vector>

#include "frame/help_window.h"
#include "frame/lock_key_indicators.h"
#include "frame/looks.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"

namespace {
const QString kStudentCaption = QStringLiteral("STUDENT: ");
const QString kEtalonCaption = QStringLiteral("ETALON: ");
const QString kGeometryKey = QStringLiteral("Workspace/Geometry");
const QString kStateKey = QStringLiteral("Workspace/State");
constexpr int kStudentPaneWidth = 400;
} // namespace

CMainFrame::CMainFrame(const zapis::Services& services, zapis::ExerciseSession& session, QWidget* parent)
    : QMainWindow(parent), m_pCommands(new zapis::CommandRouter(this)), m_services(services),
      m_session(session), m_nColourStyle(zapis::cmd::LookBlue) {
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowTitle(QStringLiteral("ZapisEditor"));
    // Panes appear and go at once with their category: an animated layout
    // would repaint the editor and the ribbon over and over meanwhile.
    setAnimated(false);
    m_nAppLook =
        QSettings().value(QLatin1String(zapis::kApplicationLookKey), zapis::cmd::kDefaultLook).toInt();
    m_lfFont = zapis::DefaultEditorFont();
    m_session.SetDialogParent(this);
    FollowSession();
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::LoadFrame(const TypingViewFactory& makeView) {
    PreCreateWindow();
    return makeView && OnCreate(makeView);
}

void CMainFrame::PreCreateWindow() {
    m_session.ResetWritingClock();
}

bool CMainFrame::OnCreate(const TypingViewFactory& makeView) {
    const TypingViewParts parts = makeView(*this, m_session);
    if (!parts.editor) {
        return false;
    }
    m_pEditor = parts.editor;
    m_pTypingView = parts.view;
    m_pExercise = parts.exercise;
    m_pCentral = new QStackedWidget(this);
    m_pCentral->addWidget(m_pEditor);
    setCentralWidget(m_pCentral);

    OnApplicationLook(m_nAppLook); // as read at construction

    DefineCommands();
    if (!CreateRibbon() || !CreateStatusBar() || !CreateDockingPanes()) {
        return false;
    }
    RestoreWindowState();
    for (QDockWidget* pane : {m_wndEtalonPane, m_wndTextsPane, m_wndArchivePane}) {
        pane->hide();
    }
    BindCommands();
    m_pCommands->RefreshAll();
    return true;
}

bool CMainFrame::CreateStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QString::number(zapis::cmd::ViewStatusBar));
    m_pStudentPane = new QLabel(kStudentCaption, bar);
    m_pStudentPane->setObjectName(QStringLiteral("StudentPane"));
    m_pStudentPane->setFixedWidth(kStudentPaneWidth);
    m_pEtalonPane = new QLabel(kEtalonCaption, bar);
    m_pEtalonPane->setMinimumWidth(10);
    bar->addWidget(m_pStudentPane);
    bar->addWidget(m_pEtalonPane, 1);
    zapis::AddLockKeyIndicators(bar);
    setStatusBar(bar);
    return true;
}

void CMainFrame::SetStudentCaption(const QString& studentName) {
    m_pStudentPane->setText(kStudentCaption + studentName);
    m_pStudentPane->repaint();
}

void CMainFrame::SetEtalonCaption(const QString& etalonTitle) {
    m_pEtalonPane->setText(kEtalonCaption + etalonTitle);
    m_pEtalonPane->repaint();
}

QString CMainFrame::StudentCaption() const {
    return m_pStudentPane ? m_pStudentPane->text() : QString();
}

QString CMainFrame::EtalonCaption() const {
    return m_pEtalonPane ? m_pEtalonPane->text() : QString();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    OnClose(event);
}

void CMainFrame::OnClose(QCloseEvent* event) {
    std::vector<QDockWidget*> shown;
    for (QDockWidget* pane : {m_wndTextsPane, m_wndEtalonPane, m_wndArchivePane}) {
        if (pane && !pane->isHidden()) {
            shown.push_back(pane);
            pane->hide();
        }
    }
    if (IsPrintPreviewShown()) {
        // Closing during print preview only ends the preview.
        ClosePrintPreview();
        event->ignore();
        return;
    }
    if (m_canClose && !m_canClose()) {
        // The program goes on as it was: the next category change reads the
        // pane switches from the panes, which the student did not touch.
        for (QDockWidget* pane : shown) {
            pane->show();
        }
        event->ignore();
        return;
    }
    SaveWindowState();
    if (m_pHelpWindow) {
        m_pHelpWindow->close();
    }
    event->accept();
}

void CMainFrame::SaveWindowState() const {
    QSettings settings;
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kStateKey, saveState());
}

void CMainFrame::RestoreWindowState() {
    QSettings settings;
    if (!restoreGeometry(settings.value(kGeometryKey).toByteArray())) {
        resize(1100, 750);
    }
    restoreState(settings.value(kStateKey).toByteArray());
}
