#pragma once
#include <QGuiApplication>
#include <QScreen>

#include <corvane/graphics_effects/recording_graphics_effects.h>
#include <corvane/oculith_utils/gpu_enumeration.h>

#include "tests/Hushlens/GUI/MainWindow/MainWindowHardwareFixture.h"

// Runs under an offscreen layout of three screens: "Main" (0, 0, 1920 x 1080), "Second" (1920, 0, 1280 x 1024) and
// "Third" (-1600, 200, 1600 x 900).
namespace orvel_test {

// The processing devices the whole program sees: one GPU, then the CPU. Set before the first window reads them.
inline constexpr char APPLIERS_GPU_GUID[] = "GPU-APPLIERS-0";

class AppliersGpusEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        corvane::oculith_utils::stand_in::set_gpu_infos({ { APPLIERS_GPU_GUID, false, 0 } });
    }
};

inline ::testing::Environment* const APPLIERS_GPUS_ENVIRONMENT
    = ::testing::AddGlobalTestEnvironment(new AppliersGpusEnvironment);

// One screen of a configuration: the Qt screen at that position and the resolution tracking records for it.
struct AppliersScreen {
    int qt_index;
    int width;
    int height;
};

// A configuration whose first screen is the main one, the others secondary, in the given order; no main screen
// when `main_valid` is false.
inline ScreenInfosPtr appliers_screen_infos(const std::vector<AppliersScreen>& screens, bool main_valid = true)
{
    std::vector<OculithScreenConfig> tracking;
    QList<QPointer<QScreen>> qt_screens;
    std::vector<int> secondary;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        corvane::oculith::ScreenConfig config;
        config.resolution.width = screens[i].width;
        config.resolution.height = screens[i].height;
        tracking.emplace_back(OculithScreenDescription("uid-" + std::to_string(i), "Screen " + std::to_string(i)), config);
        qt_screens.append(QGuiApplication::screens().at(screens[i].qt_index));
        if (i > 0)
            secondary.push_back(static_cast<int>(i));
    }
    const std::optional<int> main = main_valid ? std::optional<int>(0) : std::optional<int>(ScreenInfos::INVALID_SCREEN_IDX);
    return std::make_shared<const ScreenInfos>(tracking, std::vector<corvane::oculith_utils::Screen> {}, qt_screens,
        std::string("uid-0"), main, main, main, main, secondary, secondary, std::vector<int> {}, std::vector<int> {},
        AffineTransform3D {}, ScreenLayoutsMm {}, QList<QRect> {}, QList<QRect> {});
}

// The main window over recording backend components, with or without the recording graphics effects.
class AppliersTest : public HardwareMainWindowTest
{
protected:
    void make_appliers_window(bool with_effects = true, ConfigIni config_ini = {})
    {
        if (with_effects) {
            corvane::graphics_effects::install_graphics_effects_module_for_testing(effects.module());
            _reset_graphics_effects_decision_for_testing();
        }
        configure_camera_and_screen();
        make_hardware_window(config_ini);
        set_screens({ { 0, 1920, 1080 } });
        window->_updateSelectedCameraAndScreenInBackendManager();   // the new backend gets the stored choice
        process_posted();
        effects.clear();
        fakes->log.clear();
        log_start = log.text().size();
    }

    // What the backend manager reports as the current configuration from now on.
    void set_screens(const std::vector<AppliersScreen>& screens, bool main_valid = true)
    {
        fakes->screen_manager->screen_infos = appliers_screen_infos(screens, main_valid);
    }
    ScreenInfos current_screens() const { return *fakes->screen_manager->screen_infos; }

    // The tracker for features, without the re-application a tray switch brings.
    void set_tracker_active(bool active)
    {
        ASSERT_TRUE(window->_backend_manager->set_tracker_active_for_features_usage(active) || !active);
        ASSERT_EQ(window->_backend_manager->is_tracker_active_for_features_usage(), active);
    }

    void store_value(const char* property, orvel_json::Value value) { store().setProperty(property, std::move(value)); }

    // The debug and information lines logged since the mark, each without its time prefix.
    std::vector<std::string> lines_since_mark(const std::string& containing = std::string()) const
    {
        std::vector<std::string> out;
        const std::string text = log.text().substr(log_start);
        std::size_t begin = 0;
        while (begin < text.size()) {
            std::size_t end = text.find('\n', begin);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(begin, end - begin);
            if (line.rfind("(", 0) == 0 && line.find(") ") != std::string::npos)
                line = line.substr(line.find(") ") + 2);
            if (containing.empty() || line.find(containing) != std::string::npos)
                out.push_back(line);
            begin = end + 1;
        }
        return out;
    }
    // "<Class>.<call>" of every recorded line, without the instance numbers.
    std::vector<std::string> plain_sequence() const
    {
        std::vector<std::string> out;
        for (std::string line : effects.sequence()) {
            const std::size_t hash = line.find('#');
            out.push_back(line.erase(hash, line.find('.') - hash));
        }
        return out;
    }
    void mark()
    {
        log_start = log.text().size();
        effects.clear();
        fakes->log.clear();
    }

    corvane::graphics_effects::RecordingGraphicsEffects effects;
    std::size_t log_start = 0;
};

}   // namespace orvel_test
