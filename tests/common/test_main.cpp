#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#ifdef T2_TEST_XVFB
namespace {

// Starts a private Xvfb server for suites that need a real X server (clipboard,
// focus, window manager hints); the server picks a free display itself.
pid_t startXvfb() {
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char display[32] = {};
    const ssize_t n = pid > 0 ? read(fds[0], display, sizeof(display) - 1) : -1;
    close(fds[0]);
    if (n <= 0) {
        std::fprintf(stderr, "Xvfb could not be started (is the package xvfb installed?)\n");
        return -1;
    }
    display[n] = 0;
    const std::string name = ":" + std::string(display, display[n - 1] == '\n' ? n - 1 : n);
    setenv("DISPLAY", name.c_str(), 1);
    return pid;
}

} // namespace
#endif

// Every test process runs in its own temporary HOME so that no test reads
// or writes the user's real folders or settings. Suites built with
// T2_TEST_XVFB run on a private X server, all others offscreen.
int main(int argc, char **argv)
{
    QTemporaryDir home(QDir::tempPath() + "/t2test-XXXXXX");
    if (!home.isValid())
        return 2;
    const QByteArray root = home.path().toLocal8Bit();
    setenv("HOME", root.constData(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/.config").constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/.local/share").constData(), 1);
    setenv("XDG_CACHE_HOME", (root + "/.cache").constData(), 1);
    setenv("XDG_RUNTIME_DIR", root.constData(), 1);
    setenv("QT_FONT_DPI", "96", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    // Qt's own dialogs, never a desktop's native ones, so tests can drive them
    unsetenv("QT_QPA_PLATFORMTHEME");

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
