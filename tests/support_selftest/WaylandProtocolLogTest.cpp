// What the protocol reader makes of a client's requests: the verdict of the Wayland overlay tests rests on it.
#include <string>

#include <gtest/gtest.h>

#include "tests/support/wayland/WaylandProtocolLog.h"

namespace {

namespace wl = orvel_test::wayland;

// A toplevel titled "T" on wl_surface@10, as libwayland-client 1.21 writes the requests; `then` follows.
std::string _toplevel(const std::string& then)
{
    return "[ 100.000]  -> wl_compositor@4.create_surface(new id wl_surface@10)\n"
           "[ 100.001]  -> xdg_wm_base@5.get_xdg_surface(new id xdg_surface@11, wl_surface@10)\n"
           "[ 100.002]  -> xdg_surface@11.get_toplevel(new id xdg_toplevel@12)\n"
           "[ 100.003]  -> xdg_toplevel@12.set_title(\"T, (with) \"marks\"\")\n"
           "[ 100.004]  -> wl_surface@10.commit()\n"
           "[ 100.005] xdg_surface@11.configure(7)\n"
           + then;
}

const std::string EMPTY_REGION = "[ 101.000]  -> wl_compositor@4.create_region(new id wl_region@20)\n"
                                 "[ 101.001]  -> wl_surface@10.set_input_region(wl_region@20)\n"
                                 "[ 101.002]  -> wl_region@20.destroy()\n";
const std::string FRAME = "[ 102.000]  -> wl_surface@10.attach(wl_buffer@30, 0, 0)\n"
                          "[ 102.001]  -> wl_surface@10.commit()\n";

struct LogCase
{
    const char* name;
    std::string log;
    int frames;
    int frames_taking_input;
    int empty_input_regions;
};

class WaylandProtocolLogTest : public ::testing::TestWithParam<LogCase>
{
};

TEST_P(WaylandProtocolLogTest, FollowsTheInputRegionInForceAtEachFrame)
{
    const std::vector<wl::ShownSurface> surfaces = wl::shown_surfaces(GetParam().log);
    ASSERT_EQ(surfaces.size(), 1u) << wl::describe(surfaces);
    EXPECT_EQ(surfaces[0].role, "xdg_toplevel");
    EXPECT_EQ(surfaces[0].title, "T, (with) \"marks\"");   // written unescaped
    EXPECT_EQ(surfaces[0].frames, GetParam().frames);
    EXPECT_EQ(surfaces[0].frames_taking_input, GetParam().frames_taking_input);
    EXPECT_EQ(surfaces[0].empty_input_regions, GetParam().empty_input_regions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaylandProtocolLogTest,
    ::testing::Values(
        LogCase{"NoRegionTakesInput", _toplevel(FRAME + FRAME), 2, 2, 0},
        LogCase{"EmptyRegionBeforeTheFirstFrame", _toplevel(EMPTY_REGION + FRAME + FRAME), 2, 0, 1},
        LogCase{"EmptyRegionAfterTheFirstFrame", _toplevel(FRAME + EMPTY_REGION + FRAME), 2, 1, 1},
        // Pending until a commit: the frame sent before it still takes input.
        LogCase{"RegionPendingUntilCommit",
                _toplevel("[ 101.000]  -> wl_compositor@4.create_region(new id wl_region@20)\n"
                          "[ 101.001]  -> wl_surface@10.attach(wl_buffer@30, 0, 0)\n"
                          "[ 101.002]  -> wl_surface@10.commit()\n"
                          "[ 101.003]  -> wl_surface@10.set_input_region(wl_region@20)\n"
                          "[ 101.004]  -> wl_surface@10.commit()\n"),
                2, 1, 1},
        LogCase{"RegionWithAnAreaTakesInput",
                _toplevel("[ 101.000]  -> wl_compositor@4.create_region(new id wl_region@20)\n"
                          "[ 101.001]  -> wl_region@20.add(0, 0, 10, 10)\n"
                          "[ 101.002]  -> wl_surface@10.set_input_region(wl_region@20)\n"
                          + FRAME),
                1, 1, 0},
        LogCase{"NilRegionIsTheWholeSurface",
                _toplevel(EMPTY_REGION + "[ 101.003]  -> wl_surface@10.set_input_region(nil)\n" + FRAME), 1, 1, 1},
        LogCase{"NilBufferShowsNothing",
                _toplevel(FRAME + "[ 103.000]  -> wl_surface@10.attach(nil, 0, 0)\n"
                                  "[ 103.001]  -> wl_surface@10.commit()\n"),
                1, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// An id comes back once its surface is destroyed: the new surface starts taking input again, on its own record.
TEST(WaylandProtocolLogSurfacesTest, ASurfaceIdUsedAgainIsANewSurface)
{
    const std::string log = _toplevel(EMPTY_REGION + FRAME + "[ 104.000]  -> wl_surface@10.destroy()\n")
        + _toplevel(FRAME);
    const std::vector<wl::ShownSurface> surfaces = wl::shown_surfaces(log);
    ASSERT_EQ(surfaces.size(), 2u) << wl::describe(surfaces);
    EXPECT_TRUE(surfaces[0].destroyed);
    EXPECT_EQ(surfaces[0].frames_taking_input, 0);
    EXPECT_FALSE(surfaces[1].destroyed);
    EXPECT_EQ(surfaces[1].frames_taking_input, 1);
}

TEST(WaylandProtocolLogSurfacesTest, KeepsTheSizesOfTheFirstAndTheLastFrame)
{
    const std::string log = _toplevel(
        "[ 101.000]  -> wl_shm_pool@8.create_buffer(new id wl_buffer@30, 0, 100, 30, 400, 0)\n"
        "[ 101.001]  -> wl_shm_pool@8.create_buffer(new id wl_buffer@31, 12000, 1920, 1080, 7680, 0)\n"
        + FRAME
        + "[ 102.002]  -> wl_surface@10.attach(wl_buffer@31, 0, 0)\n"
          "[ 102.003]  -> wl_surface@10.commit()\n");
    const std::vector<wl::ShownSurface> surfaces = wl::shown_surfaces(log);
    ASSERT_EQ(surfaces.size(), 1u) << wl::describe(surfaces);
    EXPECT_EQ(surfaces[0].width, 1920);
    EXPECT_EQ(surfaces[0].height, 1080);
    EXPECT_EQ(surfaces[0].first_width, 100);
    EXPECT_EQ(surfaces[0].first_height, 30);
}

// A surface without a role (a cursor image) is no window.
TEST(WaylandProtocolLogSurfacesTest, SurfacesWithoutARoleAreLeftOut)
{
    const std::string log = "[ 100.000]  -> wl_compositor@4.create_surface(new id wl_surface@40)\n"
                            "[ 100.001]  -> wl_pointer@7.set_cursor(1, wl_surface@40, 0, 0)\n"
                            "[ 100.002]  -> wl_surface@40.attach(wl_buffer@41, 0, 0)\n"
                            "[ 100.003]  -> wl_surface@40.commit()\n";
    EXPECT_TRUE(wl::shown_surfaces(log).empty());
}

}   // namespace
