#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/native/corvane/input/xvfb/XvfbServer.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ShellQuote.h"
#include "tests/support/WindowWait.h"

namespace {

// One gallery page on the test's X server; its output read line by line, every wait ending at a line or at the
// gallery's own quit.
class GalleryPageOnX
{
public:
    GalleryPageOnX(const std::string& display, const std::string& page, int quit_after_ms)
    {
        const std::string command = "env QT_QPA_PLATFORM=xcb DISPLAY=" + display + " "
            + orvel_test::shell_quoted(WIDGET_GALLERY) + " --page "
            + page + " --pos 0,0 --quit-after-ms " + std::to_string(orvel_test::load_scaled_ms(quit_after_ms))
            + " 2>/dev/null";
        _pipe = ::popen(command.c_str(), "r");
    }
    ~GalleryPageOnX()
    {
        if (_pipe != nullptr)
            ::pclose(_pipe);
    }

    // Every line up to the gallery's end.
    std::vector<std::string> rest()
    {
        std::vector<std::string> lines;
        char buffer[2048];
        while (_pipe != nullptr && std::fgets(buffer, sizeof buffer, _pipe) != nullptr) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

private:
    FILE* _pipe = nullptr;
};

int count_prefix(const std::vector<std::string>& lines, const std::string& prefix)
{
    int count = 0;
    for (const std::string& line : lines)
        count += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
}

std::string first_with(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0)
            return line;
    return {};
}

// Without a window manager the keyboard follows the pointer: it is put over the window before typing.
int type_into(const XvfbServer& x, const std::string& title, const std::string& text)
{
    const std::string window = orvel_test::wait_for_window(
        {.name_pattern = "^Gallery: " + title + "$", .only_visible = true, .display = x.display});
    if (window.empty())
        return 1;
    return x.run("sh -c 'xdotool mousemove --sync --window " + window + " 40 40; xdotool type --delay 20 \""
                 + text + "\"; xdotool key Return'");
}

TEST(ImmersivePagesXvfbTest, ANameAndReturnSubmitTheNewProfileOnce)
{
    XvfbServer x;
    ASSERT_TRUE(x.running());
    GalleryPageOnX gallery(x.display, "profile-edit-add", 6000);
    ASSERT_EQ(type_into(x, "profile-edit-add", "Night Drive"), 0);
    const std::vector<std::string> lines = gallery.rest();
    EXPECT_EQ(count_prefix(lines, "signal ProfileEditDialog.submitted("), 1);
}

struct DownloadCase {
    const char* name;
    const char* typed;
    const char* requested;   // empty: nothing is requested
};

class CommunityUrlXvfbTest : public ::testing::TestWithParam<DownloadCase>
{
};

TEST_P(CommunityUrlXvfbTest, ReturnRequestsTheDigitsOrNothing)
{
    XvfbServer x;
    ASSERT_TRUE(x.running());
    GalleryPageOnX gallery(x.display, "community-url", 6000);
    ASSERT_EQ(type_into(x, "community-url", GetParam().typed), 0);
    const std::vector<std::string> lines = gallery.rest();
    const std::string prefix = "signal CommunitySettingsWidget.workshopDownloadRequested(";
    if (std::string(GetParam().requested).empty()) {
        EXPECT_EQ(count_prefix(lines, prefix), 0);
    } else {
        EXPECT_EQ(count_prefix(lines, prefix), 1);
        EXPECT_EQ(first_with(lines, prefix), prefix + "\"" + GetParam().requested + "\")");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CommunityUrlXvfbTest, ::testing::Values(
    DownloadCase{"ItemId", "3150461239", "3150461239"},
    DownloadCase{"Address", "https://steamcommunity.com/sharedfiles/filedetails/?id=42", "42"},
    DownloadCase{"Invalid", "not an id", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
