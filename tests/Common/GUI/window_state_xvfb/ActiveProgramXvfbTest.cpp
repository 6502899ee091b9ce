// Whether another program's window is the one the window manager names active: a window the program shows of its
// own accord a moment after the user has gone there does not take the focus from it.
#include <memory>
#include <ostream>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "Common/GUI/X11WindowState.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/x11/WindowManagerSession.h"
#include "tests/support/x11/XWindows.h"

namespace {

namespace x11 = orvel_test::x11;
using x11::Desktop;

const QString OTHER_PROGRAM_TITLE = "Event Tester";   // xev's window

enum class Active {
    Nothing,        // no window at all
    OwnWindow,      // a window of this process
    OtherProgram,   // xev's, activated as a taskbar does
};

struct ActiveCase {
    const char* name;
    Desktop desktop;
    Active active;
    bool another_program_is_active;
};

void PrintTo(const ActiveCase& row, std::ostream* out)
{
    *out << row.name;
}

class ActiveProgramXvfbTest : public ::testing::TestWithParam<ActiveCase>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        _session = std::make_unique<x11::WindowManagerSession>(GetParam().desktop);
        if (!_session->missing().empty())
            GTEST_SKIP() << "not installed: " << _session->missing();
        ASSERT_TRUE(_session->ready()) << _session->failure();
    }

    void TearDown() override
    {
        if (_other.state() != QProcess::NotRunning) {
            _other.kill();
            _other.waitForFinished(orvel_test::load_scaled_ms(5000));
        }
        _session.reset();
    }

    // The window the window manager (or, without one, the X server) gives the keyboard once asked.
    std::uint32_t _startOtherProgram()
    {
        _other.start(ORVEL_XEV, {"-geometry", "300x200+100+100", "-event", "keyboard"});
        if (!_other.waitForStarted(orvel_test::load_scaled_ms(10000)))
            return 0;
        std::uint32_t id = 0;
        (void)QTest::qWaitFor(
            [&] {
                for (const x11::TopLevelWindow& window : x11::client_windows())
                    if (window.viewable && window.name == OTHER_PROGRAM_TITLE)
                        id = window.id;
                return id != 0;
            },
            orvel_test::load_scaled_ms(10000));
        if (id != 0)
            QProcess::execute(ORVEL_XDOTOOL, {GetParam().desktop == Desktop::Bare ? "windowfocus" : "windowactivate",
                                              QString::number(id)});
        return id;
    }

    std::unique_ptr<x11::WindowManagerSession> _session;
    QProcess _other;
};

TEST_P(ActiveProgramXvfbTest, NamesAnotherProgramsActiveWindowOnly)
{
    const ActiveCase& row = GetParam();
    const bool managed = row.desktop != Desktop::Bare;
    QWidget own;
    own.setWindowTitle("Own window");
    own.resize(300, 200);
    switch (row.active) {
    case Active::Nothing:
        break;
    case Active::OwnWindow:
        own.show();
        own.activateWindow();
        if (managed) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return x11::active_window() == own.winId(); },
                                        orvel_test::load_scaled_ms(10000)));
        }
        break;
    case Active::OtherProgram: {
        // A window of its own beside it: the program runs, the user has gone elsewhere.
        own.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&own, orvel_test::load_scaled_ms(10000)));
        const std::uint32_t other = _startOtherProgram();
        ASSERT_NE(other, 0u) << "xev shows no window";
        if (managed) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return x11::active_window() == other; },
                                        orvel_test::load_scaled_ms(10000)));
        }
        break;
    }
    }
    EXPECT_EQ(x11_window_state::another_program_is_active(), row.another_program_is_active)
        << "active: " << x11::active_window();
}

// Without a window manager nothing is named active, whoever has the keyboard.
INSTANTIATE_TEST_SUITE_P(Cases, ActiveProgramXvfbTest,
    ::testing::Values(ActiveCase{"BareOtherProgram", Desktop::Bare, Active::OtherProgram, false},
                      ActiveCase{"OpenboxNothing", Desktop::OpenboxPicom, Active::Nothing, false},
                      ActiveCase{"OpenboxOwnWindow", Desktop::OpenboxPicom, Active::OwnWindow, false},
                      ActiveCase{"OpenboxOtherProgram", Desktop::OpenboxPicom, Active::OtherProgram, true},
                      ActiveCase{"I3OwnWindow", Desktop::I3, Active::OwnWindow, false},
                      ActiveCase{"I3OtherProgram", Desktop::I3, Active::OtherProgram, true},
                      ActiveCase{"IcewmOwnWindow", Desktop::Icewm, Active::OwnWindow, false},
                      ActiveCase{"IcewmOtherProgram", Desktop::Icewm, Active::OtherProgram, true},
                      ActiveCase{"Xfwm4OwnWindow", Desktop::Xfwm4, Active::OwnWindow, false},
                      ActiveCase{"Xfwm4OtherProgram", Desktop::Xfwm4, Active::OtherProgram, true},
                      ActiveCase{"KWinOwnWindow", Desktop::KWin, Active::OwnWindow, false},
                      ActiveCase{"KWinOtherProgram", Desktop::KWin, Active::OtherProgram, true},
                      ActiveCase{"LxqtPanelOwnWindow", Desktop::LxqtPanel, Active::OwnWindow, false},
                      ActiveCase{"LxqtPanelOtherProgram", Desktop::LxqtPanel, Active::OtherProgram, true},
                      ActiveCase{"LxpanelOwnWindow", Desktop::Lxpanel, Active::OwnWindow, false},
                      ActiveCase{"LxpanelOtherProgram", Desktop::Lxpanel, Active::OtherProgram, true},
                      ActiveCase{"I3PolybarOwnWindow", Desktop::I3Polybar, Active::OwnWindow, false},
                      ActiveCase{"I3PolybarOtherProgram", Desktop::I3Polybar, Active::OtherProgram, true},
                      ActiveCase{"JwmOwnWindow", Desktop::Jwm, Active::OwnWindow, false},
                      ActiveCase{"JwmOtherProgram", Desktop::Jwm, Active::OtherProgram, true},
                      ActiveCase{"AwesomeOwnWindow", Desktop::Awesome, Active::OwnWindow, false},
                      ActiveCase{"AwesomeOtherProgram", Desktop::Awesome, Active::OtherProgram, true},
                      ActiveCase{"OpenboxTint2OwnWindow", Desktop::OpenboxTint2, Active::OwnWindow, false},
                      ActiveCase{"OpenboxTint2OtherProgram", Desktop::OpenboxTint2, Active::OtherProgram, true},
                      ActiveCase{"MutterOwnWindow", Desktop::Mutter, Active::OwnWindow, false},
                      ActiveCase{"MutterOtherProgram", Desktop::Mutter, Active::OtherProgram, true},
                      ActiveCase{"MetacityOwnWindow", Desktop::Metacity, Active::OwnWindow, false},
                      ActiveCase{"MetacityOtherProgram", Desktop::Metacity, Active::OtherProgram, true},
                      ActiveCase{"MarcoOwnWindow", Desktop::Marco, Active::OwnWindow, false},
                      ActiveCase{"MarcoOtherProgram", Desktop::Marco, Active::OtherProgram, true},
                      ActiveCase{"MuffinOwnWindow", Desktop::Muffin, Active::OwnWindow, false},
                      ActiveCase{"MuffinOtherProgram", Desktop::Muffin, Active::OtherProgram, true}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
