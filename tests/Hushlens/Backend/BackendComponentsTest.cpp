// The real components' factory: the result server's legacy port a factory made without one uses.
#include "Hushlens/Backend/backend_components.h"

#include <vector>

#include <gtest/gtest.h>

#include "Common/Backend/backend_api_definitions.h"
#include "tests/support/ScratchFolder.h"

namespace orvel_test {
namespace {

std::shared_ptr<const ScreenInfos> no_screens()
{
    return std::make_shared<const ScreenInfos>(std::vector<OculithScreenConfig>{},
        std::vector<corvane::oculith_utils::Screen>{}, QList<QPointer<QScreen>>{}, std::nullopt, -1, -1, -1, -1,
        std::vector<int>{}, std::vector<int>{}, std::vector<int>{}, std::vector<int>{}, AffineTransform3D(),
        ScreenLayoutsMm{}, QList<QRect>{}, QList<QRect>{});
}

class BackendComponentsTest : public ScratchHomeTest
{
protected:
    void TearDown() override
    {
        set_default_legacy_result_port_for_testing(std::nullopt);
        ScratchHomeTest::TearDown();
    }

    static std::shared_ptr<TrackingResultServerPort> result_server_of(BackendComponentFactory& factory)
    {
        return factory.make_tracking_result_server(no_screens(), [](int) { return std::string(8, '\0'); }, {}, {});
    }
};

// Two windows under test side by side: with the default left to the system, both start their legacy socket (on
// the fixed port the second would find it taken).
TEST_F(BackendComponentsTest, TwoFactoriesWithoutAPortBothStartOnceTheDefaultIsLeftToTheSystem)
{
    set_default_legacy_result_port_for_testing(0);
    const auto first_factory = make_default_backend_component_factory();
    const auto second_factory = make_default_backend_component_factory();
    const auto first = result_server_of(*first_factory);
    const auto second = result_server_of(*second_factory);

    EXPECT_TRUE(first->start());
    EXPECT_TRUE(second->start());
    first->stop();
    second->stop();
}

}   // namespace
}   // namespace orvel_test
