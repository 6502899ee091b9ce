#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Common/Utils/Template/SettingsProperty.h"

using orvel_json::Value;

namespace {

struct KindCase { const char* name; const char* initial; Value candidate; bool accepted; };
class SettingsPropertyKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(SettingsPropertyKindTest, AcceptsOnlyTheRegisteredKind)
{
    SettingsProperty property(orvel_json::parse(GetParam().initial));
    const Value before = property.value();
    EXPECT_EQ(property.set_value(GetParam().candidate), GetParam().accepted);
    EXPECT_EQ(orvel_json::dump(property.value()), orvel_json::dump(GetParam().accepted ? GetParam().candidate : before));
}

Value _binary_inside_map()
{
    Value map = Value::object();
    map["k"] = Value::array({Value::binary({1, 2})});
    return map;
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsPropertyKindTest, ::testing::Values(
    KindCase{"BooleanRefusesOne", "false", Value(1), false},
    KindCase{"BooleanRefusesZero", "true", Value(0), false},
    KindCase{"BooleanAcceptsBoolean", "true", Value(false), true},
    KindCase{"IntegerRefusesTrue", "5", Value(true), false},
    KindCase{"IntegerRefusesReal", "5", Value(3.0), false},
    KindCase{"IntegerAcceptsUnsigned", "5", Value(7u), true},
    KindCase{"RealRefusesInteger", "1.5", Value(3), false},
    KindCase{"RealAcceptsReal", "1.5", Value(3.0), true},
    KindCase{"RealAcceptsNotANumber", "1.5", Value(std::numeric_limits<double>::quiet_NaN()), true},
    KindCase{"TextRefusesNull", R"("a")", Value(), false},
    KindCase{"NullRefusesNull", "null", Value(), false},
    KindCase{"NullRefusesText", "null", Value("a"), false},
    KindCase{"TextRefusesTextThatIsNotUtf8", R"("a")", Value("\xC9t\xE9.json"), false},
    KindCase{"EmptyListAcceptsMixedList", "[]", orvel_json::parse(R"(["a", 1, 2.5, {"k": [true]}])"), true},
    KindCase{"ListRefusesListWithNull", "[]", orvel_json::parse(R"(["a", null])"), false},
    KindCase{"ListRefusesMap", "[]", orvel_json::parse(R"({"a": 1})"), false},
    KindCase{"ListRefusesElementThatIsNotUtf8", "[]", Value::array({"a", "Sp\xE9l"}), false},
    KindCase{"MapRefusesKeyThatIsNotUtf8", "{}", Value::object({{"Sp\xE9l", 1}}), false},
    KindCase{"MapRefusesNestedNull", "{}", orvel_json::parse(R"({"a": {"b": [null]}})"), false},
    KindCase{"MapRefusesUnsupportedValueAtDepth", "{}", _binary_inside_map(), false}),
    [](const auto& info) { return std::string(info.param.name); });


TEST(SettingsPropertyTest, EmitsOnlyWithASignal)
{
    SettingsProperty silent(Value(1));
    silent.emit_signal();   // nothing to call

    Value received;
    int calls = 0;
    SettingsProperty loud(Value(1), [&](const Value& value) {
        received = value;
        ++calls;
    });
    ASSERT_TRUE(loud.set_value(Value(4)));
    loud.emit_signal();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, Value(4));
}

TEST(SettingsPropertyTest, KeepsLegacyFlagAndFoldsUnsignedInitialValue)
{
    SettingsProperty property(Value(3u), {}, true);
    EXPECT_TRUE(property.is_legacy());
    EXPECT_EQ(property.type(), orvel_json::Kind::Integer);
    EXPECT_TRUE(property.value().is_number_integer() && !property.value().is_number_unsigned());
    EXPECT_FALSE(SettingsProperty(Value(3)).is_legacy());
}

}   // namespace
