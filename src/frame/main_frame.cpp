#include "frame/main_frame.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindow>

#include <vector>

#include "frame/help_window.h"
#include "frame/lock_key_indicators.h"
#include "frame/looks.h"
#include "frame/window_fit.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"

namespace {
const QString kStudentCaption = QStringLiteral("STUDENT: ");
const QString kEtalonCaption = QStringLiteral("ETALON: ");
const QString kGeometryKey = QStringLiteral("Workspace/Geometry");
const QString kStateKey = QStringLiteral("Workspace/State");
constexpr int kStudentPaneWidth = 400;
constexpr QSize kFirstSize(1100, 750);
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
    const bool restored = restoreGeometry(settings.value(kGeometryKey).toByteArray());
    if (!restored) {
        resize(kFirstSize);
    }
    FitIntoScreen(restored, GuessedFrameMargins());
    // Once shown, the frame the window manager gave the window is known.
    zapis::FitAgainWhenShown(*this, [this] {
        if (const QWindow* window = windowHandle()) {
            FitIntoScreen(true, window->frameMargins());
        }
    });
    restoreState(settings.value(kStateKey).toByteArray());
}

// The window, with `frame` around it, within the available area of its
// screen, so that no part of it starts out of sight on a small screen or at
// a large scale. A first start only takes the size and leaves the place to
// the window manager; a restored window keeps its place as far as it fits.
void CMainFrame::FitIntoScreen(bool keepPlace, const QMargins& frame) {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return; // the window manager sizes it
    }
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen) {
        screen = this->screen();
    }
    if (!screen) {
        return;
    }
    const QRect fitted = zapis::FitIntoArea(geometry(), frame, screen->availableGeometry(), minimumSize());
    if (keepPlace) {
        setGeometry(fitted);
    } else {
        resize(fitted.size());
    }
}

// The window manager's frame around a window not yet shown, which only the
// window manager knows: the style's title bar and window border stand for it.
QMargins CMainFrame::GuessedFrameMargins() const {
    QStyleOptionTitleBar titleBar;
    titleBar.initFrom(this);
    titleBar.titleBarFlags = Qt::Window;
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, &titleBar, this);
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    return {border, title + border, border, border};
}
