#include "Hushlens/GUI/SystemSettingsWidget.h"

#include <gtest/gtest.h>

#include <corvane/oculith_utils/gpu_enumeration.h>

#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

using corvane::oculith_utils::CoreProcessingGpuInfo;
namespace stand_in = corvane::oculith_utils::stand_in;

CoreProcessingGpuInfo gpu(const char* guid, bool integrated)
{
    return CoreProcessingGpuInfo{guid, integrated, 0};
}

class GraphicsDeviceSelectionTest : public ::testing::Test
{
protected:
    // The entry labels come from the UI strings table, which needs the product facts.
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
    void TearDown() override { stand_in::reset(); }
};

struct EntriesCase {
    const char* name;
    std::vector<CoreProcessingGpuInfo> gpus;
    std::vector<GraphicsDeviceSelectionUIMapping::UIEntry> entries;
};

class GraphicsDeviceEntriesTest : public GraphicsDeviceSelectionTest,
                                  public ::testing::WithParamInterface<EntriesCase> {};

TEST_P(GraphicsDeviceEntriesTest, NumbersEachKindOnItsOwnWithTheCpuLast)
{
    stand_in::set_gpu_infos(GetParam().gpus);
    const GraphicsDeviceSelectionUIMapping mapping;
    EXPECT_EQ(mapping.getUIStringArray(), GetParam().entries);
    EXPECT_EQ(mapping.getNumShownProcessingDevices(), static_cast<int>(GetParam().entries.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphicsDeviceEntriesTest, ::testing::Values(
    EntriesCase{"NoGpu", {}, {{"CPU", 0}}},
    EntriesCase{"OneGpu", {gpu("g1", false)}, {{"GPU", 0}, {"CPU", 0}}},
    EntriesCase{"TwoGpus", {gpu("g1", false), gpu("g2", false)}, {{"GPU", 1}, {"GPU", 2}, {"CPU", 0}}},
    EntriesCase{"ApuAndDgpu", {gpu("d1", false), gpu("a1", true)}, {{"dGPU", 0}, {"APU", 0}, {"CPU", 0}}},
    EntriesCase{"TwoApusOneDgpu", {gpu("a1", true), gpu("d1", false), gpu("a2", true)},
                {{"APU", 1}, {"dGPU", 0}, {"APU", 2}, {"CPU", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RoundTripCase {
    const char* name;
    std::vector<CoreProcessingGpuInfo> gpus;
    std::string stored;
    std::string normalised;
};

class GraphicsDeviceRoundTripTest : public GraphicsDeviceSelectionTest,
                                    public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(GraphicsDeviceRoundTripTest, CleansTheStoredDevice)
{
    stand_in::set_gpu_infos(GetParam().gpus);
    const GraphicsDeviceSelectionUIMapping mapping;
    const std::string once = mapping.getGuidFromUIArrayIndex(mapping.getUIArrayIndexFromGuid(GetParam().stored));
    EXPECT_EQ(once, GetParam().normalised);
    EXPECT_EQ(mapping.getGuidFromUIArrayIndex(mapping.getUIArrayIndexFromGuid(once)), once);
}

// Preferred GPU: the first integrated one, else the first.
const std::vector<CoreProcessingGpuInfo> TWO_GPUS = {gpu("dgpu", false), gpu("apu", true)};

INSTANTIATE_TEST_SUITE_P(Cases, GraphicsDeviceRoundTripTest, ::testing::Values(
    RoundTripCase{"Cpu", TWO_GPUS, "CPU", "CPU"},
    RoundTripCase{"DefaultWithGpus", TWO_GPUS, "", ""},
    RoundTripCase{"DefaultWithoutGpu", {}, "", "CPU"},
    RoundTripCase{"PreferredGpuBecomesDefault", TWO_GPUS, "apu", ""},
    RoundTripCase{"OtherGpuKept", TWO_GPUS, "dgpu", "dgpu"},
    RoundTripCase{"UnknownWithGpus", TWO_GPUS, "gone", ""},
    RoundTripCase{"UnknownWithoutGpu", {}, "gone", "CPU"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicsDeviceSelectionTest, OutOfRangeIndexesAreTheCpuAndTheListIsTakenOnce)
{
    stand_in::set_gpu_infos(TWO_GPUS);
    const int before = stand_in::enumeration_count();
    const GraphicsDeviceSelectionUIMapping mapping;
    EXPECT_EQ(mapping.getGuidFromUIArrayIndex(-1), "CPU");
    EXPECT_EQ(mapping.getGuidFromUIArrayIndex(7), "CPU");
    EXPECT_EQ(mapping.getUIArrayIndexFromGuid("CPU"), 2);
    stand_in::set_gpu_infos({});
    EXPECT_EQ(mapping.getNumShownProcessingDevices(), 3);
    EXPECT_EQ(stand_in::enumeration_count() - before, 1);
}

TEST_F(GraphicsDeviceSelectionTest, AFailingEnumerationReachesTheCreator)
{
    stand_in::fail_next_enumerations(1);
    EXPECT_THROW(GraphicsDeviceSelectionUIMapping(), std::runtime_error);
}

}   // namespace
