#include "Common/Utils/OS/display_utils.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"

namespace {

using orvel_test::ScratchFolder;

std::string edid_bytes(std::size_t size, char seed)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + static_cast<char>(i * 7));
    return bytes;
}

QString expected_hash(const std::string& bytes)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().left(16));
}

class EdidHashTest : public ::testing::Test
{
protected:
    void SetUp() override { set_drm_sysfs_root_for_testing(_drm.path()); }
    void TearDown() override { reset_drm_sysfs_root_for_testing(); }

    ScratchFolder _drm;
};

TEST_F(EdidHashTest, HashesTheWholeEdidOfTheConnector)
{
    const std::string base = edid_bytes(128, 1);
    const std::string extended = edid_bytes(256, 3);
    _drm.write_file("card0-DP-1/edid", base);
    _drm.write_file("card1-HDMI-A-1/edid", extended);
    EXPECT_EQ(_get_edid_hash_for_screen("DP-1"), expected_hash(base));
    EXPECT_EQ(_get_edid_hash_for_screen("HDMI-A-1"), expected_hash(extended));
    EXPECT_EQ(_get_edid_hash_for_screen("DP-1").size(), 16);
    EXPECT_EQ(_get_edid_hash_for_screen("DP-1"), _get_edid_hash_for_screen("DP-1").toLower());
}

TEST_F(EdidHashTest, SkipsEmptyAndBlankFiles)
{
    _drm.write_file("card0-DP-2/edid", "");
    _drm.write_file("card0-eDP-1/edid", std::string(128, '\0'));
    EXPECT_EQ(_get_edid_hash_for_screen("DP-2"), "");
    EXPECT_EQ(_get_edid_hash_for_screen("eDP-1"), "");

    const std::string real = edid_bytes(128, 9);
    _drm.write_file("card1-DP-2/edid", real);
    EXPECT_EQ(_get_edid_hash_for_screen("DP-2"), expected_hash(real));
}

// A read that fails once the file is open (the kernel's EIO; /proc/self/mem gives it) counts as no EDID.
TEST_F(EdidHashTest, AnEdidThatCannotBeReadIsPassedOver)
{
    std::filesystem::create_directories(_drm / "card0-DP-1");
    std::filesystem::create_symlink("/proc/self/mem", _drm / "card0-DP-1/edid");
    EXPECT_EQ(_get_edid_hash_for_screen("DP-1"), "");

    // The other screens keep the ids their stored settings hold; only this one goes by its connector.
    const std::string lone = edid_bytes(128, 11);
    _drm.write_file("card0-HDMI-A-1/edid", lone);
    EXPECT_EQ(_get_device_ids_for_screens({"DP-1", "HDMI-A-1"}), (QStringList{"DP-1", expected_hash(lone)}));

    const std::string real = edid_bytes(128, 4);
    _drm.write_file("card1-DP-1/edid", real);
    EXPECT_EQ(_get_edid_hash_for_screen("DP-1"), expected_hash(real));
}

TEST_F(EdidHashTest, NoConnectorOrNoFolderGivesNothing)
{
    _drm.write_file("card0-DP-1/edid", edid_bytes(128, 1));
    EXPECT_EQ(_get_edid_hash_for_screen("DP-3"), "");
    EXPECT_EQ(_get_edid_hash_for_screen("card0-DP-1"), "");
    set_drm_sysfs_root_for_testing(_drm / "missing");
    EXPECT_EQ(_get_edid_hash_for_screen("DP-1"), "");
}

TEST_F(EdidHashTest, ScreensSharingAnEdidGetIdsOfTheirOwn)
{
    const std::string twin = edid_bytes(128, 5);
    const std::string lone = edid_bytes(128, 11);
    _drm.write_file("card0-DP-1/edid", twin);
    _drm.write_file("card0-DP-2/edid", twin);
    _drm.write_file("card0-HDMI-A-1/edid", lone);
    const QString hash = expected_hash(twin);
    EXPECT_EQ(_get_device_ids_for_screens({"DP-1", "DP-2", "HDMI-A-1", "eDP-1"}),
              (QStringList{hash, hash + "-DP-2", expected_hash(lone), "eDP-1"}));
    // The same connectors give the same ids in any order; the first twin by connector, or either alone, keeps the
    // bare hash.
    EXPECT_EQ(_get_device_ids_for_screens({"DP-2", "DP-1"}), (QStringList{hash + "-DP-2", hash}));
    EXPECT_EQ(_get_device_ids_for_screens({"DP-2", "HDMI-A-1"}), (QStringList{hash, expected_hash(lone)}));
    EXPECT_EQ(_get_device_ids_for_screens({"DP-1", "DP-1"}), (QStringList{hash, hash}));
    EXPECT_TRUE(_get_device_ids_for_screens({}).isEmpty());
}

struct PhysicalSizeCase
{
    const char* name;
    QSizeF reported_mm;
    QSize pixels;
    QSizeF expected_mm;
};

void PrintTo(const PhysicalSizeCase& row, std::ostream* out)
{
    *out << row.name;
}

class PhysicalSizeLyingAsPixelsTest : public ::testing::TestWithParam<PhysicalSizeCase>
{
};

TEST_P(PhysicalSizeLyingAsPixelsTest, TurnsOnlyASizeThatLiesAcrossThePixels)
{
    const PhysicalSizeCase& row = GetParam();
    EXPECT_EQ(physical_size_lying_as_pixels(row.reported_mm, row.pixels), row.expected_mm);
}

INSTANTIATE_TEST_SUITE_P(Screens, PhysicalSizeLyingAsPixelsTest, ::testing::Values(
    PhysicalSizeCase{"Landscape", {344.0, 194.0}, {1920, 1080}, {344.0, 194.0}},
    // A panel turned a quarter (either way) whose compositor names the unturned size.
    PhysicalSizeCase{"TurnedPanelNamedUnturned", {344.0, 194.0}, {1080, 1920}, {194.0, 344.0}},
    // Already turned by the platform: kept.
    PhysicalSizeCase{"TurnedPanelNamedTurned", {194.0, 344.0}, {1080, 1920}, {194.0, 344.0}},
    PhysicalSizeCase{"PortraitPanelTurnedToLandscape", {194.0, 344.0}, {1920, 1080}, {344.0, 194.0}},
    PhysicalSizeCase{"SquarePixels", {300.0, 290.0}, {1920, 1920}, {300.0, 290.0}},
    PhysicalSizeCase{"SquarePanel", {300.0, 300.0}, {1080, 1920}, {300.0, 300.0}},
    PhysicalSizeCase{"NoSizeReported", {0.0, 0.0}, {1080, 1920}, {0.0, 0.0}}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
