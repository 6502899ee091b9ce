// Where Qt's ibus input context would connect: whether it is loaded, the file naming the daemon's bus, and the
// address that file gives where the daemon is there.
#include "Common/Utils/OS/input_method_bus.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

struct RequestCase {
    const char* name;
    const char* qt_im_module;   // nullptr: unset
    bool ibus;
};

class InputMethodRequestTest : public ::testing::TestWithParam<RequestCase>
{
};

TEST_P(InputMethodRequestTest, OnlyTheIbusModuleByNameLoadsIt)
{
    EXPECT_EQ(input_method_bus::requested(GetParam().qt_im_module), GetParam().ibus);
}

INSTANTIATE_TEST_SUITE_P(Cases, InputMethodRequestTest, ::testing::Values(
    RequestCase{"Unset", nullptr, false},
    RequestCase{"Empty", "", false},
    RequestCase{"Ibus", "ibus", true},
    RequestCase{"AnyCase", "IBus", true},
    RequestCase{"WithParameters", "ibus:sync", true},
    RequestCase{"Compose", "compose", false},
    RequestCase{"Fcitx", "fcitx", false},
    RequestCase{"ANameThatStartsLikeIt", "ibusx", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct FileCase {
    const char* name;
    const char* address_file;      // nullptr: unset, as the displays
    const char* wayland_display;
    const char* x_display;
    std::string path;
};

class InputMethodBusFileTest : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(InputMethodBusFileTest, IsNamedFromTheMachineHostAndDisplay)
{
    const FileCase& c = GetParam();
    EXPECT_EQ(input_method_bus::address_file(c.address_file, c.wayland_display, c.x_display, "/home/u/.config",
                                             "0123abcd"),
              c.path);
}

INSTANTIATE_TEST_SUITE_P(Cases, InputMethodBusFileTest, ::testing::Values(
    FileCase{"TheLocalDisplay", nullptr, nullptr, ":87", "/home/u/.config/ibus/bus/0123abcd-unix-87"},
    FileCase{"TheScreenIsLeftOut", nullptr, nullptr, ":1.0", "/home/u/.config/ibus/bus/0123abcd-unix-1"},
    FileCase{"ARemoteHost", nullptr, nullptr, "work:10.0", "/home/u/.config/ibus/bus/0123abcd-work-10"},
    FileCase{"NoDisplay", nullptr, nullptr, nullptr, "/home/u/.config/ibus/bus/0123abcd-unix-"},
    FileCase{"WaylandFirst", nullptr, "wayland-0", ":0", "/home/u/.config/ibus/bus/0123abcd-unix-wayland-0"},
    FileCase{"AnEmptyWaylandDisplayStillCounts", nullptr, "", ":0", "/home/u/.config/ibus/bus/0123abcd-unix-"},
    FileCase{"TheGivenFileWins", "/run/ibus-address", "wayland-0", ":0", "/run/ibus-address"},
    FileCase{"AnEmptyGivenFileWinsToo", "", nullptr, ":0", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct AddressCase {
    const char* name;
    std::string text;
    std::optional<std::string> address;
};

class InputMethodBusAddressTest : public ::testing::TestWithParam<AddressCase>
{
};

constexpr int RUNNING_PID = 4242;

TEST_P(InputMethodBusAddressTest, IsTheFilesWhereItsDaemonRuns)
{
    const auto runs = [](int pid) { return pid == RUNNING_PID || pid == 0; };   // kill(0, 0): this process's group
    EXPECT_EQ(input_method_bus::address_named(GetParam().text, runs), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(Cases, InputMethodBusAddressTest, ::testing::Values(
    AddressCase{"AsTheDaemonWritesIt",
                "# This file is created by ibus-daemon, please do not modify it.\n"
                "IBUS_ADDRESS=unix:abstract=/home/u/.cache/ibus/dbus-1Kdrp7ha,guid=8b2e\n"
                "IBUS_DAEMON_PID=4242\n",
                "unix:abstract=/home/u/.cache/ibus/dbus-1Kdrp7ha,guid=8b2e"},
    AddressCase{"SpacesAndCarriageReturnsAround", "  IBUS_ADDRESS=unix:path=/a \r\nIBUS_DAEMON_PID= 4242\r\n",
                "unix:path=/a"},
    AddressCase{"TheLastLineOfEachCounts",
                "IBUS_ADDRESS=unix:path=/old\nIBUS_DAEMON_PID=1\nIBUS_ADDRESS=unix:path=/new\nIBUS_DAEMON_PID=4242",
                "unix:path=/new"},
    AddressCase{"ACommentedLineIsNone", "IBUS_ADDRESS=unix:path=/a\n#IBUS_DAEMON_PID=4242\n", std::nullopt},
    AddressCase{"AGoneDaemon", "IBUS_ADDRESS=unix:path=/a\nIBUS_DAEMON_PID=4243\n", std::nullopt},
    AddressCase{"ANegativePid", "IBUS_ADDRESS=unix:path=/a\nIBUS_DAEMON_PID=-1\n", std::nullopt},
    AddressCase{"APidThatIsNoNumberIsZero", "IBUS_ADDRESS=unix:path=/a\nIBUS_DAEMON_PID=42x\n", "unix:path=/a"},
    AddressCase{"AnEmptyAddress", "IBUS_ADDRESS=\nIBUS_DAEMON_PID=4242\n", std::nullopt},
    AddressCase{"NoAddress", "IBUS_DAEMON_PID=4242\n", std::nullopt},
    AddressCase{"AnEmptyFile", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
