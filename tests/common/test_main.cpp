#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <ZEB_MessageHandler.h>

#ifdef T2_TEST_CORE
#include "T2_Settings.h"
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#ifdef T2_TEST_XVFB
namespace {

// Display numbers from here on are probed: lower ones belong to desktops, whose
// server may start after the tests or keep no lock file while it runs.
const int FIRST_TEST_DISPLAY = 90;

bool displayTaken(int number) {
    const std::string n = std::to_string(number);
    return access(("/tmp/.X" + n + "-lock").c_str(), F_OK) == 0
        || access(("/tmp/.X11-unix/X" + n).c_str(), F_OK) == 0;
}

// The first display number from `from` on without a server's lock file or socket.
int freeDisplay(int from) {
    int number = from;
    while (displayTaken(number))
        ++number;
    return number;
}

// Starts one Xvfb server on the display number; answers its process id once
// it is ready, or -1 when it did not come up.
pid_t startXvfbOnce(int number) {
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string display = ":" + std::to_string(number);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // the server writes its display number when it is ready
    std::string ready;
    char c;
    while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        ready += c;
    close(fds[0]);
    if (pid > 0 && ready == std::to_string(number) && waitpid(pid, nullptr, WNOHANG) == 0)
        return pid;
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return -1;
}

// A private X server for suites that need a real one (clipboard, focus,
// window activation). Servers started at the same moment can race for a
// display, so a failed start is tried again on the next free one.
pid_t startXvfb() {
    int number = FIRST_TEST_DISPLAY;
    for (int attempt = 0; attempt < 5; ++attempt) {
        number = freeDisplay(number);
        const pid_t pid = startXvfbOnce(number);
        if (pid > 0) {
            setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
            return pid;
        }
        ++number;
        usleep(200000 * (attempt + 1));
    }
    std::fprintf(stderr, "Xvfb could not be started (is the package xvfb installed?)\n");
    return -1;
}

} // namespace
#endif

// g++ says so by a macro, clang by a feature test
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define T2_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(T2_ADDRESS_SANITIZER)
// Qt's platforms keep their screen objects past the application's end, and the
// font and desktop-bus libraries their caches: those are the system's, never ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libqoffscreen.so\n"
           "leak:QScreen::QScreen\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:ExternalRefCountData::getAndRef\n"
           "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
#endif

// Every test process runs in its own temporary HOME so that no test reads
// or writes the user's real folders or settings. Suites built with
// T2_TEST_XVFB run on a private X server, all others offscreen.
int main(int argc, char **argv)
{
    // Singletons in the program's order: they end in reverse after main
    // returns, the databases held by Globals saving themselves while the log
    // still works. The temporary HOME goes after the databases have saved.
    ZEB::MessageHandlerRegistry::instance();
    static QTemporaryDir home(QDir::tempPath() + "/t2test-XXXXXX");
    if (!home.isValid())
        return 2;
    const QByteArray root = home.path().toLocal8Bit();
    setenv("HOME", root.constData(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/.config").constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/.local/share").constData(), 1);
    setenv("XDG_CACHE_HOME", (root + "/.cache").constData(), 1);
    setenv("XDG_RUNTIME_DIR", root.constData(), 1);
    setenv("QT_FONT_DPI", "96", 1);
    // the system's locale is "C" unless a test run asks for another one
    const char* systemLocale = getenv("T2_TEST_SYSTEM_LOCALE");
    setenv("LC_ALL", systemLocale != nullptr ? systemLocale : "C.UTF-8", 1);
    // Qt's own dialogs, never a desktop's native ones, so tests can drive them
    unsetenv("QT_QPA_PLATFORMTHEME");

#ifdef T2_TEST_CORE
    // Globals is made when a test first asks for it, after these, so it ends first
    Settings::instance();
#endif

    ::testing::InitGoogleTest(&argc, argv);
    pid_t xvfb = -1;
#ifdef T2_TEST_XVFB
    const bool listing = ::testing::GTEST_FLAG(list_tests);
    if (!listing && (xvfb = startXvfb()) < 0)
        return 3;
    setenv("QT_QPA_PLATFORM", listing ? "offscreen" : "xcb", 1);
#else
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
    int result;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return result;
}
