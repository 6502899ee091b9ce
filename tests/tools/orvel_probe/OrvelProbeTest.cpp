#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

orvel_test::ChildResult _probe(const std::vector<std::string>& arguments, const std::string& input = "")
{
    orvel_test::ChildOptions options;
    options.stdin_text = input;
    return orvel_test::run_child(ORVEL_PROBE_PATH, arguments, options);
}

struct CoerceCase { const char* name; std::vector<std::string> arguments; const char* out; };
class ProbeCoerceTest : public ::testing::TestWithParam<CoerceCase> {};

TEST_P(ProbeCoerceTest, PrintsTheResultAsJson)
{
    std::vector<std::string> arguments{"coerce"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const auto result = _probe(arguments);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProbeCoerceTest, ::testing::Values(
    CoerceCase{"Bool", {"bool", R"(" YES ")"}, "true\n"},
    CoerceCase{"BoolDefault", {"bool", R"("maybe")", "true"}, "true\n"},
    CoerceCase{"Int", {"int", R"("1e3")"}, "1000\n"},
    CoerceCase{"FloatNan", {"float", R"("nan")"}, "NaN\n"},
    CoerceCase{"Str", {"str", "1e16"}, "\"1e+16\"\n"},
    CoerceCase{"ListStr", {"list_str", R"([1, true, null, "a"])"}, "[\n  \"1\",\n  \"True\",\n  \"a\"\n]\n"},
    CoerceCase{"ListStrDefault", {"list_str", "5", R"(["d"])"}, "[\n  \"d\"\n]\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProbeTest, JsonFormatPrintsWithTheWriterOrFails)
{
    orvel_test::ScratchFolder scratch;
    const auto file = scratch.write_file("doc.json", R"({"b": "\u00e9", "a": [1.0]})");
    const auto result = _probe({"json-format", "--ensure-ascii", "--sort-keys", "--indent", "1", file.string()});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "{\n \"a\": [\n  1.0\n ],\n \"b\": \"\\u00e9\"\n}");

    const auto missing = _probe({"json-format", (scratch / "missing.json").string()});
    EXPECT_NE(missing.exit_code, 0);
    EXPECT_NE(missing.err.find("No such file or directory"), std::string::npos) << missing.err;
}

TEST(ProbeTest, JsonWriteWritesStandardInputAtomically)
{
    orvel_test::ScratchFolder scratch;
    const auto target = scratch / "sub" / "out.json";
    const auto result = _probe({"json-write", "--prefix", "out_", "--trailing-newline", target.string()}, R"({"x": 1})");
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(target), "{\n  \"x\": 1\n}\n");
}

TEST(ProbeTest, SettingsSaveThenLoadPrintsIdsAndTextForm)
{
    orvel_test::ScratchFolder scratch;
    const auto path = (scratch / "settings.bin").string();
    ASSERT_EQ(_probe({"settings-save", path}, R"({"A": 1, "B": 0.5})").exit_code, 0);
    const auto result = _probe({"settings-load", path}, R"({"B": 0.0, "A": 0, "N": "x"})");
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "A\nB\n--\n{\n  \"B\": 0.5,\n  \"A\": 1,\n  \"N\": \"x\"\n}\n");
}

TEST(ProbeTest, SettingsLoadOfCorruptFileShowsTheLogLines)
{
    orvel_test::ScratchFolder scratch;
    const auto path = scratch.write_file("settings.bin", "{not masked}").string();
    const auto result = _probe({"settings-load", path}, R"({"A": 0})");
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("(ERROR ")) << result.out;
    EXPECT_NE(result.out.find("\n(WARNING "), std::string::npos) << result.out;
    EXPECT_TRUE(result.out.ends_with("--\n{\n  \"A\": 0\n}\n")) << result.out;
}

}   // namespace
