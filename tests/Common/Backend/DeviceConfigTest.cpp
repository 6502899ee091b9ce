#include "Common/Backend/backend_api_definitions.h"

#include <gtest/gtest.h>

namespace {

DeviceConfig config_in(NetworkConnectionMode mode, const std::string& manual_ip)
{
    return DeviceConfig("cam-guid", "Camera", false, "1280x720@30", false, mode, manual_ip);
}

struct AddressCase
{
    const char* name;
    NetworkConnectionMode mode;
    const char* manual_ip;
    const char* expected;
};

class PhoneAddressTest : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(PhoneAddressTest, FollowsTheConnectionMode)
{
    EXPECT_EQ(get_ios_device_ip_from_device_config(config_in(GetParam().mode, GetParam().manual_ip)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, PhoneAddressTest, ::testing::Values(
    AddressCase{"UsbIgnoresManual", NetworkConnectionMode::USB, "10.0.0.7", "127.0.0.1"},
    AddressCase{"HotspotIgnoresManual", NetworkConnectionMode::Hotspot, "10.0.0.7", "172.20.10.1"},
    AddressCase{"ManualAsTyped", NetworkConnectionMode::Manual, "10.0.0.7", "10.0.0.7"},
    AddressCase{"ManualUntrimmed", NetworkConnectionMode::Manual, " 10.0.0.7 ", " 10.0.0.7 "},
    AddressCase{"ManualEmpty", NetworkConnectionMode::Manual, "", ""},
    AddressCase{"ManualMalformed", NetworkConnectionMode::Manual, "not an address", "not an address"},
    AddressCase{"UnknownModeIsManual", static_cast<NetworkConnectionMode>(7), "10.0.0.9", "10.0.0.9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhoneLinkTest, PortsFollowTheBasePort)
{
    static_assert(IOS_DEVICE_DEFAULT_BASE_PORT == 8888);
    EXPECT_EQ(IOS_DEVICE_DEFAULT_RESULTS_LISTENER_PORT, 8888);
    EXPECT_EQ(IOS_DEVICE_DEFAULT_CALIBRATION_PORT, 8889);
    EXPECT_EQ(IOS_DEVICE_DEFAULT_VIDEO_STREAMING_PORT, 8890);
    EXPECT_STREQ(NETWORK_TRACKER_DEFAULT_MANUAL_IP, "192.168.0.100");
}

TEST(DeviceConfigTest, ConfigsDifferingOnlyInFormatAreUnequal)
{
    const DeviceConfig a("g", "Cam", true, "640x480@30", true, NetworkConnectionMode::Hotspot, "1.2.3.4");
    const DeviceConfig b("g", "Cam", true, "640x480@60", true, NetworkConnectionMode::Hotspot, "1.2.3.4");
    EXPECT_NE(a, b);
    EXPECT_EQ(a, DeviceConfig("g", "Cam", true, "640x480@30", true, NetworkConnectionMode::Hotspot, "1.2.3.4"));
    EXPECT_EQ(a.format(), "640x480@30");
    EXPECT_TRUE(a.exclusive_control());
    EXPECT_TRUE(a.mirror());
}

TEST(DeviceConfigTest, NewConfigReplacesTheOldOneWhole)
{
    DeviceConfig current = config_in(NetworkConnectionMode::USB, "");
    current = config_in(NetworkConnectionMode::Manual, "10.1.1.1");
    EXPECT_EQ(get_ios_device_ip_from_device_config(current), "10.1.1.1");
}

TEST(DevicesInfoTest, BuiltWithoutArgumentsHoldsNoDevice)
{
    EXPECT_TRUE(DevicesInfo{}.list().empty());
    EXPECT_EQ(DevicesInfo{}, DevicesInfo(std::vector<DeviceInfo>{}));
}

TEST(DeviceInfoTest, KeepsDescriptorAndFormatsInOrder)
{
    DeviceDescriptor descriptor;
    descriptor.driver = Driver::UNKNOWN;
    descriptor.device_id = 2;
    descriptor.friendly_name = "Webcam";
    descriptor.guid = "usb-1234";
    const DeviceInfo info(descriptor, {"1920x1080@30", "640x480@60"});
    EXPECT_EQ(info.descriptor().guid, "usb-1234");
    EXPECT_EQ(info.formats(), (std::vector<std::string>{"1920x1080@30", "640x480@60"}));
    const DevicesInfo devices({info, info});
    EXPECT_EQ(devices.list().size(), 2U);

    const DriverInfo driver("Phone", Driver::UNKNOWN);
    EXPECT_EQ(driver.name(), "Phone");
    EXPECT_EQ(driver.driver(), Driver::UNKNOWN);
}

TEST(RgbFrameTest, HoldsItsImage)
{
    const RgbFrame frame(Image2d{2, 1, {1, 2, 3, 4, 5, 6}});
    EXPECT_EQ(frame.image().width, 2);
    EXPECT_EQ(frame.image().bytes.size(), 6U);
}

}   // namespace
