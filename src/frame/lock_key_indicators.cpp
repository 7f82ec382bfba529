#include "frame/lock_key_indicators.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>

#include <array>

#include "platform/lock_key_state.h"
#include "resources/command_ids.h"

namespace zapis {

namespace {

// Refreshes the three indicators whenever a key is released anywhere in the
// program or a window of it becomes active.
class LockKeyWatcher final : public QObject {
public:
    LockKeyWatcher(std::array<QLabel*, 3> labels, QObject* parent) : QObject(parent), labels_(labels) {
        qApp->installEventFilter(this);
        Refresh();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease || event->type() == QEvent::ApplicationActivate) {
            Refresh();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Refresh() {
        const auto states = ReadLockStates();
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
};

} // namespace

void AddLockKeyIndicators(QStatusBar* bar) {
    if (!ReadLockStates()) {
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
    new LockKeyWatcher(labels, bar);
}

} // namespace zapis
