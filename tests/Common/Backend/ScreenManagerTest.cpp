// The screen manager on Qt's offscreen screens, changed at run time through the plugin's configuration hook.
#include "Common/Backend/screen_manager.h"

#include <cmath>
#include <numbers>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "Common/Utils/OS/display_utils.h"
#include "LogCapture.h"
#include "OffscreenScreenFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

using corvane::oculith_utils::get_rotation_matrix_in_x;

QJsonObject screen_entry(const char* name, int x, int y, int width, int height)
{
    return QJsonObject{{"name", name},       {"x", x},           {"y", y}, {"width", width}, {"height", height},
                       {"logicalDpi", 96}, {"logicalBaseDpi", 96}, {"dpr", 1}};
}

// The three screens of the test's screen file: A (primary), B to its right, C to its left.
QJsonArray three_screens()
{
    return QJsonArray{screen_entry("A", 0, 0, 1920, 1080), screen_entry("B", 1920, 0, 2560, 1440),
                      screen_entry("C", -1280, 0, 1280, 1024)};
}

void set_screens(const QJsonArray& screens)
{
    orvel_test::set_offscreen_screens(screens);
}

QScreen* screen_named(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

struct Report
{
    ScreenManager::ScreensInfosPtr infos;
    ScreenManagerEventReason reason;
    bool main_screen_has_changed;
};

class ScreenManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        set_drm_sysfs_root_for_testing(_no_drm.path());
        ASSERT_EQ(QGuiApplication::screens().size(), 3);
    }

    // The screens are the process's: the next case in the same program starts from the screen file's three, in
    // their order (a screen that comes back is put last, so the layout passes through A alone).
    void TearDown() override
    {
        set_screens(QJsonArray{three_screens().at(0)});
        set_screens(three_screens());
        ScreenManager::set_device_id_lookup_for_testing(nullptr);
        reset_drm_sysfs_root_for_testing();
    }

    ScreenManager::ScreensChangedCallback recorder()
    {
        return [this](const ScreenManager::ScreensInfosPtr& infos, ScreenManagerEventReason reason, bool is_main) {
            _reports.push_back(Report{infos, reason, is_main});
        };
    }

    orvel_test::ScratchFolder _no_drm;
    LogCapture _log;
    std::vector<Report> _reports;
};

TEST_F(ScreenManagerTest, ConstructionLogsEveryScreenAndReportsNothing)
{
    ScreenManager manager(nullptr, recorder());
    EXPECT_EQ(_log.count_containing("ScreenManager.__init__: initial discovery"), 3U);
    EXPECT_EQ(_log.lines().at(0), "DEBUG ScreenManager.__init__: initial discovery  - name: A  - UID: A  - geometry: "
                                  "QRect(0, 0, 1920, 1080)  - dotsPerInch: 100.0");
    EXPECT_TRUE(_reports.empty());
}

TEST_F(ScreenManagerTest, AddedScreenIsReportedAndFollowed)
{
    ScreenManager manager(nullptr, recorder());
    QJsonArray four = three_screens();
    four.append(screen_entry("D", 0, 1080, 1920, 1080));
    set_screens(four);

    ASSERT_EQ(_reports.size(), 1U);
    EXPECT_EQ(_reports[0].reason, ScreenManagerEventReason::ScreenConnection);
    EXPECT_FALSE(_reports[0].main_screen_has_changed);
    EXPECT_EQ(_reports[0].infos->tracking_screens().size(), 4U);

    four[3] = screen_entry("D", 0, 1080, 1280, 1024);
    set_screens(four);
    ASSERT_EQ(_reports.size(), 2U);
    EXPECT_EQ(_reports[1].reason, ScreenManagerEventReason::ScreenGeometryChanged);
    EXPECT_EQ(_reports[1].infos->qt_screens_os_geometries().at(3), QRect(0, 1080, 1280, 1024));
}

TEST_F(ScreenManagerTest, RemovingTheMainScreenIsReportedAsMain)
{
    ScreenManager manager(nullptr, recorder());
    ASSERT_TRUE(manager.set_screen_and_camera_pose_parameters("B", 0.0, CameraPosition::Top));
    set_screens(QJsonArray{screen_entry("A", 0, 0, 1920, 1080), screen_entry("C", -1280, 0, 1280, 1024)});

    ASSERT_EQ(_reports.size(), 1U);
    EXPECT_EQ(_reports[0].reason, ScreenManagerEventReason::ScreenDisconnection);
    EXPECT_TRUE(_reports[0].main_screen_has_changed);
    EXPECT_FALSE(_reports[0].infos->has_valid_main_tracking_screen());
}

TEST_F(ScreenManagerTest, EveryGeometryNotificationIsReported)
{
    ScreenManager manager(nullptr, recorder());
    QScreen* c = screen_named("C");
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(QMetaObject::invokeMethod(&manager, "_onScreenGeometryChanged", Q_ARG(QRect, c->geometry()),
                                              Q_ARG(QScreen*, c)));
    ASSERT_EQ(_reports.size(), 2U);
    EXPECT_EQ(_reports[0].reason, ScreenManagerEventReason::ScreenGeometryChanged);
    EXPECT_EQ(*_reports[0].infos, *_reports[1].infos);
    EXPECT_EQ(_log.count_containing("ScreenManager._onScreenStatusChanged: callback completed"), 2U);
    EXPECT_EQ(_log.count_containing("ScreenManager._onScreenStatusChanged:  - name: C  - UID: C  - event: 2  - "
                                    "is_main: False  - geometry: QRect(-1280, 0, 1280, 1024)"),
              2U);
}

struct TiltCase
{
    const char* name;
    double given;
    double stored;
};

class ScreenManagerTiltTest : public ScreenManagerTest, public ::testing::WithParamInterface<TiltCase>
{
};

TEST_P(ScreenManagerTiltTest, TiltOutsideTheRangeBecomesZero)
{
    ScreenManager manager(nullptr, recorder());
    manager.set_screen_and_camera_pose_parameters("A", GetParam().given, CameraPosition::Top);
    const auto infos = manager.get_current_screens_configuration();
    const auto expected = get_rotation_matrix_in_x(GetParam().stored * std::numbers::pi / 180.0);
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            EXPECT_NEAR(infos->transform_from_texture_camera_cs_to_wcs()->rotation.rows[r][col],
                        expected.rows[r][col], 1e-12);
    EXPECT_TRUE(_reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Tilts, ScreenManagerTiltTest, ::testing::Values(
    TiltCase{"UpperLimit", 35.0, 35.0},
    TiltCase{"LowerLimit", -35.0, -35.0},
    TiltCase{"Inside", 12.5, 12.5},
    TiltCase{"JustAbove", 35.5, 0.0},
    TiltCase{"Below", -40.0, 0.0},
    TiltCase{"NotANumber", std::nan(""), 0.0},
    TiltCase{"Infinite", HUGE_VAL, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenManagerTest, NonFiniteTiltIsWarnedAbout)
{
    ScreenManager manager(nullptr, recorder());
    manager.set_screen_and_camera_pose_parameters("A", std::nan(""), CameraPosition::Top);
    EXPECT_EQ(_log.count_containing("WARNING ScreenManager.set_screen_and_camera_pose_parameters: camera tilt is not a "
                                    "finite number, using 0"),
              1U);
    manager.set_screen_and_camera_pose_parameters("A", 40.0, CameraPosition::Top);
    EXPECT_EQ(_log.count_containing("WARNING"), 1U);
}

TEST_F(ScreenManagerTest, SetterTellsWhetherTheMainScreenIsConnected)
{
    ScreenManager manager(nullptr, recorder());
    EXPECT_TRUE(manager.set_screen_and_camera_pose_parameters("B", 10.0, CameraPosition::Bottom));
    _log.clear();
    const auto infos = manager.get_current_screens_configuration();
    EXPECT_EQ(_log.count_containing("DEBUG ScreenManager.get_current_screens_configuration: using main screen"), 1U);
    EXPECT_EQ(infos->main_qt_screen_idx(), 1);
    EXPECT_EQ(infos->get_main_screen_uid(), "B");
    EXPECT_EQ(infos->get_main_qt_screen(), screen_named("B"));

    EXPECT_FALSE(manager.set_screen_and_camera_pose_parameters("GONE", 0.0, CameraPosition::Top));
    _log.clear();
    const auto fallback = manager.get_current_screens_configuration();
    EXPECT_EQ(
        _log.count_containing("DEBUG ScreenManager.get_current_screens_configuration: falling back to primary screen"),
        1U);
    EXPECT_EQ(fallback->main_tracking_screen_idx(), -1);
    EXPECT_EQ(fallback->get_secondary_screen_tracking_indexes().front(), 0);
    EXPECT_TRUE(_reports.empty());
}

TEST_F(ScreenManagerTest, OsGeometriesFollowTheQtScreens)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    EXPECT_EQ(get_screens_os_geometry({screens[2], screens[0]}),
              (QList<QRect>{QRect(-1280, 0, 1280, 1024), QRect(0, 0, 1920, 1080)}));
    EXPECT_TRUE(get_screens_os_geometry({}).isEmpty());
    EXPECT_EQ(get_monitor_device_id_from_screen(screens[1]), "B");
    const QList<Monitor> monitors = get_monitors();
    ASSERT_EQ(monitors.size(), 3);
    EXPECT_EQ(monitors[0], (Monitor{0, 0, 1920, 1080, "A", "A", true}));
    EXPECT_FALSE(monitors[1].is_primary);
}

// DP-1 (0,0 1920x1080) and DP-2 (1920,0 2560x1440) with one EDID under both connectors, read from `drm`.
void set_twin_screens(const orvel_test::ScratchFolder& drm)
{
    drm.write_file("card0-DP-1/edid", std::string(128, '\x5a'));
    drm.write_file("card0-DP-2/edid", std::string(128, '\x5a'));
    set_drm_sysfs_root_for_testing(drm.path());
    set_screens(QJsonArray{screen_entry("DP-1", 0, 0, 1920, 1080), screen_entry("DP-2", 1920, 0, 2560, 1440)});
}

TEST_F(ScreenManagerTest, TwoScreensWithOneEdidAreToldApart)
{
    // Two monitors of one model without serials: the same EDID under both connectors.
    orvel_test::ScratchFolder drm;
    set_twin_screens(drm);
    QScreen* dp1 = screen_named("DP-1");
    QScreen* dp2 = screen_named("DP-2");
    ASSERT_NE(dp1, nullptr);
    ASSERT_NE(dp2, nullptr);
    const QString dp2_uid = ScreenManager::get_screen_uid(dp2);
    EXPECT_NE(ScreenManager::get_screen_uid(dp1), dp2_uid);

    EXPECT_EQ(get_screens_os_geometry({dp2, dp1}), (QList<QRect>{QRect(1920, 0, 2560, 1440), QRect(0, 0, 1920, 1080)}));
    ScreenManager manager(nullptr, recorder());
    ASSERT_TRUE(manager.set_screen_and_camera_pose_parameters(dp2_uid.toStdString(), 0.0, CameraPosition::Top));
    const auto infos = manager.get_current_screens_configuration();
    EXPECT_EQ(infos->get_main_qt_screen(), dp2);
    EXPECT_EQ(infos->get_main_screen_uid(), dp2_uid.toStdString());
    EXPECT_EQ(infos->qt_screens_os_geometries(),
              (QList<QRect>{QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)}));
}

TEST_F(ScreenManagerTest, RemovingTheMainOfTwoScreensWithOneEdidIsReportedAsMain)
{
    // Turned off, not unplugged: the connector still holds the EDID while Qt removes the screen.
    orvel_test::ScratchFolder drm;
    set_twin_screens(drm);
    ASSERT_NE(screen_named("DP-2"), nullptr);
    ScreenManager manager(nullptr, recorder());
    ASSERT_TRUE(manager.set_screen_and_camera_pose_parameters(
        ScreenManager::get_screen_uid(screen_named("DP-2")).toStdString(), 0.0, CameraPosition::Top));

    set_screens(QJsonArray{screen_entry("DP-1", 0, 0, 1920, 1080)});
    ASSERT_EQ(_reports.size(), 1U);
    EXPECT_EQ(_reports[0].reason, ScreenManagerEventReason::ScreenDisconnection);
    EXPECT_TRUE(_reports[0].main_screen_has_changed);
    EXPECT_FALSE(_reports[0].infos->has_valid_main_tracking_screen());
}

TEST_F(ScreenManagerTest, FailingDeviceIdFallsBackToTheQtName)
{
    ScreenManager::set_device_id_lookup_for_testing(
        [](const QScreen*) -> QString { throw std::runtime_error("no EDID access"); });
    EXPECT_EQ(ScreenManager::get_screen_uid(screen_named("A")), "A");
    const std::vector<std::string> lines = _log.lines();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0],
              "WARNING Could not retrieve DeviceID for screen - no EDID access -  A . Perhaps display drivers need an "
              "update.");
}

TEST_F(ScreenManagerTest, ThrowingCallbackIsLoggedAndTheNextEventReported)
{
    int calls = 0;
    ScreenManager manager(nullptr, [&](const ScreenManager::ScreensInfosPtr&, ScreenManagerEventReason, bool) {
        if (++calls == 1)
            throw std::runtime_error("handler broke");
    });
    QScreen* a = screen_named("A");
    QMetaObject::invokeMethod(&manager, "_onScreenGeometryChanged", Q_ARG(QRect, a->geometry()), Q_ARG(QScreen*, a));
    EXPECT_EQ(_log.count_containing("ERROR ScreenManager._onScreenStatusChanged: callback failed: handler broke"), 1U);
    EXPECT_EQ(_log.count_containing("callback completed"), 0U);
    QMetaObject::invokeMethod(&manager, "_onScreenGeometryChanged", Q_ARG(QRect, a->geometry()), Q_ARG(QScreen*, a));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(_log.count_containing("callback completed"), 1U);
}

TEST_F(ScreenManagerTest, FailedComputationReportsTheInvalidConfiguration)
{
    ScreenManager manager(nullptr, recorder());
    ASSERT_TRUE(manager.set_screen_and_camera_pose_parameters("A", 0.0, CameraPosition::Top));
    // A display that reports no size while it goes away: its layout cannot be computed.
    QJsonArray screens = three_screens();
    screens[2] = screen_entry("C", -1280, 0, 0, 0);
    set_screens(screens);

    ASSERT_FALSE(_reports.empty());
    const Report& report = _reports.back();
    EXPECT_EQ(report.reason, ScreenManagerEventReason::ScreenGeometryChanged);
    EXPECT_EQ(*report.infos, ScreenInfos::get_invalid_configuration());
    EXPECT_GE(_log.count_containing("ERROR ScreenManager._onScreenStatusChanged: failed to compute the screen "
                                    "configuration:"),
              1U);

    set_screens(three_screens());
    EXPECT_TRUE(_reports.back().infos->has_valid_main_tracking_screen());
}

}   // namespace
