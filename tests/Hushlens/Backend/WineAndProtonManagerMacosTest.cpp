#include <chrono>

#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/OutsideTextRows.h"

using namespace wine_test;

namespace {

// Python's plistlib writes the fixtures in both forms.
void _write_plist_with_python(const fs::path& path, const std::string& value_expression, const std::string& form)
{
    const std::string script = "import plistlib, sys, datetime\n"
                               "value = " + value_expression + "\n"
                               "with open(sys.argv[1], 'wb') as f:\n"
                               "    plistlib.dump(value, f, fmt=plistlib.FMT_" + form + ", sort_keys=False)\n";
    const auto result = orvel_test::run_child("/usr/bin/python3", {"-c", script, path.string()});
    ASSERT_EQ(result.exit_code, 0) << result.err;
}

const char* const NESTED = "{'CFBundleIdentifier': 'com.codeweavers.CrossOver', '/Users/a/CrossOver/Bottles': 3, "
                           "'list': ['x', {'inner': 'y'}, 1.5, True, b'data', datetime.datetime(2020, 1, 2)], "
                           "'\\u00e9t\\u00e9': '\\u00e9'}";

}   // namespace

class WineAndProtonManagerMacosTest : public WineTest {};

TEST_F(WineAndProtonManagerMacosTest, XmlAndBinaryListsGiveTheSameStrings)
{
    _write_plist_with_python(home() / "a.plist", NESTED, "XML");
    _write_plist_with_python(home() / "b.plist", NESTED, "BINARY");
    const auto xml = wpm::_read_macos_plist(home() / "a.plist");
    const auto binary = wpm::_read_macos_plist(home() / "b.plist");
    ASSERT_TRUE(xml && binary) << log();
    const std::vector<std::string> expected = {"CFBundleIdentifier", "com.codeweavers.CrossOver",
                                               "/Users/a/CrossOver/Bottles", "list", "x", "inner", "y",
                                               "\xc3\xa9t\xc3\xa9", "\xc3\xa9"};
    EXPECT_EQ(wpm::_strings_from_nested_plist_value(*xml), expected);
    EXPECT_EQ(wpm::_strings_from_nested_plist_value(*binary), expected);
    EXPECT_EQ(binary->dictionary.at(1).second.kind, wpm::PlistValue::Kind::Integer);
    EXPECT_EQ(binary->dictionary.at(1).second.integer, 3);
}

TEST_F(WineAndProtonManagerMacosTest, ArrayAtTheTopIsReturnedAsIs)
{
    _write_plist_with_python(home() / "a.plist", "['one', 2]", "BINARY");
    const auto value = wpm::_read_macos_plist(home() / "a.plist");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->kind, wpm::PlistValue::Kind::Array);
    EXPECT_EQ(wpm::_strings_from_nested_plist_value(*value), (std::vector<std::string>{"one"}));
}

struct BadPlistCase {
    const char* name;
    const char* content;   // nullptr: no file
    bool logged;
};

class WineAndProtonManagerBadPlistTest : public WineTest, public ::testing::WithParamInterface<BadPlistCase> {};

TEST_P(WineAndProtonManagerBadPlistTest, AbsentNeverAFailure)
{
    const fs::path path = home() / "x.plist";
    if (GetParam().content != nullptr)
        write(path, GetParam().content);
    EXPECT_FALSE(wpm::_read_macos_plist(path).has_value());
    EXPECT_EQ(log().find("WineCompat: failed to read macOS plist at " + path.string() + ": ") != std::string::npos,
              GetParam().logged)
        << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerBadPlistTest, ::testing::Values(
    BadPlistCase{"Missing", nullptr, false},
    BadPlistCase{"Empty", "", true},
    BadPlistCase{"Garbage", "not a property list at all", true},
    BadPlistCase{"TruncatedXml", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key>", true},
    BadPlistCase{"TruncatedBinary", "bplist00\xd1\x01\x02", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A preferences file's folder is named by whoever made it: the line that tells of one unread stays one line,
// whatever the name holds.
TEST_F(WineAndProtonManagerMacosTest, APlistPathStaysInsideTheUnreadLine)
{
    for (const auto& row : orvel_test::outside_text_rows("Game", "My Game", "Jeu «Été» 正面")) {
        SCOPED_TRACE(row.name);
        write(home() / row.text / "x.plist", "not a property list at all");
        EXPECT_FALSE(wpm::_read_macos_plist(home() / row.text / "x.plist").has_value());
        EXPECT_NE(log().find("WineCompat: failed to read macOS plist at " + (home() / row.shown / "x.plist").string()
                             + ": not a valid XML or binary property list\n"),
                  std::string::npos)
            << log();
    }
}

namespace {

// Arrays inside arrays, `depth` of them, in either form; the binary one written by hand (plistlib recurses too).
std::string _nested_arrays_plist(std::uint32_t depth, bool binary)
{
    if (!binary) {
        std::string xml = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">";
        for (std::uint32_t i = 0; i < depth; ++i)
            xml += "<array>";
        for (std::uint32_t i = 0; i < depth; ++i)
            xml += "</array>";
        return xml + "</plist>\n";
    }
    std::string out = "bplist00";
    const auto big_endian = [&out](std::uint64_t value, int size) {
        for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
            out += static_cast<char>((value >> shift) & 0xff);
    };
    std::vector<std::uint64_t> offsets;
    for (std::uint32_t i = 0; i < depth; ++i) {
        offsets.push_back(out.size());
        out += '\xa1';   // an array of one, referring to the next object
        big_endian(i + 1, 4);
    }
    offsets.push_back(out.size());
    out += '\xa0';
    const std::uint64_t table = out.size();
    for (const std::uint64_t offset : offsets)
        big_endian(offset, 4);
    out += std::string(6, '\0') + "\x04\x04";
    big_endian(offsets.size(), 8);
    big_endian(0, 8);
    big_endian(table, 8);
    return out;
}

struct NestingCase {
    const char* name;
    std::uint32_t depth;
    bool binary;
    bool read;
};

class WineAndProtonManagerPlistNestingTest : public WineTest, public ::testing::WithParamInterface<NestingCase> {};

}   // namespace

// Deeper than any preferences file: refused before the parser, which would overflow the stack.
TEST_P(WineAndProtonManagerPlistNestingTest, DeepNestingIsRefusedUnread)
{
    const fs::path path = home() / "nested.plist";
    write(path, _nested_arrays_plist(GetParam().depth, GetParam().binary));
    const auto value = wpm::_read_macos_plist(path);
    EXPECT_EQ(value.has_value(), GetParam().read) << log();
    if (!GetParam().read) {
        EXPECT_NE(log().find("WineCompat: failed to read macOS plist at " + path.string()
                             + ": property list nested too deeply"),
                  std::string::npos)
            << log();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerPlistNestingTest, ::testing::Values(
    NestingCase{"XmlAtTheBound", 511, false, true},
    NestingCase{"BinaryAtTheBound", 511, true, true},
    NestingCase{"XmlTooDeep", 100000, false, false},
    NestingCase{"BinaryTooDeep", 100000, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerMacosTest, BinaryReferenceCycleIsRefused)
{
    std::string cycle = _nested_arrays_plist(2, true);
    cycle[8 + 4] = 0;   // the first array refers to itself
    write(home() / "cycle.plist", cycle);
    EXPECT_FALSE(wpm::_read_macos_plist(home() / "cycle.plist").has_value());
}

TEST_F(WineAndProtonManagerMacosTest, FolderIsNoPropertyList)
{
    fs::create_directories(home() / "folder.plist");
    EXPECT_FALSE(wpm::_read_macos_plist(home() / "folder.plist").has_value());
    EXPECT_EQ(log(), "");
}

TEST_F(WineAndProtonManagerMacosTest, CommandOutputLinesStrippedAndBlankOnesDropped)
{
    const fs::path program = make_executable(home() / "bin" / "padded",
                                             "#!/bin/sh\nprintf '  /Applications/CrossOver.app  \\n\\n\\r\\n"
                                             "/Other/CrossOver.app\\n'\n");
    EXPECT_EQ(wpm::_run_macos_metadata_command({program.string(), "kMDItemCFBundleIdentifier"}),
              (std::vector<std::string>{"/Applications/CrossOver.app", "/Other/CrossOver.app"}));
    EXPECT_EQ(log(), "");
}

TEST_F(WineAndProtonManagerMacosTest, ProgramIsLookedUpOnThePath)
{
    make_executable(home() / "bin" / "finder", "#!/bin/sh\necho \"$1\"\n");
    orvel_test::ScopedEnv path("PATH", (home() / "bin").string() + ":/usr/bin:/bin");
    EXPECT_EQ(wpm::_run_macos_metadata_command({"finder", "arg one"}), (std::vector<std::string>{"arg one"}));
}

TEST_F(WineAndProtonManagerMacosTest, MissingProgramLogsTheFailure)
{
    orvel_test::ScopedEnv path("PATH", (home() / "bin").string());
    EXPECT_TRUE(wpm::_run_macos_metadata_command({"mdfind", "x"}).empty());
    EXPECT_NE(log().find("WineCompat: macOS metadata command failed: ['mdfind', 'x']: "), std::string::npos) << log();
}

struct FailingCommandCase {
    const char* name;
    const char* script;
    const char* logged;   // empty: no line
};

class WineAndProtonManagerFailingCommandTest : public WineTest,
                                               public ::testing::WithParamInterface<FailingCommandCase> {};

TEST_P(WineAndProtonManagerFailingCommandTest, EmptyListAndAtMostOneLine)
{
    const fs::path program = make_executable(home() / "fail", GetParam().script);
    EXPECT_TRUE(wpm::_run_macos_metadata_command({program.string()}).empty());
    const std::string expected = GetParam().logged;
    if (expected.empty()) {
        EXPECT_EQ(log(), "");
    } else {
        EXPECT_NE(log().find("WineCompat: macOS metadata command returned 1: ['" + program.string() + "']: "
                             + expected),
                  std::string::npos)
            << log();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerFailingCommandTest, ::testing::Values(
    FailingCommandCase{"WithStandardError", "#!/bin/sh\necho found >&1\necho '  query failed  ' >&2\nexit 1\n",
                       "query failed\n"},
    FailingCommandCase{"SilentFailure", "#!/bin/sh\necho ignored\nexit 1\n", ""},
    FailingCommandCase{"BlankStandardError", "#!/bin/sh\necho '   ' >&2\nexit 1\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerMacosTest, HangingCommandIsKilledAtTheTimeOut)
{
    const fs::path program = make_executable(home() / "hang", "#!/bin/sh\necho early\n/bin/sleep 30\n");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(wpm::_run_macos_metadata_command({program.string()}, 0.5).empty());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_NE(log().find("WineCompat: macOS metadata command failed: ['" + program.string() + "']: "),
              std::string::npos);
    EXPECT_NE(log().find("timed out after 0.5 seconds"), std::string::npos) << log();
}
