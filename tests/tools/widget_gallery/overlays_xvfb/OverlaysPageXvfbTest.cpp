#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ShellQuote.h"
#include "tests/support/WindowWait.h"

namespace {

// The gallery on this test's X server; its output is read line by line until a wanted line or its own quit.
class OverlaysGallery
{
public:
    OverlaysGallery()
    {
        const std::string command =
            std::string("env QT_QPA_PLATFORM=xcb ") + orvel_test::shell_quoted(WIDGET_GALLERY)
            + " --page overlays --quit-after-ms "
            + std::to_string(orvel_test::load_scaled_ms(8000)) + " 2>&1";
        _pipe = ::popen(command.c_str(), "r");
    }
    ~OverlaysGallery()
    {
        if (_pipe != nullptr)
            ::pclose(_pipe);
    }

    std::vector<std::string> linesUntilCount(const std::string& text, int count)
    {
        std::vector<std::string> found;
        char buffer[2048];
        while (static_cast<int>(found.size()) < count && _pipe != nullptr
               && std::fgets(buffer, sizeof buffer, _pipe) != nullptr) {
            const std::string line(buffer);
            if (line.find(text) != std::string::npos)
                found.push_back(line.substr(0, line.find_last_not_of('\n') + 1));
        }
        return found;
    }

private:
    FILE* _pipe = nullptr;
};

std::string _run(const std::string& program, const std::vector<std::string>& arguments)
{
    const auto result = orvel_test::run_child(program, arguments);
    EXPECT_EQ(result.exit_code, 0) << program << ": " << result.err;
    return result.out;
}

std::string _windowNamed(const std::string& title)
{
    const std::string id = orvel_test::wait_for_window({.name_pattern = "^" + title + "$"});
    EXPECT_FALSE(id.empty()) << "no window named " << title;
    return id;
}

struct XWindowFacts
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string properties;
};

XWindowFacts _facts(const std::string& id)
{
    XWindowFacts facts;
    const std::string info = _run("/usr/bin/xwininfo", {"-id", id});
    const auto number = [&info](const std::string& label) {
        std::smatch match;
        return std::regex_search(info, match, std::regex(label + R"(:\s+(-?\d+))")) ? std::stoi(match[1]) : -1;
    };
    facts.x = number("Absolute upper-left X");
    facts.y = number("Absolute upper-left Y");
    facts.width = number("Width");
    facts.height = number("Height");
    facts.properties = _run("/usr/bin/xprop", {"-id", id, "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE"});
    return facts;
}

TEST(OverlaysPageXvfbTest, TheGazeOverlayCoversTheScreenAndTheStreamingOneLiesOffEveryScreen)
{
    OverlaysGallery gallery;
    const std::vector<std::string> backend_lines = gallery.linesUntilCount("Linux overlay backend:", 2);
    ASSERT_EQ(backend_lines.size(), 2u);
    for (const std::string& line : backend_lines)
        EXPECT_NE(line.find("Linux overlay backend: overlay=GazeOverlayWidget qt_platform=xcb requested=layer-shell-qt "
                            "effective=qt-window-fallback status=not-wayland"),
                  std::string::npos)
            << line;

    const XWindowFacts gaze = _facts(_windowNamed("Gallery: overlays gaze"));
    EXPECT_EQ(gaze.x, 0);
    EXPECT_EQ(gaze.y, 0);
    EXPECT_EQ(gaze.width, 1920);
    EXPECT_EQ(gaze.height, 1080);
    const XWindowFacts streaming = _facts(_windowNamed("Gallery: overlays streaming"));
    EXPECT_EQ(streaming.x, 19200);
    EXPECT_EQ(streaming.y, 10800);
    EXPECT_EQ(streaming.width, 1920);
    EXPECT_EQ(streaming.height, 1080);
    for (const XWindowFacts* facts : {&gaze, &streaming})
        EXPECT_NE(facts->properties.find("_NET_WM_STATE_ABOVE"), std::string::npos) << facts->properties;
    EXPECT_NE(gaze.properties.find("_NET_WM_WINDOW_TYPE_UTILITY"), std::string::npos) << gaze.properties;
    // Managed off every screen: a dock, which no window manager pulls back onto a screen, out of taskbars and pagers.
    for (const char* fact : {"_NET_WM_WINDOW_TYPE_DOCK", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        EXPECT_NE(streaming.properties.find(fact), std::string::npos) << fact << "\n" << streaming.properties;
}

}   // namespace
