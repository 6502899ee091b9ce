#include "Common/Backend/backend_api_definitions.h"

#include <gtest/gtest.h>

namespace stand_in = corvane::oculith_utils::stand_in;

namespace {

const CoreProcessingGpuInfo DISCRETE_A{"GPU-DISCRETE-A", false, 0};
const CoreProcessingGpuInfo DISCRETE_B{"GPU-DISCRETE-B", false, 1};
const CoreProcessingGpuInfo INTEGRATED_A{"GPU-INTEGRATED-A", true, 2};
const CoreProcessingGpuInfo INTEGRATED_B{"GPU-INTEGRATED-B", true, 3};

struct PreferredCase
{
    const char* name;
    std::vector<CoreProcessingGpuInfo> gpus;
    int preferred;
};

class GraphicsDeviceTest : public ::testing::TestWithParam<PreferredCase>
{
protected:
    void SetUp() override { stand_in::reset(); }
    void TearDown() override { stand_in::reset(); }
};

TEST_P(GraphicsDeviceTest, PrefersTheFirstIntegratedElseTheFirstGpu)
{
    stand_in::set_gpu_infos(GetParam().gpus);

    const auto [gpus, preferred] = GraphicsDevice::enumerateGPUsForUseAndGetPreferredIfAvailable();
    EXPECT_EQ(gpus, GetParam().gpus);
    EXPECT_EQ(preferred, GetParam().preferred);

    const std::optional<CoreProcessingGpuInfo> chosen = GraphicsDevice::getPreferredGPUForUseIfAvailable();
    if (GetParam().preferred == -1)
        EXPECT_FALSE(chosen.has_value());
    else
        EXPECT_EQ(chosen, GetParam().gpus[static_cast<std::size_t>(GetParam().preferred)]);
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphicsDeviceTest, ::testing::Values(
    PreferredCase{"NoGpu", {}, -1},
    PreferredCase{"DiscreteThenIntegrated", {DISCRETE_A, INTEGRATED_A}, 1},
    PreferredCase{"TwoIntegrated", {INTEGRATED_A, INTEGRATED_B}, 0},
    PreferredCase{"TwoDiscrete", {DISCRETE_A, DISCRETE_B}, 0},
    PreferredCase{"OneDiscrete", {DISCRETE_B}, 0},
    PreferredCase{"OneIntegrated", {INTEGRATED_B}, 0},
    PreferredCase{"IntegratedLast", {DISCRETE_A, DISCRETE_B, INTEGRATED_B}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

class GraphicsDeviceEnumerationTest : public ::testing::Test
{
protected:
    void SetUp() override { stand_in::reset(); }
    void TearDown() override { stand_in::reset(); }
};

TEST_F(GraphicsDeviceEnumerationTest, ThisMachineListsNoGpu)
{
    EXPECT_TRUE(enumerate_core_processing_compatible_gpu_infos().empty());
    EXPECT_FALSE(GraphicsDevice::getPreferredGPUForUseIfAvailable().has_value());
}

TEST_F(GraphicsDeviceEnumerationTest, FailingEnumerationReachesTheCaller)
{
    stand_in::set_gpu_infos({INTEGRATED_A});
    stand_in::fail_next_enumerations(2);
    EXPECT_THROW(GraphicsDevice::enumerateGPUsForUseAndGetPreferredIfAvailable(), std::runtime_error);
    EXPECT_THROW(GraphicsDevice::getPreferredGPUForUseIfAvailable(), std::runtime_error);
    EXPECT_EQ(GraphicsDevice::getPreferredGPUForUseIfAvailable(), INTEGRATED_A);
}

TEST_F(GraphicsDeviceEnumerationTest, EveryCallEnumeratesAfresh)
{
    stand_in::set_gpu_infos({DISCRETE_A});
    EXPECT_EQ(GraphicsDevice::getPreferredGPUForUseIfAvailable(), DISCRETE_A);
    stand_in::set_gpu_infos({DISCRETE_A, INTEGRATED_B});
    EXPECT_EQ(GraphicsDevice::getPreferredGPUForUseIfAvailable(), INTEGRATED_B);
    EXPECT_EQ(stand_in::enumeration_count(), 2);
}

TEST(GraphicsDeviceConstantsTest, ReservedIdentifiers)
{
    EXPECT_STREQ(GraphicsDevice::DEFAULT_GPU_GUID, "");
    EXPECT_STREQ(GraphicsDevice::CPU_GUID, "CPU");
}

}   // namespace
