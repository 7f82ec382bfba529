#include "frame/lock_key_indicators.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

#include <array>
#include <utility>

#include "resources/command_ids.h"

namespace zapis {

namespace {

bool IsLockKey(int key) {
    return key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock;
}

// Refreshes the three indicators when a lock key is released anywhere in the
// program or a window of it becomes active. A key reaches the filter once at
// its window and again for each widget it travels up through; only the
// window's delivery counts.
class LockKeyWatcher final : public QObject {
  public:
    LockKeyWatcher(std::array<QLabel*, 3> labels, LockStateReader read, QObject* parent)
        : QObject(parent), labels_(labels), read_(std::move(read)) {
        qApp->installEventFilter(this);
        Refresh();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ApplicationActivate || IsLockKeyReleaseAtWindow(watched, event)) {
            Refresh();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static bool IsLockKeyReleaseAtWindow(const QObject* watched, const QEvent* event) {
        return event->type() == QEvent::KeyRelease && watched->isWindowType() &&
               IsLockKey(static_cast<const QKeyEvent*>(event)->key());
    }

    void Refresh() {
        const auto states = read_();
        if (!states) {
            return;
        }
        const std::array<bool, 3> on = {states->caps, states->num, states->scroll};
        for (std::size_t i = 0; i < labels_.size(); ++i) {
            // The text stays so that the pane keeps its width; off is drawn dim.
            labels_[i]->setEnabled(on[i]);
        }
    }

    std::array<QLabel*, 3> labels_;
    LockStateReader read_;
};

} // namespace

void AddLockKeyIndicators(QStatusBar* bar, LockStateReader read) {
    if (!read()) {
        return;
    }
    std::array<QLabel*, 3> labels{};
    const std::array<std::pair<int, const char*>, 3> indicators = {{
        {cmd::IndicatorCaps, "CAP"},
        {cmd::IndicatorNum, "NUM"},
        {cmd::IndicatorScroll, "SCRL"},
    }};
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        auto* label = new QLabel(QString::fromLatin1(indicators[i].second), bar);
        label->setObjectName(QString::number(indicators[i].first));
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 10);
        bar->addPermanentWidget(label);
        labels[i] = label;
    }
    new LockKeyWatcher(labels, std::move(read), bar);
}

} // namespace zapis
