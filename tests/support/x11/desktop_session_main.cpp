// orvel_desktop_session DESKTOP PROGRAM [ARGUMENT...]: runs PROGRAM inside a desktop session (WindowManagerSession.h)
// on the X server of DISPLAY, for the tests that are scripts: DESKTOP is one of desktop_name()'s. Answers
// PROGRAM's exit status (128 + the signal that ended it), 2 when the session did not come up, or 77 (the tests'
// skip code) when the desktop's programs are not installed.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

#include "tests/support/x11/WindowManagerSession.h"

extern char** environ;

namespace {

constexpr int FAILED_TO_START = 2;

}   // namespace

int main(int argc, char** argv)
{
    using orvel_test::x11::Desktop;
    if (argc < 3) {
        std::fprintf(stderr,
            "usage: %s bare|openbox_picom|xfwm4|kwin|icewm|i3|lxqt_panel|icewm_top|i3_top|fluxbox|lxpanel|i3_polybar|jwm|"
            "lxpanel_left|lxpanel_right|awesome|openbox_tint2|mutter|metacity|marco|muffin PROGRAM [ARGUMENT...]\n",
            argv[0]);
        return FAILED_TO_START;
    }
    const Desktop desktops[] = { Desktop::Bare, Desktop::OpenboxPicom, Desktop::Xfwm4, Desktop::KWin, Desktop::Icewm,
        Desktop::I3, Desktop::LxqtPanel, Desktop::IcewmTop, Desktop::I3Top, Desktop::Fluxbox, Desktop::Lxpanel,
        Desktop::I3Polybar, Desktop::Jwm, Desktop::LxpanelLeft, Desktop::LxpanelRight, Desktop::Awesome,
        Desktop::OpenboxTint2, Desktop::Mutter, Desktop::Metacity, Desktop::Marco, Desktop::Muffin };
    const Desktop* desktop = nullptr;
    for (const Desktop& candidate : desktops)
        if (std::strcmp(argv[1], orvel_test::x11::desktop_name(candidate)) == 0)
            desktop = &candidate;
    if (desktop == nullptr) {
        std::fprintf(stderr, "%s: no desktop named %s\n", argv[0], argv[1]);
        return FAILED_TO_START;
    }
    orvel_test::x11::WindowManagerSession session(*desktop);
    if (!session.missing().empty()) {
        std::printf("SKIPPED: the %s desktop needs %s, not installed\n", argv[1], session.missing().c_str());
        return orvel_test::x11::DESKTOP_MISSING_EXIT_CODE;
    }
    if (!session.ready()) {
        std::fprintf(stderr, "%s\n", session.failure().c_str());
        return FAILED_TO_START;
    }
    for (const auto& [name, value] : session.environment()) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    // Its output is the test's: passed through, not kept.
    pid_t pid = -1;
    if (const int error = ::posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ); error != 0) {
        std::fprintf(stderr, "%s: %s could not be started: %s\n", argv[0], argv[2], std::strerror(error));
        return FAILED_TO_START;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
