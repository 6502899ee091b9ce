#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Hushlens/Backend/wine_and_proton_manager.h"

namespace wpm = wine_and_proton_manager;

TEST(WineAndProtonManagerTest, RecordDefaults)
{
    const auto candidate = wpm::make_candidate("custom", "/p");
    EXPECT_EQ(candidate->display_name, "");
    EXPECT_FALSE(candidate->appid.has_value());
    EXPECT_FALSE(candidate->proton_or_wine_binary.has_value());

    const wpm::WinePathValidationResult result{.valid = true};
    EXPECT_EQ(result.error_ui_string, "");
    EXPECT_TRUE(result.error_args.empty());

    const wpm::WineRunnerCandidate runner{.label = "System: wine", .path = "/usr/bin/wine"};
    EXPECT_EQ(runner.source, "");

    const wpm::PrefixNPClientState state{.intended_mode = NPClientInterfaceMode::OPTIMIZED, .actual_mode = std::nullopt, .ready = true};
    EXPECT_FALSE(state.intentionally_not_installed);
    EXPECT_EQ(state.actual_npclient_path, "");
}

TEST(WineAndProtonManagerTest, OutcomesNeverShareTheirProcessMaps)
{
    wpm::PrefixApplyOutcome first{.prefix = wpm::make_candidate("custom", "/a"), .success = true};
    const wpm::PrefixApplyOutcome second{.prefix = wpm::make_candidate("custom", "/b"), .success = true};
    first.running_processes["game.exe"].push_back(42);
    EXPECT_TRUE(second.running_processes.empty());
}

TEST(WineAndProtonManagerTest, BinarySetThroughAListReachesTheCallersRecord)
{
    const auto held = wpm::make_candidate("steam-proton", "/lib/steamapps/compatdata/20/pfx", "Game", "20");
    wpm::WinePrefixCandidates list{held};
    list.front()->proton_or_wine_binary = "/proton/files/bin/wine64";
    EXPECT_EQ(held->proton_or_wine_binary, std::filesystem::path("/proton/files/bin/wine64"));
}

TEST(WineAndProtonManagerTest, UntranslatedMessageFillsPlaceholders)
{
    EXPECT_EQ(wpm::WinePathValidationResult{.valid = false}.untranslated_error_message(), "");
    EXPECT_EQ((wpm::WinePathValidationResult{.valid = false, .error_ui_string = "Plain."}).untranslated_error_message(), "Plain.");
    const wpm::WinePathValidationResult filled{.valid = false,
                                               .error_ui_string = "{} then {1} and {0} {{x}}",
                                               .error_args = {std::string("a"), std::int64_t{7}}};
    EXPECT_EQ(filled.untranslated_error_message(), "a then 7 and a {x}");
}

TEST(WineAndProtonManagerTest, WrapperRelativePathJoinsTheBundleComponents)
{
    EXPECT_EQ(wpm::CROSSOVER_WRAPPER_WINE_RELATIVE_PATH(),
              std::filesystem::path("Contents/SharedSupport/CrossOver/CrossOver-Hosted Application/wine"));
}

struct PatternCase {
    const char* name;
    const RE2& (*pattern)();
    const char* text;
    bool matches;
    const char* group1;
    const char* group2;
};

namespace {

// The whole match and every group of the leftmost match; empty when there is none.
std::vector<std::string> search(std::string_view text, const RE2& pattern)
{
    std::vector<re2::StringPiece> groups(static_cast<std::size_t>(pattern.NumberOfCapturingGroups()) + 1);
    if (!pattern.Match(byte_pattern::piece(text), 0, text.size(), RE2::UNANCHORED, groups.data(),
                       static_cast<int>(groups.size())))
        return {};
    std::vector<std::string> result;
    for (const re2::StringPiece& group : groups)
        result.emplace_back(group.data() == nullptr ? "" : std::string(group.data(), group.size()));
    return result;
}

}   // namespace

class WineAndProtonManagerPatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(WineAndProtonManagerPatternTest, MatchesAndCaptures)
{
    const PatternCase& c = GetParam();
    const std::vector<std::string> match = search(c.text, c.pattern());
    ASSERT_EQ(!match.empty(), c.matches);
    if (!c.matches)
        return;
    EXPECT_EQ(match[1], c.group1);
    if (c.group2 != nullptr) {
        EXPECT_EQ(match[2], c.group2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerPatternTest, ::testing::Values(
    PatternCase{"VdfTabsAndQuotedFolder", wpm::_VDF_PATH_LINE_RE, "\t\t\"path\"\t\t\"/mnt/games\"", true, "/mnt/games", nullptr},
    PatternCase{"VdfCapitalKey", wpm::_VDF_PATH_LINE_RE, "\t\"Path\"\t\"/mnt/games\"", false, "", nullptr},
    PatternCase{"VdfSingleQuotes", wpm::_VDF_PATH_LINE_RE, "\t\"path\"\t'/mnt/games'", false, "", nullptr},
    PatternCase{"VdfTextAfterValue", wpm::_VDF_PATH_LINE_RE, "\"path\" \"/a\" x", false, "", nullptr},
    PatternCase{"AcfName", wpm::_ACF_APPNAME_RE, "  \"name\"  \"Proton 9.0\"  ", true, "Proton 9.0", nullptr},
    PatternCase{"BottlesFolderBeforeABottle", wpm::CROSSOVER_BOTTLES_DIR_PATH_RE,
                "x=\"/Users/a/Library/Application Support/CrossOver/Bottles/Steam\"", true,
                "/Users/a/Library/Application Support/CrossOver/Bottles", nullptr},
    PatternCase{"BottlesFolderAtTheEnd", wpm::CROSSOVER_BOTTLES_DIR_PATH_RE, "/u/CrossOver/Bottles", true,
                "/u/CrossOver/Bottles", nullptr},
    PatternCase{"NameMerelyBeginsWithBottles", wpm::CROSSOVER_BOTTLES_DIR_PATH_RE, "/u/CrossOver/BottlesOld/x", false,
                "", nullptr},
    PatternCase{"NeverSpansADoubleQuote", wpm::CROSSOVER_BOTTLES_DIR_PATH_RE, "/a\"/u/CrossOver/Bottles", true,
                "/u/CrossOver/Bottles", nullptr},
    PatternCase{"NeverSpansALineBreak", wpm::CROSSOVER_BOTTLES_DIR_PATH_RE, "/a\n/u/CrossOver/Bottles", true,
                "/u/CrossOver/Bottles", nullptr},
    PatternCase{"ConfigEmptyValue", wpm::CROSSOVER_CONFIG_VALUE_RE, "\"BottlePath\" = \"\"", true, "BottlePath", ""},
    PatternCase{"ConfigNoBlanks", wpm::CROSSOVER_CONFIG_VALUE_RE, "  \"BottlePath\"=\"/b\"", true, "BottlePath", "/b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WineAndProtonManagerTest, BottlesPatternNeverSpansANul)
{
    const std::string text("/a\0/u/CrossOver/Bottles", 23);
    const std::vector<std::string> match = search(text, wpm::CROSSOVER_BOTTLES_DIR_PATH_RE());
    ASSERT_FALSE(match.empty());
    EXPECT_EQ(match[1], "/u/CrossOver/Bottles");
}

TEST(WineAndProtonManagerTest, TextFileLinesEndAtLfCrOrCrlf)
{
    EXPECT_EQ(wpm::_split_text_file_lines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(wpm::_split_text_file_lines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(wpm::_splitlines("a\x0b" "b\xe2\x80\xa8" "c"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(wpm::_decode_utf8_replacing("a\xff" "b"), "a\xef\xbf\xbd" "b");
}

TEST(WineAndProtonManagerTest, PythonLinesAtTheEdges)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(wpm::_splitlines(""), Lines{});
    EXPECT_EQ(wpm::_splitlines("a\r\nb\x0c" "c\x1c" "d\x1d" "e\x1e" "f\xc2\x85" "g\xe2\x80\xa9" "h"),
              (Lines{"a", "b", "c", "d", "e", "f", "g", "h"}));
    // Lead bytes of other characters, or of a break cut short, are text.
    EXPECT_EQ(wpm::_splitlines("\xc2\xa9x\xe2\x80\xa6y\xe2\x80"), Lines{"\xc2\xa9x\xe2\x80\xa6y\xe2\x80"});
    EXPECT_EQ(wpm::_splitlines("x\xc2"), Lines{"x\xc2"});
    EXPECT_EQ(wpm::_splitlines("\n\n"), (Lines{"", ""}));
}

TEST(WineAndProtonManagerTest, PythonLinesBreakAtEveryPlaceOfALongLine)
{
    // Runs of plain text are passed eight bytes at a time: a break is found wherever it falls in a word.
    for (const std::string breaks : {"\n", "\r\n", "\x0b", "\x1e", "\xc2\x85", "\xe2\x80\xa8"}) {
        for (std::size_t at = 0; at <= 20; ++at) {
            const std::string before(at, 'x');
            const std::string after(20 - at, 'y');
            EXPECT_EQ(wpm::_splitlines(before + breaks + after + "\xc3\xa9"),
                      (std::vector<std::string>{before, after + "\xc3\xa9"}))
                << at;
        }
    }
    EXPECT_EQ(wpm::_splitlines(std::string(17, 'z') + "\x1f\x7f\xc3\xa9"),
              std::vector<std::string>{std::string(17, 'z') + "\x1f\x7f\xc3\xa9"});
}

TEST(WineAndProtonManagerTest, TextFileLinesAtTheEdges)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(wpm::_split_text_file_lines(""), Lines{});
    EXPECT_EQ(wpm::_split_text_file_lines("\n"), Lines{""});
    EXPECT_EQ(wpm::_split_text_file_lines("\r"), Lines{""});
    EXPECT_EQ(wpm::_split_text_file_lines("\r\r\n\n\r"), (Lines{"", "", "", ""}));
    EXPECT_EQ(wpm::_split_text_file_lines("x\r"), Lines{"x"});
    EXPECT_EQ(wpm::_split_text_file_lines(std::string("a\0b\nc", 5)), (Lines{std::string("a\0b", 3), "c"}));
    // A reader that has what it looks for stops there.
    Lines seen;
    wpm::_for_each_text_file_line("a\nstop\nb\n", [&seen](std::string_view line) {
        seen.emplace_back(line);
        return line != "stop";
    });
    EXPECT_EQ(seen, (Lines{"a", "stop"}));
    std::string decoded;
    const std::string valid = "valid";
    EXPECT_EQ(wpm::_utf8_text_of(valid, decoded).data(), valid.data());
    EXPECT_EQ(wpm::_utf8_text_of("a\xff", decoded), "a\xef\xbf\xbd");
}
