// The X11 keyboard layout service against a real X server: a private Xvnc
// (loopback only, no VNC port) whose keymap the tests set with setxkbmap, as a
// user would configure their layouts.

#include "platform/keyboard_layout_service_x11.h"
#include "platform/keyboard_layouts.h"
#include "support/private_x_server.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#if __has_include(<X11/XKBlib.h>)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
// Tests that need Xlib are compiled only under this flag. Without it, one skipping test stands in
// for them.
#define ZAPIS_TEST_HAS_XLIB 1
#endif

namespace zapis {
namespace {

#ifdef ZAPIS_TEST_HAS_XLIB

// Returns true only when the child process exits normally with status 0. A failed spawn gives
// false, and waitpid is retried when a signal interrupts it.
bool RunToSuccess(const std::vector<std::string>& args) {
    const pid_t pid = zapis::testing::PrivateXServer::Spawn(args);
    if (pid < 0) {
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One Xvnc serves the whole suite through two connections. The service reads through
// serviceDisplay_, while the user's group switches and checks go through userDisplay_, so changes
// come from another client, as they would on a desktop.
class X11KeyboardLayoutServiceTest : public ::testing::Test {
  protected:
    // Any failure is recorded in skipReason_ rather than failing here, and SetUp then skips each
    // test with that reason.
    static void SetUpTestSuite() {
        if (!X11KeyboardLayoutService::Supported()) {
            skipReason_ = "the program is built without X11";
            return;
        }
        server_ = new zapis::testing::PrivateXServer;
        std::string why;
        if (!server_->Start(why)) {
            skipReason_ = why;
            return;
        }
        serviceDisplay_ = XOpenDisplay(server_->Name().c_str());
        userDisplay_ = XOpenDisplay(server_->Name().c_str());
        if (!serviceDisplay_ || !userDisplay_) {
            skipReason_ = "cannot connect to Xvnc at " + server_->Name();
        }
    }

    // Both connections are closed before the server is stopped and deleted, and every pointer is
    // reset to null.
    static void TearDownTestSuite() {
        for (Display* display : {serviceDisplay_, userDisplay_}) {
            if (display) {
                XCloseDisplay(display);
            }
        }
        serviceDisplay_ = userDisplay_ = nullptr;
        if (server_) {
            server_->Stop();
            delete server_;
            server_ = nullptr;
        }
    }

    void SetUp() override {
        if (!skipReason_.empty()) {
            GTEST_SKIP() << "No X server for the X11 layout service: " << skipReason_;
        }
    }

    // Configures the user's layouts, as `setxkbmap -layout ... -variant ...` does.
    static void ConfigureLayouts(const std::string& layouts, const std::string& variants) {
        // ASSERT_TRUE can be used here because the function returns void. A failure ends only this
        // helper, and the test goes on.
        ASSERT_TRUE(RunToSuccess(
            {"setxkbmap", "-display", server_->Name(), "-layout", layouts, "-variant", variants}))
            << "setxkbmap (package x11-xkb-utils) failed";
    }

    // The user switches to another group.
    static void UserLocksGroup(unsigned int group) {
        // XSync waits until the server has processed the lock, so a service reading right after
        // sees the new group.
        XkbLockGroup(userDisplay_, XkbUseCoreKbd, group);
        XSync(userDisplay_, False);
    }

    // Reads the group through the user's connection, which shows that the service really changed
    // the server's state.
    static int GroupSeenByUser() {
        XkbStateRec state{};
        XkbGetState(userDisplay_, XkbUseCoreKbd, &state);
        return state.group;
    }

    static inline zapis::testing::PrivateXServer* server_ = nullptr;
    static inline Display* serviceDisplay_ = nullptr;
    static inline Display* userDisplay_ = nullptr;
    static inline std::string skipReason_;
};

struct ActiveLayoutCase {
    std::string name;
    std::string layouts;
    std::string variants;
    unsigned int group;
    std::string id;
};

class X11ActiveLayoutTest : public X11KeyboardLayoutServiceTest,
                            public ::testing::WithParamInterface<ActiveLayoutCase> {};

// The group is locked before the service is built, so the first read sees it.
TEST_P(X11ActiveLayoutTest, ReadsTheActiveGroupAsWindowsId) {
    const ActiveLayoutCase& c = GetParam();
    ConfigureLayouts(c.layouts, c.variants);
    UserLocksGroup(c.group);
    X11KeyboardLayoutService service(serviceDisplay_);
    EXPECT_EQ(service.ActiveGroup(), static_cast<int>(c.group));
    EXPECT_EQ(service.ActiveLayoutId(), c.id);
}

// "CzechThird" shows that a group index past 1 is honoured. "UnknownLayoutHasNoId" expects an
// empty id rather than a fallback.
INSTANTIATE_TEST_SUITE_P(Rows, X11ActiveLayoutTest,
                         ::testing::Values(ActiveLayoutCase{"SlovakQwerty", "sk,us", "qwerty,", 0,
                                                            "0001041B"},
                                           ActiveLayoutCase{"UsSecond", "sk,us", "qwerty,", 1, "00000409"},
                                           ActiveLayoutCase{"SlovakQwertz", "sk", "", 0, "0000041B"},
                                           ActiveLayoutCase{"CzechQwerty", "cz,de", "qwerty,", 0, "00010405"},
                                           ActiveLayoutCase{"German", "cz,de", "qwerty,", 1, "00000407"},
                                           ActiveLayoutCase{"CzechThird", "us,de,cz", ",,", 2, "00000405"},
                                           ActiveLayoutCase{"UnknownLayoutHasNoId", "fr", "", 0, ""}),
                         [](const auto& info) { return info.param.name; });

TEST_F(X11KeyboardLayoutServiceTest, ReportsTheConfiguredLayouts) {
    ConfigureLayouts("sk,us", "qwerty,");
    X11KeyboardLayoutService service(serviceDisplay_);
    const auto layouts = service.ConfiguredLayouts();
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0].layout, "sk");
    EXPECT_EQ(layouts[0].variant, "qwerty");
    EXPECT_EQ(layouts[1].layout, "us");
    EXPECT_EQ(layouts[1].variant, "");
}

// No layout is kept here, so each read follows the group current on the server.
TEST_F(X11KeyboardLayoutServiceTest, FollowsGroupChanges) {
    ConfigureLayouts("sk,us", "qwerty,");
    X11KeyboardLayoutService service(serviceDisplay_);
    UserLocksGroup(0);
    EXPECT_EQ(service.ActiveLayoutId(), "0001041B");
    UserLocksGroup(1);
    EXPECT_EQ(service.ActiveLayoutId(), "00000409");
    UserLocksGroup(0);
    EXPECT_EQ(service.ActiveLayoutId(), "0001041B");
}

// After KeepActiveLayout the id read is cached, and the user's switch to "us" is not seen until
// ForgetActiveLayout drops the cache.
TEST_F(X11KeyboardLayoutServiceTest, KeptLayoutIsReadAgainOnlyAfterAChangeIsReported) {
    ConfigureLayouts("sk,us", "qwerty,");
    UserLocksGroup(0);
    X11KeyboardLayoutService service(serviceDisplay_);
    service.KeepActiveLayout();
    EXPECT_EQ(service.ActiveLayoutId(), "0001041B");
    UserLocksGroup(1);
    EXPECT_EQ(service.ActiveLayoutId(), "0001041B"); // no change reported yet
    service.ForgetActiveLayout();
    EXPECT_EQ(service.ActiveLayoutId(), "00000409");
}

// ActivateLayout replaces the kept id, so the next read gives the new layout without
// ForgetActiveLayout.
TEST_F(X11KeyboardLayoutServiceTest, ActivatingALayoutForgetsTheKeptOne) {
    ConfigureLayouts("sk,us", "qwerty,");
    UserLocksGroup(0);
    X11KeyboardLayoutService service(serviceDisplay_);
    service.KeepActiveLayout();
    EXPECT_EQ(service.ActiveLayoutId(), "0001041B");
    EXPECT_TRUE(service.ActivateLayout("00000409"));
    EXPECT_EQ(service.ActiveLayoutId(), "00000409");
}

// The lowercase id still matches group 0. GroupSeenByUser then confirms that the server's group
// really changed, each way.
TEST_F(X11KeyboardLayoutServiceTest, SwitchesBackToAConfiguredLayout) {
    ConfigureLayouts("sk,us", "qwerty,");
    UserLocksGroup(1);
    X11KeyboardLayoutService service(serviceDisplay_);
    EXPECT_TRUE(service.ActivateLayout("0001041b"));
    EXPECT_EQ(GroupSeenByUser(), 0);
    EXPECT_EQ(service.ActiveLayoutId(), "0001041B");
    EXPECT_TRUE(service.ActivateLayout("00000409"));
    EXPECT_EQ(GroupSeenByUser(), 1);
}

// With "0000041B" already active in group 1, the group stays 1.
TEST_F(X11KeyboardLayoutServiceTest, ActivatingTheActiveLayoutKeepsIt) {
    ConfigureLayouts("us,sk", ",");
    UserLocksGroup(1);
    X11KeyboardLayoutService service(serviceDisplay_);
    EXPECT_TRUE(service.ActivateLayout("0000041B"));
    EXPECT_EQ(GroupSeenByUser(), 1);
}

// Only an exact layout and variant pair is accepted: "sk" with "qwerty" is configured, so plain
// "0000041B" is refused. A refused request leaves the user's group untouched.
TEST_F(X11KeyboardLayoutServiceTest, RefusesALayoutNotConfigured) {
    ConfigureLayouts("sk,us", "qwerty,");
    UserLocksGroup(1);
    X11KeyboardLayoutService service(serviceDisplay_);
    EXPECT_FALSE(service.ActivateLayout("00000407"));
    EXPECT_FALSE(service.ActivateLayout("0000041B")); // Slovak QWERTZ is not configured, only QWERTY
    EXPECT_EQ(GroupSeenByUser(), 1);
}

// Deleting _XKB_RULES_NAMES leaves the server without layout names. The service then reports and
// accepts only the id passed to its constructor. After setxkbmap writes the property again, both
// layouts are listed, so the names are read again and not fixed when the service is built.
TEST_F(X11KeyboardLayoutServiceTest, ServerWithoutLayoutNamesReportsTheConfiguredId) {
    ConfigureLayouts("sk,us", "qwerty,");
    XDeleteProperty(userDisplay_, DefaultRootWindow(userDisplay_),
                    XInternAtom(userDisplay_, "_XKB_RULES_NAMES", False));
    XSync(userDisplay_, False);
    X11KeyboardLayoutService service(serviceDisplay_, "00000407");
    EXPECT_TRUE(service.ConfiguredLayouts().empty());
    EXPECT_EQ(service.ActiveLayoutId(), "00000407");
    EXPECT_TRUE(service.ActivateLayout("00000407"));
    EXPECT_FALSE(service.ActivateLayout("00000409"));
    ConfigureLayouts("sk,us", "qwerty,");
    EXPECT_EQ(service.ConfiguredLayouts().size(), 2u);
}

// KeyboardLayouts captures klSlovakQwerty for the document. After the user's switch, a check with
// false gives -1 and puts group 0 back, and a second check gives 1. A check with true instead
// adopts the user's layout: documentLayout becomes klUs and group 1 stays.
TEST_F(X11KeyboardLayoutServiceTest, TypingGuardSwitchesBackToTheCapturedLayout) {
    ConfigureLayouts("sk,us", "qwerty,");
    UserLocksGroup(0);
    X11KeyboardLayoutService service(serviceDisplay_);
    KeyboardLayouts layouts(service);
    int documentLayout = layouts.GetKeyboardLayoutIndex();
    EXPECT_EQ(documentLayout, klSlovakQwerty);
    UserLocksGroup(1);
    EXPECT_EQ(layouts.CheckKeyboardLayout(documentLayout, false), -1);
    EXPECT_EQ(GroupSeenByUser(), 0);
    EXPECT_EQ(layouts.CheckKeyboardLayout(documentLayout, false), 1);
    UserLocksGroup(1);
    EXPECT_EQ(layouts.CheckKeyboardLayout(documentLayout, true), 1);
    EXPECT_EQ(documentLayout, klUs);
    EXPECT_EQ(GroupSeenByUser(), 1);
}

// In a child process: makes the platform's service on Qt's X11 connection and
// exits with 0 when it reads and switches the layouts of `display`.
[[noreturn]] void CheckPlatformServiceOnQtConnection(const std::string& display) {
    // Runs in a forked child. Qt is forced onto xcb and the private display, so the factory is
    // built on Qt's own connection. Each failed step exits with its own code, and _exit skips the
    // atexit handlers and static destructors inherited from the parent.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DISPLAY", display.c_str(), 1);
    int argc = 1;
    char name[] = "keyboard_layout_service_x11_test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const auto service = MakeKeyboardLayoutService();
    if (!dynamic_cast<X11KeyboardLayoutService*>(service.get())) {
        _exit(2);
    }
    if (service->ActiveLayoutId() != "0001041B") {
        _exit(3);
    }
    if (!service->ActivateLayout("00000409") || service->ActiveLayoutId() != "00000409") {
        _exit(4);
    }
    _exit(0);
}

// In a child process: the service on Qt's X11 connection keeps the layout it
// read, and reads it again once Qt receives the server's report that another
// client switched the group; exits with 0 when it does.
[[noreturn]] void CheckPlatformServiceFollowsReportedChanges(const std::string& display) {
    // The service must not be told of the change. It has to learn of it from the server's event
    // arriving on Qt's connection.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DISPLAY", display.c_str(), 1);
    int argc = 1;
    char name[] = "keyboard_layout_service_x11_test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const auto service = MakeKeyboardLayoutService();
    if (service->ActiveLayoutId() != "0001041B") {
        _exit(3);
    }
    // A second client switches the group, as another program would.
    Display* other = XOpenDisplay(display.c_str());
    if (!other) {
        _exit(2);
    }
    XkbLockGroup(other, XkbUseCoreKbd, 1);
    XSync(other, False);
    QElapsedTimer waited;
    waited.start();
    // Events are pumped in 50 ms slices until the new id appears. After ten seconds the child
    // exits with 4.
    while (service->ActiveLayoutId() != "00000409") {
        if (waited.elapsed() > 10000) {
            _exit(4);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    XCloseDisplay(other);
    _exit(0);
}

// The "fast" style forks without re-executing the test binary. The child returns only by _exit,
// and the test expects code 0.
TEST_F(X11KeyboardLayoutServiceTest, PlatformServiceFollowsAGroupSwitchedByAnotherClient) {
    ConfigureLayouts("sk,us", "qwerty,");
    UserLocksGroup(0);
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(CheckPlatformServiceFollowsReportedChanges(server_->Name()), ::testing::ExitedWithCode(0),
                "");
}

// The program's own path: the service made on Qt's X11 connection. Run in a
// child process, since a process has only one application object.
TEST_F(X11KeyboardLayoutServiceTest, PlatformServiceUsesQtsConnection) {
    // The private server starts with "sk" qwerty in group 0, which is what the child expects to
    // read first.
    ConfigureLayouts("sk,us", "qwerty,");
    UserLocksGroup(0);
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(CheckPlatformServiceOnQtConnection(server_->Name()), ::testing::ExitedWithCode(0), "");
    // The child's switch to "us" is server state, so it outlasts the child and the parent sees
    // group 1.
    EXPECT_EQ(GroupSeenByUser(), 1);
}

#else

// Stands in for the X11 suite, so a build without the headers reports a skip rather than no tests.
TEST(X11KeyboardLayoutService, NeedsXlib) {
    GTEST_SKIP() << "No X11 development headers: the X11 layout service is not tested";
}

#endif

} // namespace
} // namespace zapis
