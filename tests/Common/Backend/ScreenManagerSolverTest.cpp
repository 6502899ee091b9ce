// The screen infos solver on captured screen values: placement order, classification and layouts.
#include "Common/Backend/screen_manager.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "LogCapture.h"

namespace {

const QSizeF MM_600_340(600, 340);

ScreenView view(const QString& name, const QRect& geometry, const QSizeF& mm = MM_600_340, qreal dpr = 1.0)
{
    const QRect os(geometry.topLeft(), geometry.size() * dpr);
    return ScreenView{nullptr, name, name, geometry, mm, dpr, 96.0, os, QRect()};
}

ScreenView at(const QString& name, int x, int y)
{
    return view(name, QRect(x, y, 1920, 1080));
}

std::vector<std::string> tracking_uids(const ScreenInfos& infos)
{
    std::vector<std::string> uids;
    for (const OculithScreenConfig& screen : infos.tracking_screens())
        uids.push_back(screen.description().uid());
    return uids;
}

void expect_layout(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-4);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-4);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

struct Expected
{
    std::vector<std::string> tracking;
    std::optional<int> main_tracking;
    std::optional<int> main_qt;
    std::optional<int> primary_tracking;
    std::vector<int> secondary_tracking;
    std::vector<int> secondary_qt;
    std::vector<int> unsupported_tracking;
    std::vector<int> unsupported_qt;
    std::vector<QRectF> layouts;   // Qt order; empty: not checked
};

struct SolverCase
{
    const char* name;
    std::vector<ScreenView> screens;
    int reference;
    bool is_main;
    Expected expected;
};

class ScreenSolverTest : public ::testing::TestWithParam<SolverCase>
{
};

TEST_P(ScreenSolverTest, PlacesAndClassifiesEveryScreen)
{
    const SolverCase& c = GetParam();
    LogCapture log;   // the adjacency test logs; keep it out of the test output
    std::vector<QRectF> layouts;
    const ScreenInfos infos =
        ScreenManager::_compute_all_screens_infos(c.screens, c.reference, c.is_main, 0.0, CameraPosition::Top,
                                                  "MAIN-UID", &layouts);
    const Expected& e = c.expected;
    EXPECT_EQ(tracking_uids(infos), e.tracking);
    EXPECT_EQ(infos.main_tracking_screen_idx(), e.main_tracking);
    EXPECT_EQ(infos.main_qt_screen_idx(), e.main_qt);
    EXPECT_EQ(infos.primary_tracking_screen_idx(), e.primary_tracking);
    EXPECT_EQ(infos.primary_qt_screen_idx(), 0);
    EXPECT_EQ(infos.secondary_tracking_screen_indexes(), e.secondary_tracking);
    EXPECT_EQ(infos.secondary_qt_screen_indexes(), e.secondary_qt);
    EXPECT_EQ(infos.unsupported_tracking_screen_indexes(), e.unsupported_tracking);
    EXPECT_EQ(infos.unsupported_qt_screen_indexes(), e.unsupported_qt);
    EXPECT_EQ(infos.main_screen_uid(), c.is_main ? std::optional<std::string>("MAIN-UID") : std::nullopt);
    ASSERT_EQ(layouts.size(), c.screens.size());
    for (std::size_t i = 0; i < e.layouts.size(); ++i) {
        SCOPED_TRACE(i);
        expect_layout(layouts[i], e.layouts[i]);
    }
    EXPECT_EQ(infos.oc_utils_screens().size(), infos.tracking_screens().size());
    EXPECT_EQ(static_cast<std::size_t>(infos.tracking_screens_os_geometries().size()), infos.tracking_screens().size());
    EXPECT_EQ(static_cast<std::size_t>(infos.qt_screens_os_geometries().size()), c.screens.size());
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScreenSolverTest, ::testing::Values(
    SolverCase{"OneMainScreen", {at("A", 0, 0)}, 0, true,
               {{"A"}, 0, 0, 0, {}, {}, {}, {}, {QRectF(0, 0, 600, 340)}}},
    SolverCase{"OneScreenWithoutMain", {at("A", 0, 0)}, 0, false,
               {{"A"}, -1, -1, 0, {0}, {0}, {}, {}, {QRectF(0, 0, 600, 340)}}},
    SolverCase{"MainSecondInQtOrder", {at("P", 0, 0), at("M", 1920, 0)}, 1, true,
               {{"M", "P"}, 0, 1, 1, {1}, {0}, {}, {}, {QRectF(-640, 0, 600, 340), QRectF(0, 0, 600, 340)}}},
    SolverCase{"TwoSideBySide", {at("A", 0, 0), at("B", 1920, 0)}, 0, true,
               {{"A", "B"}, 0, 0, 0, {1}, {1}, {}, {}, {QRectF(0, 0, 600, 340), QRectF(640, 0, 600, 340)}}},
    SolverCase{"DetachedFallsBack", {at("A", 0, 0), at("B", 3000, 0)}, 0, true,
               {{"A", "B"}, 0, 0, 0, {}, {}, {1}, {1}, {QRectF(0, 0, 600, 340), QRectF(937.5, 0, 600, 340)}}},
    SolverCase{"ThreeInARow", {at("A", 0, 0), at("B", 1920, 0), at("C", 3840, 0)}, 0, true,
               {{"A", "B", "C"}, 0, 0, 0, {1}, {1}, {2}, {2},
                {QRectF(0, 0, 600, 340), QRectF(640, 0, 600, 340), QRectF(1280, 0, 600, 340)}}},
    SolverCase{"SwapRemoveOrder", {at("A", 0, 0), at("B", 1920, 0), at("C", 0, 1080), at("D", -1920, 0)}, 0, true,
               {{"A", "B", "C", "D"}, 0, 0, 0, {1, 2, 3}, {1, 2, 3}, {}, {}, {}}},
    SolverCase{"CoincidingRectangles", {at("A", 0, 0), at("B", 0, 0)}, 0, true,
               {{"A", "B"}, 0, 0, 0, {1}, {1}, {}, {}, {QRectF(0, 0, 600, 340), QRectF(0, 40, 600, 340)}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenSolverTest, FarScreenIsPosedThroughTheMiddleOne)
{
    LogCapture log;
    const std::vector<ScreenView> row{at("A", 0, 0), at("B", 1920, 0), at("C", 3840, 0)};
    const ScreenInfos infos = ScreenManager::_compute_all_screens_infos(row, 0, true, 0.0, CameraPosition::Top, "A");
    const AffineTransform3D& middle = infos.tracking_screens()[1].screen_config().transform_scs_to_wcs;
    const OculithScreenConfig expected = ScreenManager::_compute_oc_screen_config_with_respect_to_another_screen(
        row[2], QRectF(1280, 0, 600, 340), row[1].osGeometry, QRectF(640, 0, 600, 340), middle);
    EXPECT_EQ(infos.tracking_screens()[2], expected);
}

TEST(ScreenSolverTest, ReferenceOutsideTheListIsRefused)
{
    EXPECT_THROW(ScreenManager::_compute_all_screens_infos({at("A", 0, 0)}, 1, true, 0.0, CameraPosition::Top, "A"),
                 std::out_of_range);
}

TEST(ScreenSolverTest, ZeroSizedFallbackScreenIsRefused)
{
    LogCapture log;
    std::vector<ScreenView> screens{at("A", 0, 0), view("Z", QRect(5000, 0, 0, 0))};
    EXPECT_THROW(ScreenManager::_compute_all_screens_infos(screens, 0, true, 0.0, CameraPosition::Top, "A"),
                 std::domain_error);
}

// Corners from Qt's logical geometry, sizes from device pixels: at ratio 2 side-by-side screens overlap in the
// solver's rectangles. Recorded so a change of this behaviour shows.
TEST(ScreenSolverTest, RatioTwoRecordsTheOverlappingLayout)
{
    LogCapture log;
    const std::vector<ScreenView> screens{view("A", QRect(0, 0, 1440, 900), QSizeF(600, 375), 2.0),
                                          view("B", QRect(1440, 0, 1440, 900), QSizeF(600, 375), 2.0)};
    std::vector<QRectF> layouts;
    const ScreenInfos infos =
        ScreenManager::_compute_all_screens_infos(screens, 0, true, 0.0, CameraPosition::Top, "A", &layouts);
    EXPECT_EQ(ScreenManager::_get_intersection_with_reference_screen_without_scaling_and_dpi_involved(screens[1],
                                                                                                    screens[0]),
              QRect(1439, 0, 1441, 1800));
    expect_layout(layouts[0], QRectF(0, 0, 600, 375));
    // The anchor (2159, 899) matches no border test, so the gap goes downward.
    expect_layout(layouts[1], QRectF(300, 40, 600, 375));
    EXPECT_EQ(infos.secondary_tracking_screen_indexes(), std::vector<int>{1});
}

// Random arrangements on a grid, side by side or stacked, some detached: the record's invariants hold.
TEST(ScreenSolverTest, RandomArrangementsKeepTheInvariants)
{
    LogCapture log;
    std::mt19937 random(20261218);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const int count = 1 + static_cast<int>(random() % 5);
        std::vector<QPoint> cells;
        std::vector<ScreenView> screens;
        for (int i = 0; i < count; ++i) {
            QPoint cell;
            do {
                cell = QPoint(static_cast<int>(random() % 5) - 2, static_cast<int>(random() % 3) - 1);
            } while (std::find(cells.begin(), cells.end(), cell) != cells.end());
            cells.push_back(cell);
            screens.push_back(at(QString("S%1").arg(i), cell.x() * 1920, cell.y() * 1080));
        }
        const int reference = static_cast<int>(random() % static_cast<unsigned>(count));
        const bool is_main = random() % 2 == 0;
        std::vector<QRectF> layouts;
        const ScreenInfos infos = ScreenManager::_compute_all_screens_infos(screens, reference, is_main, 5.0,
                                                                           CameraPosition::Bottom, "M", &layouts);
        const std::size_t n = screens.size();
        ASSERT_EQ(infos.tracking_screens().size(), n);
        ASSERT_EQ(infos.oc_utils_screens().size(), n);
        ASSERT_EQ(static_cast<std::size_t>(infos.tracking_screens_os_geometries().size()), n);
        ASSERT_EQ(static_cast<std::size_t>(infos.all_qt_screens().size()), n);
        ASSERT_EQ(static_cast<std::size_t>(infos.qt_screens_os_geometries().size()), n);
        EXPECT_EQ(infos.tracking_screens()[0].description().uid(), screens[static_cast<std::size_t>(reference)].uid.toStdString());
        EXPECT_EQ(infos.main_tracking_screen_idx(), is_main ? 0 : -1);
        for (int t = is_main ? 1 : 0; t < static_cast<int>(n); ++t) {
            const auto in = [t](const std::vector<int>& list) { return std::count(list.begin(), list.end(), t); };
            EXPECT_EQ(in(infos.secondary_tracking_screen_indexes()) + in(infos.unsupported_tracking_screen_indexes()),
                      1)
                << t;
        }
        EXPECT_EQ(infos.secondary_tracking_screen_indexes().size(), infos.secondary_qt_screen_indexes().size());
        EXPECT_EQ(infos.unsupported_tracking_screen_indexes().size(), infos.unsupported_qt_screen_indexes().size());
        EXPECT_NO_THROW(infos.get_secondary_tracking_screens());
        EXPECT_NO_THROW(infos.get_unsupported_tracking_screens());
        for (const OculithScreenConfig& screen : infos.tracking_screens()) {
            const auto& pose = screen.screen_config().transform_scs_to_wcs;
            for (const auto& row : pose.rotation.rows)
                for (double v : row)
                    ASSERT_TRUE(std::isfinite(v));
            ASSERT_TRUE(std::isfinite(pose.translation.x) && std::isfinite(pose.translation.y) &&
                        std::isfinite(pose.translation.z));
        }
    }
}

}   // namespace
