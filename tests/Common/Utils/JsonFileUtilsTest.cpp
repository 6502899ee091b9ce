#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "Common/Utils/JsonFileUtils.h"
#include "tests/Common/Utils/FolderListing.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;
using JsonFileUtils::Value;

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
const double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();

Value _j(const char* text)
{
    return orvel_json::parse(text);
}

// ---- coerce_bool --------------------------------------------------------------------------------------

struct BoolCase { const char* name; const char* json; bool default_value; bool out; };
class CoerceBoolTest : public ::testing::TestWithParam<BoolCase> {};

TEST_P(CoerceBoolTest, TakesBooleansNumbersAndWords)
{
    EXPECT_EQ(JsonFileUtils::coerce_bool(_j(GetParam().json), GetParam().default_value), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoerceBoolTest, ::testing::Values(
    BoolCase{"True", "true", false, true},
    BoolCase{"False", "false", true, false},
    BoolCase{"YesWithBlanks", R"("  YES ")", false, true},
    BoolCase{"Off", R"("Off")", true, false},
    BoolCase{"OneText", R"("1")", false, true},
    BoolCase{"NText", R"("n")", true, false},
    BoolCase{"TwoTextIsDefault", R"("2")", true, true},
    BoolCase{"MaybeIsDefault", R"("maybe")", true, true},
    BoolCase{"EmptyTextIsDefault", R"("")", true, true},
    BoolCase{"Two", "2", false, true},
    BoolCase{"Half", "0.5", false, true},
    BoolCase{"Zero", "0", true, false},
    BoolCase{"ZeroReal", "0.0", true, false},
    BoolCase{"NegativeZero", "-0.0", true, false},
    BoolCase{"NotANumber", "NaN", false, true},
    BoolCase{"NullIsDefault", "null", true, true},
    BoolCase{"ArrayIsDefault", "[]", true, true},
    BoolCase{"ObjectIsDefault", "{}", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- coerce_int ---------------------------------------------------------------------------------------

struct IntCase { const char* name; const char* json; std::int64_t out; };
class CoerceIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(CoerceIntTest, GoesThroughADoubleAndTruncates)
{
    EXPECT_EQ(JsonFileUtils::coerce_int(_j(GetParam().json), -99), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoerceIntTest, ::testing::Values(
    IntCase{"True", "true", 1},
    IntCase{"False", "false", 0},
    IntCase{"Text", R"("12")", 12},
    IntCase{"RealTextWithBlanks", R"(" 7.9 ")", 7},
    IntCase{"NegativeReal", "-2.5", -2},
    IntCase{"ExponentText", R"("1e3")", 1000},
    IntCase{"AboveTwoToFiftyThree", "9007199254740993", 9007199254740992},
    IntCase{"WordIsDefault", R"("abc")", -99},
    IntCase{"HexIsDefault", R"("0x10")", -99},
    IntCase{"NanTextIsDefault", R"("nan")", -99},
    IntCase{"InfTextIsDefault", R"("inf")", -99},
    IntCase{"NullIsDefault", "null", -99},
    IntCase{"ArrayIsDefault", "[1]", -99},
    IntCase{"NotANumberIsDefault", "NaN", -99},
    IntCase{"InfinityIsDefault", "-Infinity", -99},
    IntCase{"AboveRangeSaturates", "1e30", std::numeric_limits<std::int64_t>::max()},
    IntCase{"AboveRangeTextSaturates", R"("9.3e18")", std::numeric_limits<std::int64_t>::max()},
    IntCase{"Int64MaxSaturates", "9223372036854775807", std::numeric_limits<std::int64_t>::max()},
    IntCase{"BelowRangeSaturates", "-1e30", std::numeric_limits<std::int64_t>::min()},
    IntCase{"Int64Min", "-9223372036854775808", std::numeric_limits<std::int64_t>::min()}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- coerce_float -------------------------------------------------------------------------------------

struct FloatCase { const char* name; const char* json; double out; };
class CoerceFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(CoerceFloatTest, TakesNumbersAndTexts)
{
    const double result = JsonFileUtils::coerce_float(_j(GetParam().json), -1.5);
    if (std::isnan(GetParam().out))
        EXPECT_TRUE(std::isnan(result));
    else
        EXPECT_EQ(result, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoerceFloatTest, ::testing::Values(
    FloatCase{"False", "false", 0.0},
    FloatCase{"True", "true", 1.0},
    FloatCase{"Integer", "3", 3.0},
    FloatCase{"LeadingPointText", R"(".5")", 0.5},
    FloatCase{"NanText", R"("nan")", NAN_VALUE},
    FloatCase{"NegativeInfinityText", R"("-Infinity")", -INF},
    FloatCase{"OverflowText", R"("1e400")", INF},
    FloatCase{"NotANumberStays", "NaN", NAN_VALUE},
    FloatCase{"InfinityStays", "Infinity", INF},
    FloatCase{"CommaIsDefault", R"("1,5")", -1.5},
    FloatCase{"EmptyTextIsDefault", R"("")", -1.5},
    FloatCase{"NullIsDefault", "null", -1.5},
    FloatCase{"ObjectIsDefault", "{}", -1.5}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- coerce_str ---------------------------------------------------------------------------------------

struct StrCase { const char* name; const char* json; const char* out; };
class CoerceStrTest : public ::testing::TestWithParam<StrCase> {};

TEST_P(CoerceStrTest, GivesTheTextForm)
{
    EXPECT_EQ(JsonFileUtils::coerce_str(_j(GetParam().json), "default"), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoerceStrTest, ::testing::Values(
    StrCase{"NullIsDefault", "null", "default"},
    StrCase{"EmptyTextStays", R"("")", ""},
    StrCase{"TextNotTrimmed", R"(" a ")", " a "},
    StrCase{"True", "true", "True"},
    StrCase{"Integer", "5", "5"},
    StrCase{"NegativeInteger", "-5", "-5"},
    StrCase{"IntegralReal", "2.0", "2.0"},
    StrCase{"NegativeZero", "-0.0", "-0.0"},
    StrCase{"ExponentSixteen", "1e16", "1e+16"},
    StrCase{"TenThousandth", "0.0001", "0.0001"},
    StrCase{"HundredThousandth", "0.00001", "1e-05"},
    StrCase{"NotANumber", "NaN", "nan"},
    StrCase{"NegativeInfinity", "-Infinity", "-inf"},
    StrCase{"ArrayPrinted", R"([1, "a", true, null, 2.5, []])", "[1, 'a', True, None, 2.5, []]"},
    StrCase{"ObjectPrinted", R"({"k": {"n": "it's"}})", "{'k': {'n': \"it's\"}}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonFileUtilsTest, CoerceStrOfTooDeepContainerGivesDefault)
{
    Value deep = Value::array();
    for (int i = 0; i < orvel_json::MAX_DEPTH + 1; ++i)
        deep = Value::array({deep});
    EXPECT_EQ(JsonFileUtils::coerce_str(deep, "default"), "default");
}

// ---- coerce_list_str ----------------------------------------------------------------------------------

using Texts = std::vector<std::string>;
struct ListCase { const char* name; const char* json; std::optional<Texts> default_value; Texts out; };
class CoerceListStrTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(CoerceListStrTest, ConvertsElementsOrCopiesDefault)
{
    EXPECT_EQ(JsonFileUtils::coerce_list_str(_j(GetParam().json), GetParam().default_value), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoerceListStrTest, ::testing::Values(
    ListCase{"TextWithoutDefault", R"("a")", std::nullopt, {}},
    ListCase{"TextWithDefault", R"("a")", Texts{"d"}, {"d"}},
    ListCase{"SkipsNull", R"([null, 1, "b"])", std::nullopt, {"1", "b"}},
    ListCase{"ConvertsScalars", R"([1, true, null, "a"])", std::nullopt, {"1", "True", "a"}},
    ListCase{"EmptyArrayIgnoresDefault", "[]", Texts{"d"}, {}},
    ListCase{"NullWithDefault", "null", Texts{"x", "y"}, {"x", "y"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonFileUtilsTest, CoerceListStrAnswersACopyOfTheDefault)
{
    const std::optional<Texts> default_value = Texts{"d"};
    Texts result = JsonFileUtils::coerce_list_str(Value("text"), default_value);
    result.push_back("changed");
    EXPECT_EQ(*default_value, Texts{"d"});
}

// ---- safe_mapping, safe_list, member -----------------------------------------------------------------

TEST(JsonFileUtilsTest, SafeMappingAndListAnswerTheCallersOwnValue)
{
    const Value object = _j(R"({"a": 1})");
    const Value array = _j("[1]");
    EXPECT_EQ(&JsonFileUtils::safe_mapping(object), &object);
    EXPECT_EQ(&JsonFileUtils::safe_list(array), &array);
    for (const Value& other : {array, Value("text"), Value()}) {
        EXPECT_TRUE(JsonFileUtils::safe_mapping(other).is_object());
        EXPECT_TRUE(JsonFileUtils::safe_mapping(other).empty());
    }
    EXPECT_TRUE(JsonFileUtils::safe_list(object).is_array());
    EXPECT_TRUE(JsonFileUtils::safe_list(object).empty());
}

TEST(JsonFileUtilsTest, MissingMemberReadsAsNull)
{
    const Value document = _j(R"({"a": {"b": 2}})");
    EXPECT_EQ(JsonFileUtils::coerce_int(JsonFileUtils::member(JsonFileUtils::member(document, "a"), "b")), 2);
    EXPECT_TRUE(JsonFileUtils::member(document, "x").is_null());
    EXPECT_TRUE(JsonFileUtils::member(Value(5), "a").is_null());
}

// ---- deep merge ---------------------------------------------------------------------------------------

struct MergeCase { const char* name; const char* dst; const char* src; const char* out; };
class DeepMergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(DeepMergeTest, SourceWinsAndUnknownMembersStay)
{
    Value dst = _j(GetParam().dst);
    const Value src = _j(GetParam().src);
    const Value src_before = src;
    Value& result = JsonFileUtils::deep_merge_preserve_unknown(dst, src);
    EXPECT_EQ(&result, &dst);
    EXPECT_EQ(orvel_json::dump(dst), orvel_json::dump(_j(GetParam().out)));   // compares order too
    EXPECT_EQ(orvel_json::dump(src), orvel_json::dump(src_before));
}

INSTANTIATE_TEST_SUITE_P(Cases, DeepMergeTest, ::testing::Values(
    MergeCase{"Example", R"({"a": 1, "x": {"k": 1, "u": 2}, "z": [1, 2]})", R"({"x": {"k": 5}, "z": [3], "n": true})",
              R"({"a": 1, "x": {"k": 5, "u": 2}, "z": [3], "n": true})"},
    MergeCase{"ObjectOverArray", R"({"x": [1]})", R"({"x": {"k": 1}})", R"({"x": {"k": 1}})"},
    MergeCase{"ScalarOverObject", R"({"x": {"k": 1}})", R"({"x": 5})", R"({"x": 5})"},
    MergeCase{"EmptySource", R"({"a": 1})", "{}", R"({"a": 1})"},
    MergeCase{"EmptyDestination", "{}", R"({"b": 1, "a": 2})", R"({"b": 1, "a": 2})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonFileUtilsTest, DeepMergeRefusesNonObjects)
{
    Value dst = _j("[1]");
    EXPECT_THROW(JsonFileUtils::deep_merge_preserve_unknown(dst, _j("{}")), std::invalid_argument);
}

// ---- record conversion --------------------------------------------------------------------------------

enum class Level : int { Low = 1, High = 2 };
enum class Mode : int { Blur, Dim };
std::string_view enum_text(Mode mode)
{
    return mode == Mode::Blur ? "Blur" : "Dim";
}

struct Point {
    int x;
    double y;
    static constexpr auto fields()
    {
        return std::make_tuple(JsonFileUtils::field("x", &Point::x), JsonFileUtils::field("y", &Point::y));
    }
};

class Shape
{
public:
    Shape(std::string name, std::vector<Point> points) : _name(std::move(name)), _points(std::move(points)) {}
    const std::string& name() const { return _name; }
    const std::vector<Point>& points() const { return _points; }
    Level level() const { return Level::High; }
    Mode mode() const { return Mode::Dim; }
    std::optional<int> missing() const { return std::nullopt; }
    std::tuple<Point, std::string> pair() const { return {Point{3, 4.0}, "t"}; }

    static constexpr auto fields()
    {
        return std::make_tuple(JsonFileUtils::field("name", &Shape::name), JsonFileUtils::field("points", &Shape::points),
                               JsonFileUtils::field("level", &Shape::level), JsonFileUtils::field("mode", &Shape::mode),
                               JsonFileUtils::field("missing", &Shape::missing),
                               JsonFileUtils::field("pair", &Shape::pair));
    }

private:
    std::string _name;
    std::vector<Point> _points;
};

TEST(NamedtupleToJsonTest, ConvertsRecordsInDeclarationOrder)
{
    const Shape shape("s", {Point{1, 0.5}, Point{2, 1.0}});
    EXPECT_EQ(orvel_json::dump(JsonFileUtils::namedtuple_to_json_compatible(shape)),
              orvel_json::dump(_j(R"({"name": "s", "points": [{"x": 1, "y": 0.5}, {"x": 2, "y": 1.0}],
                                      "level": 2, "mode": "Dim", "missing": null, "pair": [[3, 4.0], "t"]})")));
}

TEST(NamedtupleToJsonTest, ConvertsMapKeysToText)
{
    const std::map<int, std::string> by_number{{1, "a"}};
    const std::map<bool, int> by_truth{{false, 0}, {true, 1}};
    const std::map<Mode, int> by_mode{{Mode::Blur, 1}};
    EXPECT_EQ(JsonFileUtils::namedtuple_to_json_compatible(by_number), _j(R"({"1": "a"})"));
    EXPECT_EQ(JsonFileUtils::namedtuple_to_json_compatible(by_truth), _j(R"({"False": 0, "True": 1})"));
    EXPECT_EQ(JsonFileUtils::namedtuple_to_json_compatible(by_mode), _j(R"({"Blur": 1})"));
}

TEST(NamedtupleToJsonTest, ScalarsAndSequencesKeepTheirKinds)
{
    const auto converted = JsonFileUtils::namedtuple_to_json_compatible(std::make_tuple(3, 3.0, true, std::uint64_t{5}));
    EXPECT_EQ(orvel_json::dump(converted), "[\n  3,\n  3.0,\n  true,\n  5\n]");
    EXPECT_EQ(orvel_json::kind_of(converted[3]), orvel_json::Kind::Integer);
    EXPECT_EQ(JsonFileUtils::namedtuple_to_json_compatible(std::array<Point, 1>{Point{7, 8.5}}), _j("[[7, 8.5]]"));
}

// ---- reading ------------------------------------------------------------------------------------------

class JsonFileTest : public ::testing::Test
{
protected:
    orvel_test::ScratchFolder _scratch;
};

TEST_F(JsonFileTest, ReadsAnyKindOfValue)
{
    EXPECT_EQ(JsonFileUtils::read_json_file(_scratch.write_file("a.json", "[1, 2]")), _j("[1, 2]"));
    const Value with_nan = JsonFileUtils::read_json_file(_scratch.write_file("b.json", R"({"a": NaN})"));
    EXPECT_TRUE(std::isnan(with_nan["a"].get<double>()));
    const Value repeated = JsonFileUtils::read_json_file(_scratch.write_file("c.json", "{\"a\": 1,\r\n \"a\": 2}\r\n"));
    EXPECT_EQ(repeated.size(), 1u);
    EXPECT_EQ(repeated["a"], 2);
}

struct ReadFailureCase { const char* name; const char* content; bool is_file_error; };
class ReadJsonFileFailureTest : public JsonFileTest, public ::testing::WithParamInterface<ReadFailureCase> {};

TEST_P(ReadJsonFileFailureTest, Fails)
{
    fs::path path = _scratch / "missing.json";
    if (GetParam().content != nullptr)
        path = _scratch.write_file("doc.json", GetParam().content);
    if (GetParam().is_file_error)
        EXPECT_THROW(JsonFileUtils::read_json_file(path), fs::filesystem_error);
    else
        EXPECT_THROW(JsonFileUtils::read_json_file(path), orvel_json::JsonError);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadJsonFileFailureTest, ::testing::Values(
    ReadFailureCase{"Missing", nullptr, true},
    ReadFailureCase{"Empty", "", false},
    ReadFailureCase{"ByteOrderMark", "\xef\xbb\xbf{}", false},
    ReadFailureCase{"InvalidUtf8", "[\"\xff\"]", false},
    ReadFailureCase{"NotJson", "{", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JsonFileTest, ReadingAFolderFails)
{
    fs::create_directory(_scratch / "folder");
    EXPECT_THROW(JsonFileUtils::read_json_file(_scratch / "folder"), fs::filesystem_error);
}

// ---- atomic writing -----------------------------------------------------------------------------------

TEST_F(JsonFileTest, AtomicWriteCreatesFolderAndOwnerOnlyTarget)
{
    const fs::path target = _scratch / "new" / "deeper" / "profile.json";
    JsonFileUtils::atomic_write_json_file(target, _j(R"({"b": 1, "a": []})"), "profile_");
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(target), "{\n  \"b\": 1,\n  \"a\": []\n}");
    EXPECT_EQ(orvel_test::names_in(target.parent_path()), std::vector<std::string>{"profile.json"});
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(JsonFileTest, AtomicWriteHonoursLayoutOptions)
{
    const fs::path target = _scratch / "manifest.json";
    JsonFileUtils::atomic_write_json_file(target, _j(R"({"b": "\u00e9", "a": 1})"), "manifest_", 4, true, true, true);
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(target), "{\n    \"a\": 1,\n    \"b\": \"\\u00e9\"\n}\n");
}

TEST_F(JsonFileTest, AtomicWriteOfUnwritableValueKeepsPreviousTarget)
{
    const fs::path target = _scratch.write_file("profile.json", "previous");
    EXPECT_THROW(JsonFileUtils::atomic_write_json_file(target, Value(std::string("\xff")), "profile_"),
                 orvel_json::JsonError);
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(target), "previous");
    EXPECT_EQ(orvel_test::names_in(_scratch.path()), std::vector<std::string>{"profile.json"});
}

TEST_F(JsonFileTest, AtomicWriteOntoNonEmptyFolderLeavesNoTemporary)
{
    _scratch.write_file("profile.json/inner", "x");
    EXPECT_THROW(JsonFileUtils::atomic_write_json_file(_scratch / "profile.json", _j("{}"), "profile_"),
                 fs::filesystem_error);
    EXPECT_EQ(orvel_test::names_in(_scratch.path()), std::vector<std::string>{"profile.json"});
}

TEST_F(JsonFileTest, AtomicWriteWithoutFolderFails)
{
    EXPECT_THROW(JsonFileUtils::atomic_write_json_file("bare.json", _j("{}"), "bare_"), fs::filesystem_error);
    EXPECT_FALSE(fs::exists("bare.json"));
}

}   // namespace
