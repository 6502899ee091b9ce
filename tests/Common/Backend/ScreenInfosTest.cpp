#include "Common/Backend/backend_api_definitions.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

using corvane::oculith::ScreenConfig;
using EngineScreen = corvane::oculith_utils::Screen;

OculithScreenConfig tracking_screen(const std::string& uid, int width, int height)
{
    ScreenConfig config;
    config.resolution = {width, height};
    config.width_in_meters = width * 0.000254;
    config.height_in_meters = height * 0.000254;
    return OculithScreenConfig(OculithScreenDescription(uid, "Display " + uid), config);
}

EngineScreen engine_screen(int width, int height)
{
    return EngineScreen({width, height}, {width * 0.000254, height * 0.000254}, AffineTransform3D());
}

// Tracking screens "T0", "T1", "T2"; every index field and list as given.
ScreenInfos configuration(std::optional<int> main_tracking, std::optional<int> primary_tracking,
                          std::vector<int> secondary_tracking, std::vector<int> unsupported_tracking,
                          std::size_t tracking_count = 3)
{
    std::vector<OculithScreenConfig> screens;
    std::vector<EngineScreen> engine_screens;
    QList<QRect> geometries;
    for (std::size_t i = 0; i < tracking_count; ++i) {
        screens.push_back(tracking_screen("T" + std::to_string(i), 1920, 1080));
        engine_screens.push_back(engine_screen(1920, 1080));
        geometries.push_back(QRect(static_cast<int>(i) * 1920, 0, 1920, 1080));
    }
    return ScreenInfos(screens, engine_screens, {}, std::nullopt, main_tracking, main_tracking, primary_tracking, 0,
                       secondary_tracking, {}, unsupported_tracking, {}, AffineTransform3D(), {}, geometries, {});
}

TEST(ScreenInfosInvalidTest, HoldsNoScreenAndEveryIndexInvalid)
{
    const ScreenInfos invalid = ScreenInfos::get_invalid_configuration();
    EXPECT_FALSE(invalid.has_valid_main_tracking_screen());
    EXPECT_FALSE(invalid.has_valid_primary_tracking_screen());
    EXPECT_FALSE(invalid.get_main_tracking_screen().has_value());
    EXPECT_FALSE(invalid.get_primary_tracking_screen().has_value());
    EXPECT_EQ(invalid.get_main_qt_screen(), nullptr);
    EXPECT_EQ(invalid.get_primary_qt_screen(), nullptr);
    EXPECT_FALSE(invalid.get_main_screen_uid().has_value());
    EXPECT_TRUE(invalid.get_secondary_screen_tracking_indexes().empty());
    EXPECT_TRUE(invalid.get_secondary_tracking_screens().empty());
    EXPECT_TRUE(invalid.get_secondary_qt_screens().empty());
    EXPECT_TRUE(invalid.get_unsupported_screen_tracking_indexes().empty());
    EXPECT_TRUE(invalid.get_unsupported_tracking_screens().empty());
    EXPECT_TRUE(invalid.get_unsupported_qt_screens().empty());
    EXPECT_EQ(invalid.main_tracking_screen_idx(), ScreenInfos::INVALID_SCREEN_IDX);
    EXPECT_EQ(invalid.main_qt_screen_idx(), -1);
    EXPECT_EQ(invalid.primary_tracking_screen_idx(), -1);
    EXPECT_EQ(invalid.primary_qt_screen_idx(), -1);
    ASSERT_TRUE(invalid.transform_from_texture_camera_cs_to_wcs().has_value());
    EXPECT_EQ(*invalid.transform_from_texture_camera_cs_to_wcs(), AffineTransform3D());
    EXPECT_TRUE(invalid.tracking_screens().empty());
    EXPECT_TRUE(invalid.oc_utils_screens().empty());
    EXPECT_TRUE(invalid.all_qt_screens().empty());
    EXPECT_TRUE(invalid.all_qt_screens_physical_2d_layouts_mm().isEmpty());
    EXPECT_TRUE(invalid.tracking_screens_os_geometries().isEmpty());
    EXPECT_TRUE(invalid.qt_screens_os_geometries().isEmpty());
}

TEST(ScreenInfosInvalidTest, EveryCallBuildsFreshLists)
{
    const ScreenInfos first = ScreenInfos::get_invalid_configuration();
    const ScreenInfos second = ScreenInfos::get_invalid_configuration();
    EXPECT_EQ(first, second);
    EXPECT_NE(&first.get_secondary_screen_tracking_indexes(), &second.get_secondary_screen_tracking_indexes());
}

struct SingleQueryCase
{
    const char* name;
    std::optional<int> index;
    bool gives_screen;
};

class ScreenInfosSingleQueryTest : public ::testing::TestWithParam<SingleQueryCase>
{
};

TEST_P(ScreenInfosSingleQueryTest, ChecksTheRangeOfItsIndex)
{
    const ScreenInfos infos = configuration(GetParam().index, GetParam().index, {}, {});
    EXPECT_EQ(infos.get_main_tracking_screen().has_value(), GetParam().gives_screen);
    EXPECT_EQ(infos.get_primary_tracking_screen().has_value(), GetParam().gives_screen);
    if (GetParam().gives_screen) {
        EXPECT_EQ(infos.get_main_tracking_screen(),
                  infos.tracking_screens()[static_cast<std::size_t>(*GetParam().index)]);
    }
}

INSTANTIATE_TEST_SUITE_P(Indexes, ScreenInfosSingleQueryTest, ::testing::Values(
    SingleQueryCase{"None", std::nullopt, false},
    SingleQueryCase{"Invalid", -1, false},
    SingleQueryCase{"First", 0, true},
    SingleQueryCase{"Last", 2, true},
    SingleQueryCase{"Size", 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenInfosValidityTest, ComparesWithInvalidIndexOnly)
{
    const ScreenInfos empty_with_main = configuration(0, std::nullopt, {}, {}, 0);
    EXPECT_TRUE(empty_with_main.has_valid_main_tracking_screen());
    EXPECT_FALSE(empty_with_main.get_main_tracking_screen().has_value());
    EXPECT_FALSE(empty_with_main.has_valid_primary_tracking_screen());
    EXPECT_FALSE(empty_with_main.get_primary_tracking_screen().has_value());

    EXPECT_TRUE(configuration(7, 7, {}, {}).has_valid_primary_tracking_screen());
    EXPECT_FALSE(configuration(-1, -1, {}, {}).has_valid_main_tracking_screen());
}

TEST(ScreenInfosListQueryTest, KeepsOrderAndRepetitions)
{
    const ScreenInfos infos = configuration(0, 0, {2, 1, 2}, {1});
    const std::vector<OculithScreenConfig> secondary = infos.get_secondary_tracking_screens();
    ASSERT_EQ(secondary.size(), 3U);
    EXPECT_EQ(secondary[0].description().uid(), "T2");
    EXPECT_EQ(secondary[1].description().uid(), "T1");
    EXPECT_EQ(secondary[2].description().uid(), "T2");
    ASSERT_EQ(infos.get_unsupported_tracking_screens().size(), 1U);
    EXPECT_EQ(infos.get_unsupported_tracking_screens()[0].description().uid(), "T1");
}

TEST(ScreenInfosListQueryTest, EntryOutsideItsListThrows)
{
    EXPECT_THROW(configuration(0, 0, {1, 3}, {}).get_secondary_tracking_screens(), std::out_of_range);
    EXPECT_THROW(configuration(0, 0, {}, {-1}).get_unsupported_tracking_screens(), std::out_of_range);
    const ScreenInfos no_qt_screens = ScreenInfos({}, {}, {}, std::nullopt, -1, -1, -1, -1, {}, {0}, {}, {0},
                                                  AffineTransform3D(), {}, {}, {});
    EXPECT_THROW(no_qt_screens.get_secondary_qt_screens(), std::out_of_range);
    EXPECT_THROW(no_qt_screens.get_unsupported_qt_screens(), std::out_of_range);
}

TEST(ScreenInfosListQueryTest, SecondaryIndexesAreTheFieldItself)
{
    const ScreenInfos infos = configuration(0, 0, {1, 2}, {});
    EXPECT_EQ(&infos.get_secondary_screen_tracking_indexes(), &infos.secondary_tracking_screen_indexes());
    EXPECT_EQ(&infos.get_unsupported_screen_tracking_indexes(), &infos.unsupported_tracking_screen_indexes());
}

// Three offscreen displays A (primary), B, C from the test's screen file.
class ScreenInfosQtScreensTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (QScreen* screen : QGuiApplication::screens())
            _screens.push_back(screen);
        ASSERT_EQ(_screens.size(), 3) << "the test expects the three offscreen displays of its screen file";
        ASSERT_EQ(_screens[0]->name(), "A");
    }

    ScreenLayoutsMm layout() const
    {
        return {{_screens[0].data(), QRectF(0, 0, 487.68, 274.32)},
                {_screens[1].data(), QRectF(487.68, 0, 650.24, 365.76)},
                {_screens[2].data(), QRectF(-325.12, 0, 325.12, 260.096)}};
    }

    QList<QRect> geometries() const
    {
        return {_screens[0]->geometry(), _screens[1]->geometry(), _screens[2]->geometry()};
    }

    QList<QPointer<QScreen>> _screens;
};

TEST_F(ScreenInfosQtScreensTest, WithoutTheChosenMainScreen)
{
    // Main screen disconnected: tracking screen 0 is the primary display and the first secondary screen.
    const ScreenInfos infos({tracking_screen("A", 1920, 1080), tracking_screen("B", 2560, 1440),
                             tracking_screen("C", 1280, 1024)},
                            {engine_screen(1920, 1080), engine_screen(2560, 1440), engine_screen(1280, 1024)},
                            _screens, std::nullopt, -1, -1, 0, 0, {0, 1}, {0, 1}, {2}, {2}, AffineTransform3D(),
                            layout(), geometries(), geometries());

    EXPECT_FALSE(infos.has_valid_main_tracking_screen());
    EXPECT_TRUE(infos.has_valid_primary_tracking_screen());
    EXPECT_FALSE(infos.get_main_screen_uid().has_value());
    EXPECT_EQ(infos.get_main_qt_screen(), nullptr);
    EXPECT_EQ(infos.get_primary_qt_screen(), _screens[0]);
    EXPECT_EQ(infos.get_secondary_screen_tracking_indexes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(infos.get_secondary_tracking_screens().front().description().uid(), "A");
    EXPECT_EQ(infos.get_secondary_qt_screens(), (QList<QScreen*>{_screens[0], _screens[1]}));
    EXPECT_EQ(infos.get_unsupported_qt_screens(), (QList<QScreen*>{_screens[2]}));
    EXPECT_EQ(infos.get_primary_tracking_screen()->description().uid(), "A");

    const TrackingInfo result(infos.main_tracking_screen_idx().value_or(ScreenInfos::INVALID_SCREEN_IDX),
                              infos.get_secondary_screen_tracking_indexes(), TrackingEvent{42}, 0);
    EXPECT_EQ(result.main_screen_idx(), ScreenInfos::INVALID_SCREEN_IDX);
    EXPECT_EQ(result.secondary_screen_idxs(), infos.get_secondary_screen_tracking_indexes());
    EXPECT_EQ(result.tracking_event(), TrackingEvent{42});
    EXPECT_EQ(result.screen_being_looked_at_idx(), 0);
}

TEST_F(ScreenInfosQtScreensTest, WithTheChosenMainScreen)
{
    // B is the main screen: tracking order B, A, C; Qt order A, B, C.
    const ScreenInfos infos({tracking_screen("B", 2560, 1440), tracking_screen("A", 1920, 1080),
                             tracking_screen("C", 1280, 1024)},
                            {engine_screen(2560, 1440), engine_screen(1920, 1080), engine_screen(1280, 1024)},
                            _screens, std::string("B"), 0, 1, 1, 0, {1}, {0}, {2}, {2}, AffineTransform3D(),
                            layout(), {geometries()[1], geometries()[0], geometries()[2]}, geometries());

    EXPECT_TRUE(infos.has_valid_main_tracking_screen());
    EXPECT_EQ(infos.get_main_screen_uid(), "B");
    EXPECT_EQ(infos.get_main_tracking_screen()->description().uid(), "B");
    EXPECT_EQ(infos.get_main_qt_screen(), _screens[1]);
    EXPECT_EQ(infos.get_primary_qt_screen(), _screens[0]);
    EXPECT_EQ(infos.get_primary_tracking_screen()->description().uid(), "A");
    EXPECT_EQ(infos.get_secondary_qt_screens(), (QList<QScreen*>{_screens[0]}));
    EXPECT_EQ(infos.get_unsupported_qt_screens(), (QList<QScreen*>{_screens[2]}));
    EXPECT_EQ(infos.all_qt_screens_physical_2d_layouts_mm().value(_screens[2]), QRectF(-325.12, 0, 325.12, 260.096));
    std::vector<const QScreen*> layout_order;
    for (const auto& [screen, rect] : infos.all_qt_screens_physical_2d_layouts_mm())
        layout_order.push_back(screen);
    EXPECT_EQ(layout_order, (std::vector<const QScreen*>{_screens[0], _screens[1], _screens[2]}));

    // Tracking screen 0 is in no index list; every other one is in exactly one tracking list.
    for (const std::vector<int>* list : {&infos.secondary_tracking_screen_indexes(),
                                         &infos.unsupported_tracking_screen_indexes()})
        EXPECT_EQ(std::count(list->begin(), list->end(), 0), 0);
    for (int index = 1; index < 3; ++index) {
        const auto in = [index](const std::vector<int>& list) { return std::count(list.begin(), list.end(), index); };
        EXPECT_EQ(in(infos.secondary_tracking_screen_indexes()) + in(infos.unsupported_tracking_screen_indexes()), 1)
            << index;
    }

    const TrackingInfo result(*infos.main_tracking_screen_idx(), infos.get_secondary_screen_tracking_indexes(),
                              TrackingEvent{7}, 1);
    EXPECT_EQ(result.main_screen_idx(), 0);
    EXPECT_EQ(result.secondary_screen_idxs(), (std::vector<int>{1}));
}

TEST_F(ScreenInfosQtScreensTest, QtScreenQueriesCheckTheirRange)
{
    for (const std::optional<int>& index : {std::optional<int>(), std::optional<int>(-1), std::optional<int>(3)}) {
        const ScreenInfos infos({}, {}, _screens, std::nullopt, -1, index, -1, index, {}, {}, {}, {},
                                AffineTransform3D(), {}, {}, geometries());
        EXPECT_EQ(infos.get_main_qt_screen(), nullptr);
        EXPECT_EQ(infos.get_primary_qt_screen(), nullptr);
    }
    const ScreenInfos last({}, {}, _screens, std::nullopt, -1, 2, -1, 2, {}, {}, {}, {}, AffineTransform3D(), {}, {},
                           geometries());
    EXPECT_EQ(last.get_main_qt_screen(), _screens[2]);
}

}   // namespace
