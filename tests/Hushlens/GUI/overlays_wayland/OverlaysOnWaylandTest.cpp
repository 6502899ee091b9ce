// The overlays on Wayland (weston's, sway's, mutter's and kwin's headless back ends, where nothing can click): every
// surface of an overlay is given an empty input region before its first frame and keeps it at every frame, so it
// takes the pointer nowhere, while the windows a user works with beside them take it, whatever the compositor; a
// surface that goes, an overlay's or a window's, goes only once its last frame is shown. Read
// from the requests the client sends (WAYLAND_DEBUG=1), for each overlay as the gallery shows it and for the
// program's own starts.
#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/overlays_xvfb/ProgramHome.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/wayland/WaylandProtocolLog.h"
#include "tests/support/wayland/WaylandSession.h"

namespace {

namespace wl = orvel_test::wayland;

enum class Client
{
    Gallery,      // widget_gallery --page PAGE
    Cycle,        // overlay_cycle PAGE: one window shown three times, each on a new surface, then deleted
    FirstStart,   // the program, nothing stored
    Configured,   // the program, a camera and the screen stored, the gaze overlay on: tracking starts with its bubble
    Streaming,    // as Configured, with the gaze overlay hidden for streaming: meant for capture only
};

// A surface by its title and, where the title is not enough (Qt titles an untitled window with the program's
// name), the size of its first frame: the size the client chose, which a tiling compositor (sway) changes after.
struct SurfaceSpec
{
    std::string title;
    int width = 0;   // 0: any size
    int height = 0;

    bool matches(const wl::ShownSurface& surface) const
    {
        return surface.frames > 0 && surface.title == title
            && (width == 0 || (surface.first_width == width && surface.first_height == height));
    }
};

struct OverlayCase
{
    const char* name;
    Client client;
    const char* page;
    std::vector<SurfaceSpec> overlays;   // that must show
    std::vector<SurfaceSpec> windows;    // that must show and take the pointer; whatever else shows is an overlay
    std::vector<std::string> never_drawn = {};   // titles no surface may draw a frame of
};

void PrintTo(const OverlayCase& row, std::ostream* out)
{
    *out << row.name;
}

// Without Qt's Wayland platform a client of a Wayland session cannot start at all.
bool _qt_wayland_installed()
{
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so");
}

class OverlaysOnWaylandTest : public ::testing::TestWithParam<std::tuple<wl::Compositor, OverlayCase>>
{
protected:
    void SetUp() override
    {
        if (const std::string missing = wl::WaylandSession::missing(_compositor()); !missing.empty())
            GTEST_SKIP() << missing;
        if (!_qt_wayland_installed())
            GTEST_SKIP() << "Qt's Wayland platform is not installed (Debian package qt6-wayland)";
        ASSERT_EQ(_home.failure(), "");
        _session = std::make_unique<wl::WaylandSession>(_compositor());
        ASSERT_TRUE(_session->ready()) << _session->failure();
        if (_row().client == Client::Configured || _row().client == Client::Streaming) {
            const QString streaming = _row().client == Client::Streaming ? "true" : "false";
            ASSERT_EQ(_home.configureSignedIn({"GazePointerEnabled", "true", "StartTrackerAtAppLaunch", "true",
                                               "GazePointerForStreamingEnabled", streaming},
                                              QString::fromStdString(_session->output_name())),
                      "");
        }
    }

    static wl::Compositor _compositor() { return std::get<0>(GetParam()); }
    static const OverlayCase& _row() { return std::get<1>(GetParam()); }

    void TearDown() override
    {
        stop_program(_client);
        _session.reset();
    }

    void _start()
    {
        QProcessEnvironment environment = _home.environmentWith(_session->environment());
        environment.insert("WAYLAND_DEBUG", "1");
        _client.setProcessEnvironment(environment);
        _client.setStandardErrorFile(QString::fromStdString(_stderr.string()));
        _client.setStandardOutputFile(QProcess::nullDevice());
        if (_row().client == Client::Gallery)
            _client.start(ORVEL_WIDGET_GALLERY, {"--page", _row().page});
        else if (_row().client == Client::Cycle)
            _client.start(ORVEL_OVERLAY_CYCLE, {_row().page});
        else
            _client.start(ORVEL_PROGRAM, QStringList());
        ASSERT_TRUE(_client.waitForStarted(orvel_test::load_scaled_ms(10000)));
    }

    // What the client sent so far: on its standard error, and once the program's log takes that over, in the log.
    std::string _protocol() const
    {
        std::string text = orvel_test::ScratchFolder::read_file(_stderr);
        if (_row().client == Client::FirstStart || _row().client == Client::Configured
            || _row().client == Client::Streaming)
            text += "\n" + _home.log();
        return text;
    }

    enum class Kind
    {
        Unmatched,
        Window,
        Overlay,
    };

    // Which surface each window and overlay of the row is, each on a surface of its own: the specs with a size
    // first, since one without may match the same title at another size. Whether every spec found its surface.
    bool _assign(const std::vector<wl::ShownSurface>& surfaces, std::vector<Kind>& kinds) const
    {
        kinds.assign(surfaces.size(), Kind::Unmatched);
        bool all_found = true;
        for (const bool sized : {true, false}) {
            for (const Kind kind : {Kind::Window, Kind::Overlay}) {
                for (const SurfaceSpec& spec : kind == Kind::Window ? _row().windows : _row().overlays) {
                    if ((spec.width != 0) != sized)
                        continue;
                    bool found = false;
                    for (std::size_t i = 0; i < surfaces.size() && !found; ++i) {
                        if (kinds[i] == Kind::Unmatched && spec.matches(surfaces[i])) {
                            kinds[i] = kind;
                            found = true;
                        }
                    }
                    all_found = all_found && found;
                }
            }
        }
        return all_found;
    }

    // What the client said beside the protocol (its steps, Qt's warnings, libwayland's abort), and whether it ended.
    std::string _clientSaid() const
    {
        std::string said;
        std::istringstream lines(orvel_test::ScratchFolder::read_file(_stderr));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line.front() != '[')
                said += "  " + line + "\n";
        std::string how = "running";
        if (_client.state() != QProcess::Running)
            how = _client.exitStatus() == QProcess::CrashExit ? "ended: it crashed"
                                                              : "ended: exit status " + std::to_string(_client.exitCode());
        return "\nthe client (" + how + ") said:\n" + said;
    }

    bool _allShown(const std::vector<wl::ShownSurface>& surfaces) const
    {
        std::vector<Kind> kinds;
        return _assign(surfaces, kinds);
    }

    // The cycle client's last step: its window deleted, its last surface gone.
    void _waitUntilTheCycleIsOver()
    {
        const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(30));
        while (_clientSaid().find("overlay_cycle: gone") == std::string::npos
               && std::chrono::steady_clock::now() < deadline && _client.state() == QProcess::Running)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));   // polling the client's output
    }

    std::vector<wl::ShownSurface> _waitUntilAllShown()
    {
        const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(60));
        std::vector<wl::ShownSurface> surfaces = wl::shown_surfaces(_protocol());
        while (!_allShown(surfaces) && std::chrono::steady_clock::now() < deadline
               && _client.state() == QProcess::Running) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));   // polling the client's output
            surfaces = wl::shown_surfaces(_protocol());
        }
        return surfaces;
    }

    ProgramHome _home;
    orvel_test::ScratchFolder _scratch;
    const std::filesystem::path _stderr = _scratch / "stderr.txt";
    std::unique_ptr<wl::WaylandSession> _session;
    QProcess _client;
};

TEST_P(OverlaysOnWaylandTest, OverlaySurfacesTakeNoPointerAndWindowsDo)
{
    _start();
    std::vector<wl::ShownSurface> surfaces = _waitUntilAllShown();
    ASSERT_TRUE(_allShown(surfaces)) << wl::describe(surfaces) << _clientSaid() << "\n" << _home.log();
    if (_row().client == Client::Cycle) {
        _waitUntilTheCycleIsOver();
        surfaces = wl::shown_surfaces(_protocol());
        EXPECT_NE(_clientSaid().find("overlay_cycle: gone"), std::string::npos)
            << wl::describe(surfaces) << _clientSaid();
    }
    // Each hide came before the last surface showed: a client that aborted in one is gone by now.
    EXPECT_EQ(_client.state(), QProcess::Running) << _clientSaid();
    std::vector<Kind> kinds;
    _assign(surfaces, kinds);
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        const wl::ShownSurface& surface = surfaces[i];
        for (const std::string& title : _row().never_drawn)
            EXPECT_FALSE(surface.title == title && surface.frames > 0)
                << title << " is drawn on the screen\n" << wl::describe(surfaces);
        if (surface.frames == 0)
            continue;   // never drawn: takes nothing
        // Qt's Wayland platform can abort the program as a window goes with a frame on its way.
        EXPECT_EQ(surface.frames_on_their_way_at_unmap, 0)
            << surface.title << " was hidden with a frame on its way\n" << wl::describe(surfaces);
        if (kinds[i] == Kind::Window) {
            EXPECT_GT(surface.frames_taking_input, 0) << surface.title << "\n" << wl::describe(surfaces);
            continue;
        }
        // Whatever else shows is an overlay.
        EXPECT_GT(surface.empty_input_regions, 0) << surface.title << "\n" << wl::describe(surfaces);
        EXPECT_EQ(surface.frames_taking_input, 0) << surface.title << "\n" << wl::describe(surfaces);
    }
}

const std::string PROGRAM = "Orvel Eye Zevarez";

// The gaze bubble's overlay and the calibration overlay over the whole screen; the quick-access window, since there
// is no tray.
const OverlayCase PROGRAM_CONFIGURED{"ProgramConfiguredStart", Client::Configured, "",
                                     {{"Eye Tracking Overlay", 1920, 1080}, {PROGRAM, 1920, 1080}}, {{PROGRAM}}};

// The program asked to end (SIGTERM, as at a logout) while tracking draws the gaze bubble and the quick-access window
// at every pose: it ends with status 0 and no window goes with a frame on its way, where Qt's Wayland platform can
// abort it before its last saves.
class ProgramEndOnWaylandTest : public OverlaysOnWaylandTest
{
};

TEST_P(ProgramEndOnWaylandTest, EndsWithStatusZeroAndNoWindowGoesWithAFrameOnItsWay)
{
    _start();
    ASSERT_TRUE(_allShown(_waitUntilAllShown())) << _clientSaid() << "\n" << _home.log();
    _client.terminate();
    ASSERT_TRUE(_client.waitForFinished(orvel_test::load_scaled_ms(60000))) << _clientSaid();
    EXPECT_EQ(_client.exitStatus(), QProcess::NormalExit) << _clientSaid() << "\n" << _home.log();
    EXPECT_EQ(_client.exitCode(), 0) << _clientSaid() << "\n" << _home.log();
    const std::vector<wl::ShownSurface> surfaces = wl::shown_surfaces(_protocol());
    for (const wl::ShownSurface& surface : surfaces)
        EXPECT_EQ(surface.frames_on_their_way_at_unmap, 0)
            << surface.title << " went with a frame on its way\n" << wl::describe(surfaces);
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, OverlaysOnWaylandTest,
    ::testing::Combine(::testing::ValuesIn(wl::COMPOSITORS), ::testing::Values(
        // The gaze bubble's overlay on the screen; the one for streaming, which cannot lie off every screen here, is
        // not drawn.
        OverlayCase{"GazeAndStreaming", Client::Gallery, "overlays", {{"Gallery: overlays gaze"}},
                    {{"Gallery: overlays"}}, {"Gallery: overlays streaming"}},
        OverlayCase{"CalibrationTarget", Client::Gallery, "single-point-overlay", {{"Gallery: single-point-overlay"}},
                    {}},
        OverlayCase{"Toasts", Client::Gallery, "toasts",
                    {{"Gallery: toasts privacy-on"}, {"Gallery: toasts privacy-off"}, {"Gallery: toasts presence"}},
                    {{"Gallery: toasts"}}},
        // Hidden and shown again at once, then hidden and shown with other flags, then hidden and deleted.
        OverlayCase{"GazeOverlayShownAgain", Client::Cycle, "gaze",
                    {{"Cycle: gaze"}, {"Cycle: gaze"}, {"Cycle: gaze"}}, {}},
        OverlayCase{"InfoWindowShownAgain", Client::Cycle, "info",
                    {{"Cycle: info"}, {"Cycle: info"}, {"Cycle: info"}}, {}},
        // Windows a user works with, drawing at every frame as they do while tracking.
        OverlayCase{"PopupShownAgain", Client::Cycle, "popup", {},
                    {{"Cycle: popup"}, {"Cycle: popup"}, {"Cycle: popup"}}},
        // The same popup ended by Esc and closed by itself, as an answer closes a question popup: Qt destroys a
        // closed window's native window, surface and all.
        OverlayCase{"PopupEscapedAndShownAgain", Client::Cycle, "popup-escaped", {},
                    {{"Cycle: popup"}, {"Cycle: popup"}, {"Cycle: popup"}}},
        OverlayCase{"PopupClosedAndShownAgain", Client::Cycle, "popup-closed", {},
                    {{"Cycle: popup"}, {"Cycle: popup"}, {"Cycle: popup"}}},
        OverlayCase{"DialogShownAgain", Client::Cycle, "dialog", {},
                    {{"Cycle: dialog"}, {"Cycle: dialog"}, {"Cycle: dialog"}}},
        // The same dialog closed by its title bar's close button, and by a reject (Esc, a cancel): Qt destroys a
        // closed window's native window, surface and all.
        OverlayCase{"DialogClosedAndShownAgain", Client::Cycle, "dialog-closed", {},
                    {{"Cycle: dialog"}, {"Cycle: dialog"}, {"Cycle: dialog"}}},
        OverlayCase{"DialogRejectedAndShownAgain", Client::Cycle, "dialog-rejected", {},
                    {{"Cycle: dialog"}, {"Cycle: dialog"}, {"Cycle: dialog"}}},
        // The quick setup and the sign-in over it; no screen is chosen yet, so the calibration overlay waits for one
        // unmapped.
        OverlayCase{"ProgramFirstStart", Client::FirstStart, "", {},
                    {{PROGRAM + " - Quick Setup"}, {PROGRAM, 1200, 700}}},
        PROGRAM_CONFIGURED,
        // The gaze overlay hidden for streaming cannot lie off every screen here: it is not drawn at all, while the
        // calibration overlay still shows and takes no pointer.
        OverlayCase{"ProgramStreamingStart", Client::Streaming, "", {{PROGRAM, 1920, 1080}}, {{PROGRAM}},
                    {"Eye Tracking Overlay"}})),
    [](const auto& info) {
        return std::string(wl::compositor_name(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
    });

INSTANTIATE_TEST_SUITE_P(Ends, ProgramEndOnWaylandTest,
                         ::testing::Combine(::testing::ValuesIn(wl::COMPOSITORS), ::testing::Values(PROGRAM_CONFIGURED)),
                         [](const auto& info) { return std::string(wl::compositor_name(std::get<0>(info.param))); });

}   // namespace
