#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/LongLines.h"

using namespace wine_test;

struct TemplateCase {
    const char* name;
    const char* text;
    const char* expected;   // "{H}" is HOME
};

class WineAndProtonManagerTemplateTest : public WineTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(WineAndProtonManagerTemplateTest, Expands)
{
    orvel_test::ScopedEnv user("USER", std::nullopt);
    orvel_test::ScopedEnv not_set("NOT_SET", std::nullopt);
    orvel_test::ScopedEnv empty("EMPTY_ONE", std::string());
    orvel_test::ScopedEnv some("SOME_DIR", std::string("/some"));
    std::string expected = GetParam().expected;
    for (std::size_t at = expected.find("{H}"); at != std::string::npos; at = expected.find("{H}"))
        expected.replace(at, 3, home().string());
    EXPECT_EQ(wpm::_expand_crossover_path_template(GetParam().text), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerTemplateTest, ::testing::Values(
    TemplateCase{"Home", "${HOME}/Library/Application Support/CrossOver/Bottles",
                 "{H}/Library/Application Support/CrossOver/Bottles"},
    TemplateCase{"UserNotSet", "${USER}", ""},
    TemplateCase{"UnknownStays", "${NOT_SET}/x", "${NOT_SET}/x"},
    TemplateCase{"EnvironmentEvenEmpty", "${EMPTY_ONE}/x", "/x"},
    TemplateCase{"Environment", "${SOME_DIR}/x", "/some/x"},
    TemplateCase{"Tilde", "~/Bottles", "{H}/Bottles"},
    TemplateCase{"DollarName", "$HOME/Bottles", "{H}/Bottles"},
    TemplateCase{"DollarUnknownStays", "$NOT_SET/b", "$NOT_SET/b"},
    TemplateCase{"EmptyBraces", "${}/b", "${}/b"},
    TemplateCase{"Unclosed", "${HOME/b", "${HOME/b"}),
    [](const auto& info) { return std::string(info.param.name); });

class WineAndProtonManagerCrossoverConfigTest : public WineTest {};

TEST_F(WineAndProtonManagerCrossoverConfigTest, PathListSplitsAtColonsOnly)
{
    EXPECT_EQ(wpm::_crossover_bottles_dir_paths_from_path_list("/a : ~/b::"),
              (std::vector<fs::path>{"/a", home() / "b"}));
    EXPECT_EQ(wpm::_crossover_bottles_dir_paths_from_path_list("/a;/b"), (std::vector<fs::path>{"/a;/b"}));
    EXPECT_TRUE(wpm::_crossover_bottles_dir_paths_from_path_list("").empty());
}

struct ValueLineCase {
    const char* name;
    std::string line;
    bool counts;
    std::string value;
};

class WineAndProtonManagerValueLineTest : public WineTest, public ::testing::WithParamInterface<ValueLineCase> {};

TEST_P(WineAndProtonManagerValueLineTest, ValueOfBottlePath)
{
    const fs::path file = write(home() / "CrossOver.conf", std::string("[CrossOver]\n") + GetParam().line + "\n");
    const auto values = wpm::_crossover_config_values(file, "BottlePath");
    if (!GetParam().counts) {
        EXPECT_TRUE(values.empty());
        return;
    }
    EXPECT_EQ(values, (std::vector<std::string>{GetParam().value}));
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerValueLineTest, ::testing::Values(
    ValueLineCase{"Template", "\"BottlePath\" = \"${HOME}/Bottles\"", true, "${HOME}/Bottles"},
    ValueLineCase{"NoBlanks", "  \"BottlePath\"=\"/b\"", true, "/b"},
    ValueLineCase{"EmptyValue", "\"BottlePath\" = \"\"", true, ""},
    ValueLineCase{"SemicolonComment", ";\"BottlePath\" = \"/b\"", false, ""},
    ValueLineCase{"HashComment", "  #\"BottlePath\" = \"/b\"", false, ""},
    ValueLineCase{"LowerCaseKey", "\"bottlepath\" = \"/b\"", false, ""},
    ValueLineCase{"TextAfterValue", "\"BottlePath\" = \"/b\" ; note", false, ""},
    ValueLineCase{"UnquotedKey", "BottlePath = \"/b\"", false, ""},
    ValueLineCase{"UndecodableBytes", "\"BottlePath\" = \"/b\xff\"", true, "/b\xef\xbf\xbd"},
    ValueLineCase{"MegabytesValue", "\"BottlePath\" = \"" + orvel_test::megabytes_of('v') + "\"", true,
                  orvel_test::megabytes_of('v')},
    ValueLineCase{"Quotes", orvel_test::quotes_line(), false, ""},
    ValueLineCase{"QuotedQuotes", "\"BottlePath\" = \"" + orvel_test::quotes_line(), false, ""},
    ValueLineCase{"Braces", orvel_test::braces_line(), false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerCrossoverConfigTest, ManyUnclosedReferencesStayAsWritten)
{
    // Each "${" without a "}" after it once cost a search to the end of the text.
    orvel_test::ScopedEnv not_set("NOT_SET", std::nullopt);
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "${";
    EXPECT_EQ(wpm::_expand_crossover_path_template(text + "/b"), text + "/b");
    EXPECT_EQ(wpm::_expand_crossover_path_template("${NOT_SET" + text), "${NOT_SET" + text);
    orvel_test::ScopedEnv some("SOME_DIR", std::string("/some"));
    EXPECT_EQ(wpm::_expand_crossover_path_template("/a:$SOME_DIR${x${SOME_DIR}${"), "/a:/some${x${SOME_DIR}${");
}

TEST_F(WineAndProtonManagerCrossoverConfigTest, EntriesOfEveryKeyInFileOrder)
{
    const auto entries = wpm::_crossover_config_entries_from_text(
        "[Bottle]\n\"Version\" = \"23.7\"\n;\"Version\" = \"1\"\n\"BottlePath\" = \"/a\"\n\"Version\" = \"2\"\n");
    EXPECT_EQ(entries, (wpm::CrossoverConfigEntries{{"Version", "23.7"}, {"BottlePath", "/a"}, {"Version", "2"}}));
    EXPECT_EQ(wpm::_crossover_config_values_of(entries, "Version"), (std::vector<std::string>{"23.7", "2"}));
    EXPECT_TRUE(wpm::_crossover_config_values_of(entries, "version").empty());
}

TEST_F(WineAndProtonManagerCrossoverConfigTest, LongLinesDoNotEndTheFile)
{
    const fs::path file = write(home() / "c.conf", orvel_test::punctuation_lines() + "\"BottlePath\" = \"/one\"\n");
    EXPECT_EQ(wpm::_crossover_config_values(file, "BottlePath"), (std::vector<std::string>{"/one"}));
}

TEST_F(WineAndProtonManagerCrossoverConfigTest, ValuesInFileOrderAndMissingFiles)
{
    const fs::path file = write(home() / "c.conf", "\"BottlePath\" = \"/one\"\r\n\"Other\" = \"x\"\r\n"
                                                   "\"BottlePath\" = \"/two\"\r\n");
    EXPECT_EQ(wpm::_crossover_config_values(file, "BottlePath"), (std::vector<std::string>{"/one", "/two"}));
    EXPECT_TRUE(wpm::_crossover_config_values(home() / "missing.conf", "BottlePath").empty());
    fs::create_directories(home() / "folder.conf");
    EXPECT_TRUE(wpm::_crossover_config_values(home() / "folder.conf", "BottlePath").empty());
}

TEST_F(WineAndProtonManagerCrossoverConfigTest, ConfigFilesOncePerNormalisedPath)
{
    const fs::path first = home() / "Applications" / "CrossOver.app";
    const fs::path second = home() / "Other" / "CrossOver.app";
    fs::create_directories(first / "Contents/SharedSupport/CrossOver/etc");
    fs::create_directories(second.parent_path());
    fs::create_symlink(first, second);
    const auto files = wpm::_crossover_config_file_paths({first, second, first});
    EXPECT_EQ(files, (std::vector<fs::path>{home() / "Library/Application Support/CrossOver/CrossOver.conf",
                                            first / "Contents/SharedSupport/CrossOver/etc/CrossOver.conf"}));
}

TEST_F(WineAndProtonManagerCrossoverConfigTest, BottlePathValuesBeforeCxBottlePath)
{
    write(home() / "Library/Application Support/CrossOver/CrossOver.conf",
          "\"CX_BOTTLE_PATH\" = \"/cx1:/cx2\"\n\"BottlePath\" = \"/bp1\"\n\"BottlePath\" = \"~/bp2\"\n");
    const fs::path bundle = home() / "Applications" / "CrossOver.app";
    write(bundle / "Contents/SharedSupport/CrossOver/etc/CrossOver.conf", "\"BottlePath\" = \"/bp1\"\n");
    EXPECT_EQ(wpm::_crossover_bottles_dir_paths_from_config_files({bundle}),
              (std::vector<fs::path>{"/bp1", home() / "bp2", "/cx1", "/cx2", "/bp1"}));
}
