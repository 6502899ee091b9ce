// The product's identity, as start-up fills it, before any UI text is read.
#include <gtest/gtest.h>

#include "Hushlens/Info.h"

namespace {

class ProductInfoEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!Info::is_initialized())
            Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Zevarez")}});
    }
};

const auto* const REGISTERED = ::testing::AddGlobalTestEnvironment(new ProductInfoEnvironment);

}   // namespace
