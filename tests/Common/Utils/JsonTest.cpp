#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Common/Utils/Json.h"

using orvel_json::Kind;
using orvel_json::Value;
using orvel_json::WriteOptions;

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

WriteOptions _options(bool ensure_ascii, bool sort_keys = false, bool trailing_newline = false)
{
    WriteOptions options;
    options.ensure_ascii = ensure_ascii;
    options.sort_keys = sort_keys;
    options.trailing_newline = trailing_newline;
    return options;
}

struct LayoutCase { const char* name; const char* document; WriteOptions options; const char* out; };
class JsonLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(JsonLayoutTest, WritesTheFixedLayout)
{
    EXPECT_EQ(orvel_json::dump(orvel_json::parse(GetParam().document), GetParam().options), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonLayoutTest, ::testing::Values(
    LayoutCase{"SettingsExample", R"({"A": 1, "B": 0.5, "C": [true, "Template"]})", _options(true),
               "{\n  \"A\": 1,\n  \"B\": 0.5,\n  \"C\": [\n    true,\n    \"Template\"\n  ]\n}"},
    LayoutCase{"Defaults", R"({"b": 1, "a": []})", {}, "{\n  \"b\": 1,\n  \"a\": []\n}"},
    LayoutCase{"SortedWithTrailingNewline", R"({"b": 1, "a": []})", _options(false, true, true),
               "{\n  \"a\": [],\n  \"b\": 1\n}\n"},
    LayoutCase{"SortedAtEveryLevel", R"({"z": {"y": 1, "x": 2}, "\u00e9": 0, "Z": 3})", _options(false, true),
               "{\n  \"Z\": 3,\n  \"z\": {\n    \"x\": 2,\n    \"y\": 1\n  },\n  \"\xc3\xa9\": 0\n}"},
    LayoutCase{"NestedEmptyContainers", R"({"a": {}, "b": [[], {}]})", {},
               "{\n  \"a\": {},\n  \"b\": [\n    [],\n    {}\n  ]\n}"},
    LayoutCase{"EmptyObject", "{}", {}, "{}"},
    LayoutCase{"TopLevelScalar", " 5 ", {}, "5"},
    LayoutCase{"TopLevelNullWithNewline", "null", _options(false, false, true), "null\n"},
    LayoutCase{"IndentFour", "[1]", WriteOptions{4, false, false, false, "\n"}, "[\n    1\n]"},
    LayoutCase{"IndentZero", "[1, [2]]", WriteOptions{0, false, false, false, "\n"}, "[\n1,\n[\n2\n]\n]"},
    LayoutCase{"WindowsLineEnds", R"({"a": [1]})", WriteOptions{2, false, false, true, "\r\n"},
               "{\r\n  \"a\": [\r\n    1\r\n  ]\r\n}\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonTest, ChoosesLineEndsBySystemName)
{
    EXPECT_EQ(orvel_json::line_end_for_system("Windows"), "\r\n");
    EXPECT_EQ(orvel_json::line_end_for_system("Linux"), "\n");
    EXPECT_EQ(orvel_json::line_end_for_system("Darwin"), "\n");
}

struct RealCase { const char* name; double value; const char* text; };
class JsonRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(JsonRealTest, WritesShortestFormAndReadsItBackAsReal)
{
    const std::string text = orvel_json::dump(Value(GetParam().value));
    EXPECT_EQ(text, GetParam().text);
    const Value back = orvel_json::parse(text);
    ASSERT_EQ(orvel_json::kind_of(back), Kind::Real);
    const double read = back.get<double>();
    if (std::isnan(GetParam().value)) {
        EXPECT_TRUE(std::isnan(read));
    } else {
        EXPECT_EQ(read, GetParam().value);
        EXPECT_EQ(std::signbit(read), std::signbit(GetParam().value));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonRealTest, ::testing::Values(
    RealCase{"One", 1.0, "1.0"},
    RealCase{"Half", 0.5, "0.5"},
    RealCase{"TenThousandth", 0.0001, "0.0001"},
    RealCase{"HundredThousandth", 1e-05, "1e-05"},
    RealCase{"SmallMantissa", 1.5e-07, "1.5e-07"},
    RealCase{"ExponentSixteen", 1e16, "1e+16"},
    RealCase{"LargestFixed", 1000000000000000.0, "1000000000000000.0"},
    RealCase{"NegativeZero", -0.0, "-0.0"},
    RealCase{"ShortestRoundTrip", 0.30000000000000004, "0.30000000000000004"},
    RealCase{"SmallestSubnormal", 5e-324, "5e-324"},
    RealCase{"NotANumber", std::nan(""), "NaN"},
    RealCase{"Infinity", INF, "Infinity"},
    RealCase{"NegativeInfinity", -INF, "-Infinity"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EscapeCase { const char* name; std::string text; const char* plain; const char* ascii; };
class JsonEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonEscapeTest, EscapesTextsInBothModes)
{
    const Value value(GetParam().text);
    EXPECT_EQ(orvel_json::dump(value, _options(false)), GetParam().plain);
    EXPECT_EQ(orvel_json::dump(value, _options(true)), GetParam().ascii);
    EXPECT_EQ(orvel_json::parse(GetParam().plain), value);
    EXPECT_EQ(orvel_json::parse(GetParam().ascii), value);
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonEscapeTest, ::testing::Values(
    EscapeCase{"AccentedLetter", "\xc3\xa9", "\"\xc3\xa9\"", "\"\\u00e9\""},
    EscapeCase{"BeyondBasicPlane", "\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\"", "\"\\ud83d\\ude00\""},
    EscapeCase{"Delete", "\x7f", "\"\x7f\"", "\"\\u007f\""},
    EscapeCase{"SolidusNotEscaped", "a/b", "\"a/b\"", "\"a/b\""},
    EscapeCase{"QuoteAndBackslash", "\"\\", "\"\\\"\\\\\"", "\"\\\"\\\\\""},
    EscapeCase{"NamedControls", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\"", "\"\\b\\f\\n\\r\\t\""},
    EscapeCase{"OtherControls", std::string("\x00\x01\x1f", 3), "\"\\u0000\\u0001\\u001f\"",
               "\"\\u0000\\u0001\\u001f\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonTest, RefusesToWriteTextThatIsNotUtf8)
{
    EXPECT_THROW(orvel_json::dump(Value(std::string("\xff"))), orvel_json::JsonError);
    EXPECT_THROW(orvel_json::dump(Value(std::string("\xc3"))), orvel_json::JsonError);
}

struct ReadCase { const char* name; std::string text; bool accepted; };
class JsonReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonReadTest, AcceptsOrRejects)
{
    if (GetParam().accepted)
        EXPECT_NO_THROW(orvel_json::parse(GetParam().text));
    else
        EXPECT_THROW(orvel_json::parse(GetParam().text), orvel_json::JsonError);
}

// The checked reader takes and refuses the same documents, and names a fault with the text the throwing one does.
TEST_P(JsonReadTest, CheckedReaderAgreesWithTheThrowingOne)
{
    std::string error = "untouched";
    const std::optional<Value> value = orvel_json::try_parse(GetParam().text, &error);
    if (GetParam().accepted) {
        ASSERT_TRUE(value.has_value()) << error;
        EXPECT_EQ(orvel_json::dump(*value), orvel_json::dump(orvel_json::parse(GetParam().text)));
        EXPECT_EQ(error, "untouched");
        return;
    }
    EXPECT_FALSE(value.has_value());
    try {
        orvel_json::parse(GetParam().text);
        FAIL() << "no error";
    } catch (const orvel_json::JsonError& thrown) {
        EXPECT_EQ(error, thrown.what());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonReadTest, ::testing::Values(
    ReadCase{"Array", "[1, 2]", true},
    ReadCase{"SurroundingWhiteSpace", " \t\r\n{}\n ", true},
    ReadCase{"NonFiniteWords", "[NaN, Infinity, -Infinity]", true},
    ReadCase{"RepeatedKey", R"({"a": 1, "a": 2})", true},
    ReadCase{"EscapedControl", R"("\u0001")", true},
    ReadCase{"LoneSurrogate", R"("\ud800")", true},
    ReadCase{"Utf8Text", "\"\xc3\xa9\"", true},
    ReadCase{"Empty", "", false},
    ReadCase{"OnlySpace", "  ", false},
    ReadCase{"ByteOrderMark", "\xef\xbb\xbf{}", false},
    ReadCase{"TrailingContent", "{} x", false},
    ReadCase{"TwoValues", "1 2", false},
    ReadCase{"RawControlInText", "\"a\nb\"", false},
    ReadCase{"InvalidUtf8", "\"\xff\"", false},
    ReadCase{"OverlongUtf8", "\"\xc0\xaf\"", false},
    ReadCase{"TrailingComma", "[1,]", false},
    ReadCase{"SingleQuotes", "{'a': 1}", false},
    ReadCase{"UnquotedKey", "{a: 1}", false},
    ReadCase{"LeadingZero", "01", false},
    ReadCase{"LeadingPlus", "+1", false},
    ReadCase{"BarePoint", "1.", false},
    ReadCase{"LowerCaseNan", "nan", false},
    ReadCase{"NegativeNan", "-NaN", false},
    ReadCase{"BadEscape", R"("\x")", false},
    ReadCase{"ShortUnicodeEscape", R"("\u12")", false},
    ReadCase{"Unterminated", R"({"a": 1)", false},
    ReadCase{"CutShortText", R"({"a": "b)", false},
    ReadCase{"Comment", "[1] // no", false},
    ReadCase{"FormFeedAsSpace", "\f1", false},
    ReadCase{"FaultDeepInside", "{\"a\": [1, {\"b\": [true, \"\xff\"]}]}", false},
    ReadCase{"TooDeep", std::string(600, '['), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonTest, ReadsNumbersAsTheirKinds)
{
    const Value value = orvel_json::parse("[3, 3.0, true, -0, 1e2, 1e400, 9223372036854775808, -9223372036854775808]");
    EXPECT_EQ(orvel_json::kind_of(value[0]), Kind::Integer);
    EXPECT_EQ(orvel_json::kind_of(value[1]), Kind::Real);
    EXPECT_EQ(orvel_json::kind_of(value[2]), Kind::Bool);
    EXPECT_EQ(orvel_json::kind_of(value[3]), Kind::Integer);
    EXPECT_EQ(value[3].get<std::int64_t>(), 0);
    EXPECT_EQ(orvel_json::kind_of(value[4]), Kind::Real);
    EXPECT_EQ(value[5].get<double>(), INF);
    EXPECT_EQ(orvel_json::kind_of(value[6]), Kind::Real);   // beyond int64: read as a real
    EXPECT_EQ(value[6].get<double>(), 9223372036854775808.0);
    EXPECT_EQ(orvel_json::kind_of(value[7]), Kind::Integer);
    EXPECT_EQ(value[7].get<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
}

TEST(JsonTest, RepeatedKeyKeepsFirstPlaceAndLastValue)
{
    const Value value = orvel_json::parse(R"({"a": 1, "b": 2, "a": 3})");
    EXPECT_EQ(orvel_json::dump(value), "{\n  \"a\": 3,\n  \"b\": 2\n}");
}

TEST(JsonTest, RepeatedKeyKeepsFirstPlaceAndLastValueInALargeObject)
{
    std::string text = "{";
    for (int i = 0; i < 40; ++i)
        text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    text += R"("k3": "late", "k30": "later", "k3": "last"})";
    const Value value = orvel_json::parse(text);
    const auto& members = value.get_ref<const Value::object_t&>();
    ASSERT_EQ(members.size(), 40u);
    for (std::size_t i = 0; i < members.size(); ++i)
        EXPECT_EQ((members.begin() + static_cast<std::ptrdiff_t>(i))->first, "k" + std::to_string(i));
    EXPECT_EQ(value["k3"], "last");
    EXPECT_EQ(value["k30"], "later");
    EXPECT_EQ(value["k39"], 39);
}

TEST(JsonTest, LoneSurrogatesBecomeReplacementCharacter)
{
    EXPECT_EQ(orvel_json::parse(R"("\ud800x\udc00")").get<std::string>(), "\xef\xbf\xbdx\xef\xbf\xbd");
}

TEST(JsonTest, RoundTripKeepsIntegerRealAndBooleanApart)
{
    Value document = Value::object();
    document["integer"] = 3;
    document["real"] = 3.0;
    document["boolean"] = true;
    document["one"] = 1;
    const Value back = orvel_json::parse(orvel_json::dump(document));
    EXPECT_EQ(orvel_json::kind_of(back["integer"]), Kind::Integer);
    EXPECT_EQ(orvel_json::kind_of(back["real"]), Kind::Real);
    EXPECT_EQ(orvel_json::kind_of(back["boolean"]), Kind::Bool);
    EXPECT_EQ(orvel_json::kind_of(back["one"]), Kind::Integer);
    EXPECT_EQ(orvel_json::dump(back), orvel_json::dump(document));
}

TEST(JsonTest, UnsignedIntegersFoldIntoTheIntegerKind)
{
    Value constructed(5u);
    EXPECT_EQ(orvel_json::kind_of(constructed), orvel_json::kind_of(orvel_json::parse("5")));
    EXPECT_EQ(orvel_json::dump(constructed), "5");
    Value big(std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(orvel_json::kind_of(big), Kind::Real);

    Value nested = Value::object();
    nested["list"] = Value::array({Value(7u), big});
    orvel_json::normalize(nested);
    EXPECT_TRUE(nested["list"][0].is_number_integer() && !nested["list"][0].is_number_unsigned());
    EXPECT_TRUE(nested["list"][1].is_number_float());
}

TEST(JsonTest, RefusesNestingBeyondTheLimit)
{
    const int limit = orvel_json::MAX_DEPTH;
    const std::string at_limit = std::string(limit, '[') + std::string(limit, ']');
    const std::string beyond = std::string(limit + 1, '[') + std::string(limit + 1, ']');
    EXPECT_NO_THROW(orvel_json::parse(at_limit));
    EXPECT_THROW(orvel_json::parse(beyond), orvel_json::JsonError);
    // Far beyond: an error, not stack exhaustion.
    EXPECT_THROW(orvel_json::parse(std::string(1000000, '[')), orvel_json::JsonError);

    Value deep = Value::array();
    for (int i = 0; i < limit; ++i)
        deep = Value::array({deep});
    EXPECT_THROW(orvel_json::dump(deep), orvel_json::JsonError);
}

TEST(JsonTest, ErrorNamesLineAndColumn)
{
    try {
        orvel_json::parse("{\n  \"a\": x\n}");
        FAIL() << "no error";
    } catch (const orvel_json::JsonError& error) {
        EXPECT_NE(std::string(error.what()).find("line 2 column 8"), std::string::npos) << error.what();
    }
}

}   // namespace
