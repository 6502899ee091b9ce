// D-Bus addresses for sockets in folders whose names hold spaces or letters outside ASCII.
#include "tests/support/DBusAddress.h"

#include <filesystem>
#include <memory>
#include <string>

#include <QProcess>
#include <gtest/gtest.h>

#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/UnixSocketAnswers.h"

using namespace orvel_test;

namespace {

struct AddressCase {
    const char* name;
    const char* path;
    const char* address;
};

void PrintTo(const AddressCase& c, std::ostream* out)
{
    *out << c.name;
}

class DBusAddressTest : public ::testing::TestWithParam<AddressCase>
{
};

}   // namespace

TEST_P(DBusAddressTest, EscapesWhatTheAddressFormatDoesNotCarry)
{
    EXPECT_EQ(dbus_unix_path_address(GetParam().path), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(Cases, DBusAddressTest,
    ::testing::Values(AddressCase { "Plain", "/tmp/orvel-test-a1_B2/bus.x", "unix:path=/tmp/orvel-test-a1_B2/bus.x" },
        AddressCase { "Space", "/tmp/zoe tmp/bus", "unix:path=/tmp/zoe%20tmp/bus" },
        AddressCase { "LetterOutsideAscii", "/tmp/zo\xc3\xab/bus", "unix:path=/tmp/zo%c3%ab/bus" },
        AddressCase { "SeparatorsOfTheFormat", "/tmp/a,b=c;d%e/bus", "unix:path=/tmp/a%2cb%3dc%3bd%25e/bus" }),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

// dbus-daemon refuses such a folder's path as it is, and listens at the escaped address.
TEST(DBusAddressDaemonTest, ListensInAFolderNamedOutsideAscii)
{
    ScratchFolder scratch;
    const std::filesystem::path folder = scratch / "Übungen zoë";
    std::filesystem::create_directories(folder);
    const std::string socket = (folder / "bus").string();
    const auto daemon = [](const std::string& address) {
        auto process = std::make_unique<QProcess>();
        process->start("dbus-daemon", { "--session", "--nofork", "--nopidfile", "--print-address",
            QString::fromStdString("--address=" + address) });
        return process;
    };

    const auto refused = daemon("unix:path=" + socket);
    ASSERT_TRUE(refused->waitForFinished(load_scaled_ms(5000)));
    EXPECT_NE(refused->exitCode(), 0);

    const auto listening = daemon(dbus_unix_path_address(socket));
    ASSERT_TRUE(listening->waitForReadyRead(load_scaled_ms(5000)));   // the address, once it listens
    EXPECT_TRUE(unix_socket_answers(socket));
    listening->terminate();
    listening->waitForFinished(load_scaled_ms(5000));
}
