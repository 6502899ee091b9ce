// The variant's identity, as start-up fills it, before any window reads a UI text.
#include <gtest/gtest.h>

#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"

namespace {

class VariantInfoEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!Info::is_initialized())
            Info::initialize(AppInfo());
    }
};

const auto* const REGISTERED = ::testing::AddGlobalTestEnvironment(new VariantInfoEnvironment);

}   // namespace
