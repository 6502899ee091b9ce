#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/native/corvane/input/xvfb/XvfbServer.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ShellQuote.h"

namespace {

// The gallery's output, line by line as it comes; every wait ends at a line or at the gallery's own quit.
class GalleryLinesForHotkeysTest
{
public:
    explicit GalleryLinesForHotkeysTest(const std::string& display)
    {
        const std::string command = "env QT_QPA_PLATFORM=xcb DISPLAY=" + display + " "
            + orvel_test::shell_quoted(WIDGET_GALLERY)
            + " --page hotkeys --pos 0,0 --quit-after-ms " + std::to_string(orvel_test::load_scaled_ms(20000))
            + " 2>/dev/null";
        _pipe = ::popen(command.c_str(), "r");
    }
    ~GalleryLinesForHotkeysTest()
    {
        if (_pipe != nullptr)
            ::pclose(_pipe);
    }

    // Reads until a line starting with `prefix`; the lines read on the way (that one included) are kept.
    std::string until(const std::string& prefix)
    {
        char buffer[1024];
        while (_pipe != nullptr && std::fgets(buffer, sizeof buffer, _pipe) != nullptr) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            seen.push_back(line);
            if (line.rfind(prefix, 0) == 0)
                return line;
        }
        return {};
    }

    int count_since(std::size_t from, const std::string& prefix) const
    {
        int count = 0;
        for (std::size_t index = from; index < seen.size(); ++index)
            count += seen[index].rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

    std::vector<std::string> seen;

private:
    FILE* _pipe = nullptr;
};

std::string _centre(const std::string& line)
{
    return line.substr(line.rfind(' ') + 1);
}

TEST(HotkeysPageXvfbTest, CapturesAndDispatchesThroughTheX11Backend)
{
    XvfbServer x;
    ASSERT_TRUE(x.running());
    GalleryLinesForHotkeysTest gallery(x.display);
    // The device chips need no keyboard layout, so they stand from the start.
    EXPECT_EQ(gallery.until("chips MouseHotkeyLabel:"), "chips MouseHotkeyLabel: [MOUSE] Button 2");
    EXPECT_EQ(gallery.until("tooltip DeviceLockedGamepadHotkeyLabel:"),
              "tooltip DeviceLockedGamepadHotkeyLabel: This binding is specific to the device with vendorID: VID_045E "
              "and productID: PID_02EA");
    const std::string tracker = _centre(gallery.until("label TrackerToggleHotkeyEditor centre "));
    const std::string warping = _centre(gallery.until("label MouseWarpingHotkeyEditor centre "));
    ASSERT_FALSE(warping.empty());

    // Alt+X, released and pressed again at once: one press and one release of action 0.
    std::size_t from = gallery.seen.size();
    ASSERT_EQ(x.run("xdotool keydown alt keydown x keyup x keydown x keyup x keyup alt"), 0);
    EXPECT_EQ(gallery.until("action 0 released"), "action 0 released");
    EXPECT_EQ(gallery.count_since(from, "action 0 pressed"), 1);

    // Escape during a capture: one change report, the binding stays unassigned.
    ASSERT_EQ(x.run("xdotool mousemove " + warping.substr(0, warping.find(',')) + " "
                    + warping.substr(warping.find(',') + 1) + " click 1"),
              0);
    ASSERT_FALSE(gallery.until("signal HotkeyLabelWidget.clicked").empty());
    from = gallery.seen.size();
    ASSERT_EQ(x.run("xdotool key Escape"), 0);
    // The page prints the chips from its own receiver, before the gallery's line of the signal.
    EXPECT_EQ(gallery.until("chips MouseWarpingHotkeyEditor:"), "chips MouseWarpingHotkeyEditor: NONE");
    gallery.until("signal ModifiableHotkeyWidget.hotkeyChanged");
    EXPECT_EQ(gallery.count_since(from, "signal ModifiableHotkeyWidget.hotkeyChanged"), 1);

    // A click on the tracker binding and Ctrl+Shift+K: two change reports and the new chips.
    ASSERT_EQ(x.run("xdotool mousemove " + tracker.substr(0, tracker.find(',')) + " "
                    + tracker.substr(tracker.find(',') + 1) + " click 1"),
              0);
    ASSERT_FALSE(gallery.until("signal HotkeyLabelWidget.clicked").empty());
    from = gallery.seen.size();
    ASSERT_EQ(x.run("xdotool key ctrl+shift+k"), 0);
    gallery.until("chips TrackerToggleHotkeyEditor:");
    EXPECT_EQ(gallery.until("chips TrackerToggleHotkeyEditor:"), "chips TrackerToggleHotkeyEditor: Ctrl|Shift|K");
    gallery.until("signal ModifiableHotkeyWidget.hotkeyChanged");
    EXPECT_EQ(gallery.count_since(from, "signal ModifiableHotkeyWidget.hotkeyChanged"), 2);
    EXPECT_EQ(gallery.count_since(from, "chips MouseWarpingHotkeyEditor:"), 0);
}

}   // namespace
