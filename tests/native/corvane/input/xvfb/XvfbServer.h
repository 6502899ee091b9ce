#pragma once
#include <csignal>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

// An X server of the test's own: Xvfb on a display number it picks itself (-displayfd), so parallel tests never
// race for one, and that never resets between its clients (a reset refuses connections while it runs); DISPLAY points
// at it while the object lives.
class XvfbServer
{
public:
    explicit XvfbServer(const char* screen = "640x480x24")
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return;
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(fds[1], 3);
            const int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 2);
            ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset", nullptr);
            ::_exit(127);
        }
        ::close(fds[1]);
        char buffer[32] = {};
        std::size_t length = 0;
        while (length < sizeof buffer - 1) {
            const ssize_t got = ::read(fds[0], buffer + length, sizeof buffer - 1 - length);
            if (got <= 0)
                break;
            length += static_cast<std::size_t>(got);
            if (buffer[length - 1] == '\n')
                break;
        }
        ::close(fds[0]);
        std::string number(buffer, length);
        while (!number.empty() && (number.back() == '\n' || number.back() == ' '))
            number.pop_back();
        if (!number.empty()) {
            display = ":" + number;
            const char* old = std::getenv("DISPLAY");
            _old_display = old != nullptr ? old : "";
            _had_display = old != nullptr;
            ::setenv("DISPLAY", display.c_str(), 1);
        }
    }

    ~XvfbServer()
    {
        if (_had_display)
            ::setenv("DISPLAY", _old_display.c_str(), 1);
        else
            ::unsetenv("DISPLAY");
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            int status = 0;
            ::waitpid(_pid, &status, 0);
        }
    }

    bool running() const { return !display.empty(); }

    // Ends the server now, as a logout does, and waits for it; DISPLAY keeps naming it until the object goes.
    void end()
    {
        if (_pid <= 0)
            return;
        ::kill(_pid, SIGTERM);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

    // Runs an X client (xdotool, setxkbmap) against this server; its exit status.
    int run(const std::string& command) const { return std::system(("DISPLAY=" + display + " " + command + " >/dev/null 2>&1").c_str()); }

    std::string display;

private:
    pid_t _pid = -1;
    std::string _old_display;
    bool _had_display = false;
};
