#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ScratchLocale.h"
#include "tools/tool_args/ToolArgs.h"

namespace {

struct NumberCase {
    const char* name;
    const char* text;
    std::optional<double> expected;
};

class ToolArgsNumberTest : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(ToolArgsNumberTest, ReadsTheWholeWordWithinTheRange)
{
    EXPECT_EQ(tool_args::number(GetParam().text, -1.0, 100.0), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ToolArgsNumberTest, ::testing::Values(
    NumberCase{"Whole", "3", 3.0},
    NumberCase{"Fraction", "0.5", 0.5},
    NumberCase{"Exponent", "1e2", 100.0},
    NumberCase{"LowEnd", "-1", -1.0},
    NumberCase{"BelowRange", "-1.5", std::nullopt},
    NumberCase{"AboveRange", "100.01", std::nullopt},
    NumberCase{"Empty", "", std::nullopt},
    NumberCase{"Word", "abc", std::nullopt},
    NumberCase{"TrailingWord", "5s", std::nullopt},
    NumberCase{"LeadingSpace", " 5", std::nullopt},
    NumberCase{"DecimalComma", "0,5", std::nullopt},
    NumberCase{"NotANumber", "nan", std::nullopt},
    NumberCase{"Infinite", "inf", std::nullopt},
    NumberCase{"Overflow", "1e999", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct WholeCase {
    const char* name;
    const char* text;
    bool hex;
    std::optional<long long> expected;
};

class ToolArgsWholeTest : public ::testing::TestWithParam<WholeCase>
{
};

TEST_P(ToolArgsWholeTest, ReadsTheWholeWordWithinTheRange)
{
    EXPECT_EQ(tool_args::whole(GetParam().text, -5, 300, GetParam().hex), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ToolArgsWholeTest, ::testing::Values(
    WholeCase{"Decimal", "42", false, 42},
    WholeCase{"Negative", "-5", false, -5},
    WholeCase{"BelowRange", "-6", false, std::nullopt},
    WholeCase{"AboveRange", "301", false, std::nullopt},
    WholeCase{"Fraction", "1.5", false, std::nullopt},
    WholeCase{"Exponent", "1e2", false, std::nullopt},
    WholeCase{"TrailingWord", "5x", false, std::nullopt},
    WholeCase{"Empty", "", false, std::nullopt},
    WholeCase{"BeyondSixtyFourBits", "99999999999999999999", false, std::nullopt},
    WholeCase{"HexWhereDecimalOnly", "0x10", false, std::nullopt},
    WholeCase{"Hex", "0x10", true, 16},
    WholeCase{"HexUpper", "0XfF", true, 255},
    WholeCase{"HexAboveRange", "0x200", true, std::nullopt},
    WholeCase{"HexWithMinus", "0x-5", true, std::nullopt},
    WholeCase{"HexPrefixAlone", "0x", true, std::nullopt},
    WholeCase{"DecimalWhereHexAllowed", "12", true, 12}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Qt sets the user's locale in a tool; a point still reads as a point there.
TEST(ToolArgsTest, ReadsAPointUnderALocaleWithADecimalComma)
{
    const orvel_test::ScratchLocale locale("de_DE");
    if (locale.failure())
        GTEST_SKIP() << *locale.failure();
    EXPECT_EQ(tool_args::number("0.5", 0.0, 1.0), 0.5);
    EXPECT_EQ(tool_args::number("0,5", 0.0, 1.0), std::nullopt);
}

}   // namespace
