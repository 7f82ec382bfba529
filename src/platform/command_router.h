#pragma once
// The command layer: one QAction per command id, a handler and an update
// handler bound by id. After every command, and before any watched menu
// shows, every action's enabled and checked state is refreshed from its update
// handler. A command without a handler is disabled.

#include <QObject>

#include <functional>
#include <map>
#include <optional>

class QAction;
class QMenu;

namespace zapis {

// What an update handler fills in for its command: enabled unless told
// otherwise; a check mark only when it sets one.
struct CommandState {
    bool enabled = true;
    std::optional<bool> checked;

    void Enable(bool on) { enabled = on; }
    void SetCheck(bool on) { checked = on; }
};

class CommandRouter final : public QObject {
    Q_OBJECT

  public:
    using Handler = std::function<void()>;
    using UpdateHandler = std::function<void(CommandState&)>;

    explicit CommandRouter(QObject* parent = nullptr);

    // The action of `id`, made on first use (disabled until a handler is bound).
    QAction* Action(int id);
    bool HasAction(int id) const { return actions_.count(id) != 0; }
    QList<int> Ids() const;

    // Binds the handler (and optionally the update handler) of `id`. An
    // action becomes checkable once its update handler sets a check mark.
    void Bind(int id, Handler handler, UpdateHandler update = {});
    void BindUpdate(int id, UpdateHandler update);
    bool IsBound(int id) const;

    // Runs the command of `id` as a click would, then refreshes every action.
    // A disabled or unbound command does nothing.
    void Execute(int id);

    // Sets every action's enabled and checked state from its update handler.
    void RefreshAll();

    // Refreshes once the event loop is idle again; requests made before then
    // are served by that one refresh. For state that changes outside a command
    // (typing, an evaluation started by keys or by the timer).
    void RequestRefresh();

    // Requests a refresh after every key press and mouse click anywhere in the program.
    void WatchInput();

    // Refreshes before `menu` shows.
    void WatchMenu(QMenu* menu);

  Q_SIGNALS:
    // After a command's handler ran (and the states were refreshed).
    void Executed(int id);

  private:
    struct Entry {
        QAction* action = nullptr;
        Handler handler;
        UpdateHandler update;
    };

    void Refresh(Entry& entry);

    bool eventFilter(QObject* watched, QEvent* event) override;

    std::map<int, Entry> actions_;
    bool executing_ = false;
    bool refreshRequested_ = false;
};

} // namespace zapis
