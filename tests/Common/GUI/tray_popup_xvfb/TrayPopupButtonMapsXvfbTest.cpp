// A tray popup on a bare X server hides at a press elsewhere as the user's maps make the button: a button the mouse's
// own map or the server's pointer map turns off closes nothing, nor does a button either makes a wheel step, and a
// wheel step either makes a click closes it. The maps change while the popup is hidden or while it is open.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "Common/GUI/TrayWidget.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/x11/ButtonMaps.h"

namespace {

namespace x11 = orvel_test::x11;

using Map = std::array<std::uint8_t, 5>;
constexpr Map AS_IS { 1, 2, 3, 4, 5 };
// Moved by no map here; a press of it elsewhere always hides the popup.
constexpr int MARKER_BUTTON = 8;
const QPoint ELSEWHERE(60, 60);

enum class Change {
    WhileHidden,
    WhileOpen,
};

std::string _changeName(Change change)
{
    return change == Change::WhileHidden ? "WhileHidden" : "WhileOpen";
}

void PrintTo(Change change, std::ostream* out)
{
    *out << _changeName(change);
}

bool _xdotool(const std::vector<std::string>& arguments)
{
    return orvel_test::run_child(ORVEL_XDOTOOL, arguments).exit_code == 0;
}

std::string _display()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr ? display : "";
}

std::string _mapText(const Map& map)
{
    std::string text;
    for (std::uint8_t entry : map)
        text += (text.empty() ? "" : " ") + std::to_string(entry);
    return text;
}

class TrayPopupButtonMapsXvfbTest : public ::testing::TestWithParam<Change>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(_xdotool({ "mousemove", std::to_string(ELSEWHERE.x()), std::to_string(ELSEWHERE.y()) }));
        ASSERT_TRUE(QTest::qWaitFor([] { return QCursor::pos() == ELSEWHERE; }, orvel_test::load_scaled_ms(5000)));
        _popup.setFixedSize(320, 240);
        _popup.setBoundPositionToTaskbar(true);
        _popup.setSignalFocusOut(true);
    }

    void _open()
    {
        // The last row's hide is in the X server's hands until the window is unmapped, and Qt takes the focus from
        // it a little later still: a show before both would meet that hide's late focus change, which hides it.
        const auto unmapped = [this] {
            QWindow* window = _popup.windowHandle();
            return window == nullptr || (!window->isExposed() && QGuiApplication::focusWindow() != window);
        };
        ASSERT_TRUE(QTest::qWaitFor(unmapped, orvel_test::load_scaled_ms(10000)));
        _popup.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&_popup, orvel_test::load_scaled_ms(10000)));
        ASSERT_FALSE(_popup.frameGeometry().contains(ELSEWHERE)) << "the popup lies under the pointer";
    }

    TrayWidget _popup { nullptr };
};

TEST_P(TrayPopupButtonMapsXvfbTest, APressElsewhereHidesThePopupAsTheMapsMakeTheButton)
{
    struct Case {
        int button;   // the mouse's own number, as xdotool presses it
        Map mouse_map;
        Map server_map;
        bool hides;
    };
    const std::vector<Case> cases {
        { 1, AS_IS, AS_IS, true },
        { 3, AS_IS, AS_IS, true },
        { 4, AS_IS, AS_IS, false },
        { 1, { 0, 2, 3, 4, 5 }, AS_IS, false },
        { 1, AS_IS, { 0, 2, 3, 4, 5 }, false },
        { 3, { 3, 2, 1, 4, 5 }, { 0, 2, 3, 4, 5 }, false },
        { 1, { 3, 2, 1, 4, 5 }, { 0, 2, 3, 4, 5 }, true },
        { 4, { 4, 2, 3, 1, 5 }, AS_IS, true },
        { 1, { 4, 2, 3, 1, 5 }, AS_IS, false },
        { 5, AS_IS, { 5, 2, 3, 4, 1 }, true },
        { 1, AS_IS, { 5, 2, 3, 4, 1 }, false },
        { 4, { 4, 2, 3, 1, 5 }, { 4, 2, 3, 1, 5 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button) + ", mouse map " + _mapText(c.mouse_map) + ", server map "
            + _mapText(c.server_map));
        if (GetParam() == Change::WhileOpen) {
            ASSERT_NO_FATAL_FAILURE(_open());
        }
        ASSERT_TRUE(x11::set_first_device_buttons(_display(), c.mouse_map));
        ASSERT_TRUE(x11::set_first_pointer_buttons(_display(), c.server_map));
        if (GetParam() == Change::WhileHidden) {
            ASSERT_NO_FATAL_FAILURE(_open());
        }
        ASSERT_TRUE(_xdotool({ "click", std::to_string(c.button) }));
        if (c.hides) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !_popup.isVisible(); }, orvel_test::load_scaled_ms(10000)))
                << "the popup stays open";
        } else {
            // The raw press comes with the click: by now the popup has read it.
            QTest::qWait(orvel_test::load_scaled_ms(500));
            EXPECT_TRUE(_popup.isVisible()) << "the popup hid";
        }
        if (_popup.isVisible()) {
            ASSERT_TRUE(_xdotool({ "click", std::to_string(MARKER_BUTTON) }));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !_popup.isVisible(); }, orvel_test::load_scaled_ms(10000)))
                << "the popup no longer hides at a press elsewhere";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, TrayPopupButtonMapsXvfbTest, ::testing::Values(Change::WhileHidden, Change::WhileOpen),
    [](const auto& info) { return _changeName(info.param); });

}   // namespace
