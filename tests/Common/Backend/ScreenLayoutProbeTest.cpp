#include <QGuiApplication>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "Common/Backend/screen_manager.h"
#include "LogCapture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/OffscreenScreens.h"
#include "tests/support/ScratchFolder.h"

namespace {

using nlohmann::json;

TEST(ScreenLayoutProbeTest, PrintsWhatTheManagerComputes)
{
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = orvel_test::offscreen_with_screens(THREE_SCREENS_FILE);
    const orvel_test::ChildResult result = orvel_test::run_child(
        SCREEN_LAYOUT_PROBE, {"--main-screen", "B", "--tilt", "10", "--camera-position", "bottom"}, options);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const json printed = json::parse(result.out);

    LogCapture log;
    ScreenManager manager(nullptr, nullptr);
    manager.set_screen_and_camera_pose_parameters("B", 10.0, CameraPosition::Bottom);
    const auto infos = manager.get_current_screens_configuration();

    EXPECT_EQ(printed["main_screen_uid"], "B");
    EXPECT_EQ(printed["main_qt_screen_idx"], 1);
    EXPECT_EQ(printed["primary_tracking_screen_idx"], *infos->primary_tracking_screen_idx());
    EXPECT_EQ(printed["secondary_tracking_screen_indexes"], infos->secondary_tracking_screen_indexes());
    EXPECT_EQ(printed["unsupported_qt_screen_indexes"], infos->unsupported_qt_screen_indexes());
    ASSERT_EQ(printed["tracking_screens"].size(), infos->tracking_screens().size());
    for (std::size_t t = 0; t < infos->tracking_screens().size(); ++t) {
        const auto& config = infos->tracking_screens()[t].screen_config();
        const json& screen = printed["tracking_screens"][t];
        EXPECT_EQ(screen["uid"], infos->tracking_screens()[t].description().uid());
        EXPECT_EQ(screen["size_m"][0].get<double>(), config.width_in_meters);
        EXPECT_EQ(screen["pose"]["translation"][2].get<double>(), config.transform_scs_to_wcs.translation.z);
        EXPECT_EQ(screen["pose"]["rotation"][0][2].get<double>(), config.transform_scs_to_wcs.rotation.rows[0][2]);
    }
    const QRectF right = *infos->all_qt_screens_physical_2d_layouts_mm().value(QGuiApplication::screens()[0]);
    EXPECT_EQ(printed["physical_2d_layouts_mm"]["0"][0].get<double>(), right.x());
    EXPECT_EQ(printed["camera_pose"]["translation"][1].get<double>(),
              infos->transform_from_texture_camera_cs_to_wcs()->translation.y);
}

// Qt reads the platform variable as Latin-1: a layout in a checkout under /home/jürgen is read through its copy.
TEST(ScreenLayoutProbeTest, ReadsALayoutFromAFolderWhoseNameIsNotAscii)
{
    orvel_test::ScratchFolder scratch;
    const std::filesystem::path layout = scratch / "Übungen zoë" / "three_screens.json";
    std::filesystem::create_directories(layout.parent_path());
    std::filesystem::copy_file(THREE_SCREENS_FILE, layout);
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = orvel_test::offscreen_with_screens(layout);
    const orvel_test::ChildResult result = orvel_test::run_child(SCREEN_LAYOUT_PROBE, {"--main-screen", "B"}, options);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(json::parse(result.out)["main_qt_screen_idx"], 1) << result.out;
    EXPECT_EQ(result.err.find("Could not find platform config file"), std::string::npos) << result.err;
}

// Qt scales a desktop by keeping each screen's corner in device pixels and rounding its size in its own pixels.
// What the screen manager computes (rectangles, layouts, poses, which screens are supported) is in device pixels
// and millimetres, so a scale changes none of it. A platform that scales itself (Wayland; the offscreen one with a
// "dpr") gives logical corners and sizes: there the layout is judged against the same logical arrangement unscaled,
// whose pixels differ but whose millimetres, poses and choice of screens do not.
struct ScaledLayoutCase
{
    const char* name;
    const char* layout;
    const char* scale;
    const char* reference = nullptr;   // the same arrangement at a ratio of 1; none: the layout itself unscaled
};

class ScreenLayoutProbeScaledTest : public ::testing::TestWithParam<ScaledLayoutCase>
{
protected:
    static json run(const char* layout, const char* scale)
    {
        orvel_test::ChildOptions options;
        options.environment["QT_QPA_PLATFORM"] = orvel_test::offscreen_with_screens(layout);
        options.environment["QT_SCALE_FACTOR"] = scale;
        const orvel_test::ChildResult result =
            orvel_test::run_child(SCREEN_LAYOUT_PROBE, {"--main-screen", "A"}, options);
        EXPECT_EQ(result.exit_code, 0) << result.err;
        return result.exit_code == 0 ? json::parse(result.out) : json();
    }
};

TEST_P(ScreenLayoutProbeScaledTest, ComputesWhatTheUnscaledDesktopGives)
{
    const ScaledLayoutCase& c = GetParam();
    const json unscaled = run(c.reference != nullptr ? c.reference : c.layout, "1");
    const json scaled = run(c.layout, c.scale);
    ASSERT_FALSE(unscaled.is_null());
    if (c.reference == nullptr) {
        for (const auto& [key, value] : unscaled.items())
            EXPECT_EQ(scaled[key], value) << key << " at a scale of " << c.scale;
        return;
    }
    for (const char* key : {"physical_2d_layouts_mm", "secondary_tracking_screen_indexes",
                            "unsupported_qt_screen_indexes"})
        EXPECT_EQ(scaled[key], unscaled[key]) << key;
    ASSERT_EQ(scaled["tracking_screens"].size(), unscaled["tracking_screens"].size());
    for (std::size_t t = 0; t < unscaled["tracking_screens"].size(); ++t) {
        EXPECT_EQ(scaled["tracking_screens"][t]["uid"], unscaled["tracking_screens"][t]["uid"]) << t;
        EXPECT_EQ(scaled["tracking_screens"][t]["pose"], unscaled["tracking_screens"][t]["pose"]) << t;
    }
}

// A is the main screen. In a row: B touches A's right edge (the gap goes across). Apart: B stands 80 pixels off A,
// placed from its own corner. Ultrawide: a 3440 x 1440 screen, whose size Qt rounds at 1.25 and 1.5, with a
// 1280 x 1024 one on its right. Beside: a larger screen on A's right and a smaller one on its left. Stacked: a
// larger screen below A and a smaller one above it. Self-scaled: two 1920 x 1080 screens, one or both at a platform
// ratio of 2, in a row, B left of A, B above A, and A above B.
INSTANTIATE_TEST_SUITE_P(Layouts, ScreenLayoutProbeScaledTest, ::testing::Values(
    ScaledLayoutCase{"InARowAtOneAndAQuarter", THREE_SCREENS_IN_A_ROW_FILE, "1.25"},
    ScaledLayoutCase{"InARowAtOneAndAHalf", THREE_SCREENS_IN_A_ROW_FILE, "1.5"},
    ScaledLayoutCase{"InARowAtTwice", THREE_SCREENS_IN_A_ROW_FILE, "2"},
    ScaledLayoutCase{"ApartAtOneAndAHalf", TWO_SCREENS_APART_FILE, "1.5"},
    ScaledLayoutCase{"ApartAtTwice", TWO_SCREENS_APART_FILE, "2"},
    ScaledLayoutCase{"UltrawideAtOneAndAQuarter", ULTRAWIDE_BESIDE_A_SMALL_SCREEN_FILE, "1.25"},
    ScaledLayoutCase{"UltrawideAtOneAndAHalf", ULTRAWIDE_BESIDE_A_SMALL_SCREEN_FILE, "1.5"},
    ScaledLayoutCase{"UltrawideAtTwice", ULTRAWIDE_BESIDE_A_SMALL_SCREEN_FILE, "2"},
    ScaledLayoutCase{"BesideAtOneAndAHalf", THREE_SCREENS_FILE, "1.5"},
    ScaledLayoutCase{"BesideAtTwice", THREE_SCREENS_FILE, "2"},
    ScaledLayoutCase{"StackedAtOneAndAHalf", STACKED_SCREENS_FILE, "1.5"},
    ScaledLayoutCase{"StackedAtTwice", STACKED_SCREENS_FILE, "2"},
    ScaledLayoutCase{"SelfScaledInARowAtTwice", TWO_SCREENS_IN_A_ROW_SELF_SCALED_FILE, "1", TWO_SCREENS_IN_A_ROW_FILE},
    ScaledLayoutCase{"SelfScaledLeftOfAnUnscaledMain", SELF_SCALED_SCREEN_LEFT_OF_THE_MAIN_FILE, "1",
                     SCREEN_LEFT_OF_THE_MAIN_FILE},
    ScaledLayoutCase{"SelfScaledAboveAnUnscaledMain", SELF_SCALED_SCREEN_ABOVE_THE_MAIN_FILE, "1",
                     SCREEN_ABOVE_THE_MAIN_FILE},
    ScaledLayoutCase{"SelfScaledMainAboveAnUnscaledScreen", SELF_SCALED_MAIN_ABOVE_A_SCREEN_FILE, "1",
                     MAIN_ABOVE_A_SCREEN_FILE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenLayoutProbeTest, RefusesAnUnknownCameraPosition)
{
    const orvel_test::ChildResult result = orvel_test::run_child(SCREEN_LAYOUT_PROBE, {"--camera-position", "left"});
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find("usage:"), std::string::npos);
}

}   // namespace
