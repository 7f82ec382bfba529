#pragma once
// A private X server (Xvnc, loopback only, no VNC port) for GUI tests that
// need real focus, activation and popup handling. Start it before the
// QApplication exists; the tests then run on the xcb platform.

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QByteArray>
#include <QtGlobal>

extern char** environ;

namespace zapis::testing {

class PrivateXServer {
  public:
    PrivateXServer() = default;
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;
    ~PrivateXServer() { Stop(); }

    // Starts the server; false, with `why`, when Xvnc is missing or reports
    // no display.
    bool Start(std::string& why, const char* geometry = "1280x800") {
        int fds[2];
        if (pipe(fds) != 0) {
            why = "no pipe";
            return false;
        }
        pid_ = Spawn({"Xvnc", "-displayfd", std::to_string(fds[1]), "-localhost", "-rfbport", "-1",
                      "-nolisten", "tcp", "-SecurityTypes", "None", "-geometry", geometry, "-depth", "24"},
                     fds[0]);
        close(fds[1]);
        // The server writes its display number and a line break once it accepts clients.
        const std::string number = pid_ > 0 ? ReadLine(fds[0]) : std::string();
        close(fds[0]);
        if (number.empty()) {
            why = pid_ > 0 ? "Xvnc did not report a display"
                           : "Xvnc cannot be started (package tigervnc-standalone-server)";
            Stop();
            return false;
        }
        name_ = ":" + number;
        return true;
    }

    // The server's display name (":N") once started.
    const std::string& Name() const { return name_; }

    // Starts the server and points DISPLAY and QT_QPA_PLATFORM at it; false
    // (environment unchanged) when it cannot be started.
    bool StartAndUse(const char* geometry = "1280x800") {
        std::string why;
        if (!Start(why, geometry)) {
            return false;
        }
        qputenv("DISPLAY", QByteArray::fromStdString(name_));
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }

    // Starts openbox on the server (after StartAndUse) and waits until it
    // handles windows; false when it cannot be started or is not ready.
    bool StartWindowManager() {
        int fds[2];
        if (name_.empty() || pipe(fds) != 0) {
            return false;
        }
        wmPid_ = Spawn({"openbox", "--sm-disable", "--startup", "echo zapis-wm-ready"}, fds[0], fds[1]);
        close(fds[1]);
        // openbox also prints its messages there; the ready line comes last.
        bool ready = false;
        while (wmPid_ > 0 && !ready) {
            const std::string line = ReadLine(fds[0]);
            if (line.empty()) {
                break;
            }
            ready = line == "zapis-wm-ready";
        }
        close(fds[0]);
        return ready;
    }

    void Stop() {
        End(wmPid_);
        End(pid_);
    }

    // Runs a program with standard input from /dev/null and its output
    // discarded, or its standard output to `outFd` when that is given;
    // `closeFd` (when not negative) is not inherited.
    static pid_t Spawn(const std::vector<std::string>& args, int closeFd = -1, int outFd = -1) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        if (outFd >= 0) {
            posix_spawn_file_actions_adddup2(&actions, outFd, 1);
            posix_spawn_file_actions_addclose(&actions, outFd);
        } else {
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        }
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (closeFd >= 0) {
            posix_spawn_file_actions_addclose(&actions, closeFd);
        }
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        pid_t pid = -1;
        const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return rc == 0 ? pid : -1;
    }

  private:
    static void End(pid_t& pid) {
        if (pid > 0) {
            kill(pid, SIGTERM);
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            pid = -1;
        }
    }

    static std::string ReadLine(int fd) {
        std::string line;
        pollfd waitFor{fd, POLLIN, 0};
        while (poll(&waitFor, 1, 30'000) > 0) {
            char c = 0;
            if (read(fd, &c, 1) != 1 || c == '\n') {
                break;
            }
            line.push_back(c);
        }
        return line;
    }

    pid_t pid_ = -1;
    pid_t wmPid_ = -1;
    std::string name_;
};

} // namespace zapis::testing
