// A turned output: the compositor names its physical size as the unturned panel has it, and so does the X server
// (XWayland's RandR monitor), while Qt's geometry is turned. The screen manager must give the tracker millimetres
// that lie as the pixels do, on Qt's Wayland platform and on its X11 one.
#include <ostream>
#include <string>
#include <tuple>

#include <QFileInfo>
#include <QLibraryInfo>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/wayland/WaylandSession.h"

namespace {

namespace wl = orvel_test::wayland;
using nlohmann::json;

// weston's headless output: 1920 x 1080 pixels, and as many millimetres, before its transform.
struct TurnCase {
    const char* name;
    const char* transform;
    int width_px;
    int height_px;
};

void PrintTo(const TurnCase& row, std::ostream* out)
{
    *out << row.name;
}

bool _qt_wayland_installed()
{
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so");
}

enum class Platform {
    Wayland,
    XWayland,   // Qt's X11 platform on the compositor's X server
};

void PrintTo(Platform platform, std::ostream* out)
{
    *out << (platform == Platform::Wayland ? "Wayland" : "XWayland");
}

class ScreenLayoutOnWaylandTest : public ::testing::TestWithParam<std::tuple<Platform, TurnCase>>
{
};

TEST_P(ScreenLayoutOnWaylandTest, PhysicalSizeLiesAsThePixels)
{
    const auto& [platform, row] = GetParam();
    const bool xwayland = platform == Platform::XWayland;
    if (const std::string missing = wl::WaylandSession::missing(wl::Compositor::Weston, xwayland); !missing.empty())
        GTEST_SKIP() << missing;
    if (!xwayland && !_qt_wayland_installed())
        GTEST_SKIP() << "Qt's Wayland platform is not installed (Debian package qt6-wayland)";
    wl::WaylandSession session(wl::Compositor::Weston, xwayland, row.transform);
    ASSERT_TRUE(session.ready()) << session.failure();

    orvel_test::ScratchFolder home;
    orvel_test::ChildOptions options;
    options.environment = session.environment();
    options.environment["HOME"] = home.path().string();
    options.environment["QT_QPA_PLATFORM"] = xwayland ? "xcb" : "wayland";
    const orvel_test::ChildResult result = orvel_test::run_child(SCREEN_LAYOUT_PROBE, {}, options);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const json printed = json::parse(result.out);

    ASSERT_EQ(printed["tracking_screens"].size(), 1u) << result.out;
    const json& screen = printed["tracking_screens"][0];
    EXPECT_EQ(screen["resolution"], json::array({ row.width_px, row.height_px }));
    EXPECT_DOUBLE_EQ(screen["size_m"][0].get<double>(), row.width_px / 1000.0);
    EXPECT_DOUBLE_EQ(screen["size_m"][1].get<double>(), row.height_px / 1000.0);
    const json& layout = printed["physical_2d_layouts_mm"]["0"];
    EXPECT_DOUBLE_EQ(layout[2].get<double>(), row.width_px);
    EXPECT_DOUBLE_EQ(layout[3].get<double>(), row.height_px);
    // The world's origin is the screen's centre: half its height in metres above it.
    EXPECT_DOUBLE_EQ(screen["pose"]["translation"][1].get<double>(), -row.height_px / 2000.0);
}

INSTANTIATE_TEST_SUITE_P(Turns, ScreenLayoutOnWaylandTest,
    ::testing::Combine(::testing::Values(Platform::Wayland, Platform::XWayland),
        ::testing::Values(TurnCase { "Unturned", "normal", 1920, 1080 },
            TurnCase { "TurnedLeft", "rotate-90", 1080, 1920 }, TurnCase { "TurnedRight", "rotate-270", 1080, 1920 },
            TurnCase { "UpsideDown", "rotate-180", 1920, 1080 },
            TurnCase { "ReflectedAndTurned", "flipped-rotate-270", 1080, 1920 })),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == Platform::Wayland ? "Wayland" : "XWayland")
            + std::get<1>(info.param).name;
    });

}   // namespace
