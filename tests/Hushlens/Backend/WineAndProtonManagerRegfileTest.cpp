#include "Common/Utils/PyText.h"
#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/LongLines.h"
#include "tests/support/OutsideTextRows.h"

using namespace wine_test;

namespace {

const std::string HEADER = "WINE REGISTRY Version 2\n";
const std::string NPCLIENT_HEADER = "[Software\\\\NaturalPoint\\\\NATURALPOINT\\\\NPClient Location] 1700000000\n";

struct NpclientReadCase {
    const char* name;
    std::string body;
    std::optional<std::string> path;
};

class WineNpclientReadTest : public WineTest, public ::testing::WithParamInterface<NpclientReadCase>
{
};

}   // namespace

TEST_P(WineNpclientReadTest, ReadsThePathOfTheNpclientSection)
{
    write(home() / "pfx" / "user.reg", HEADER + GetParam().body);
    EXPECT_EQ(wpm::_read_npclient_path_from_user_reg(home() / "pfx"), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineNpclientReadTest, ::testing::Values(
    NpclientReadCase{"Wired", NPCLIENT_HEADER + "\"Path\"=\"Z:\\\\home\\\\u\\\\modules\\\\\"\n", "Z:\\home\\u\\modules\\"},
    NpclientReadCase{"PathAboveTheHeaderIsIgnored", "\"Path\"=\"C:\\\\x\"\n" + NPCLIENT_HEADER, std::nullopt},
    NpclientReadCase{"NextHeaderEndsTheSection", NPCLIENT_HEADER + "[Other]\n\"Path\"=\"C:\\\\x\"\n", std::nullopt},
    NpclientReadCase{"SingleBackslashLowerCaseHeader",
                     "[software\\naturalpoint\\naturalpoint\\npclient location\\sub]\n\"path\" = \"C:\\\\y\"\n",
                     "C:\\y"},
    NpclientReadCase{"OtherPartsBetweenDoNotMatch",
                     "[Software\\\\X\\\\NaturalPoint\\\\NATURALPOINT\\\\NPClient Location]\n\"Path\"=\"C:\\\\x\"\n",
                     std::nullopt},
    NpclientReadCase{"BracketWithoutCloseIsAValueLine", NPCLIENT_HEADER + "[broken\n\"Path\"=\"C:\\\\z\"\n", "C:\\z"},
    NpclientReadCase{"NothingAfterTheEqualsSignGoesOn", NPCLIENT_HEADER + "\"Path\"=\n\"Path\"=\"\"\n", ""},
    NpclientReadCase{"TypePrefixKept", NPCLIENT_HEADER + "\"Path\"=str(2):\"C:\\\\a\"\n", "str(2):\"C:\\a\""},
    // Lines are told apart by their first bytes unless white space (of any kind) or a byte beyond ASCII leads.
    NpclientReadCase{"IndentedHeaderAndPath",
                     " \t" + NPCLIENT_HEADER + "\x1c\xc2\xa0\xe3\x80\x80\"PATH\" = \"C:\\\\i\" \r\n", "C:\\i"},
    NpclientReadCase{"HeaderAfterANoBreakSpace", "\xc2\xa0" + NPCLIENT_HEADER + "\"Path\"=\"C:\\\\n\"\n", "C:\\n"},
    NpclientReadCase{"OtherValueLinesAndControlBytesBeforeThePath",
                     NPCLIENT_HEADER + "@=\"x\"\n\x1a\"Path\"=\"C:\\\\no\"\n#time=1\n\"Path\"=\"C:\\\\yes\"\n", "C:\\yes"},
    NpclientReadCase{"IndentedOtherHeaderEndsTheSection",
                     NPCLIENT_HEADER + "\x0b[Other]\n\"Path\"=\"C:\\\\x\"\n", std::nullopt},
    NpclientReadCase{"PathWordElsewhereOnTheLine", NPCLIENT_HEADER + "x\"Path\"=\"C:\\\\x\"\n", std::nullopt},
    NpclientReadCase{"MegabytesPathAfterLongLines",
                     NPCLIENT_HEADER + orvel_test::punctuation_lines() + "\"Path\"=\"" + orvel_test::megabytes_of('p') + "\"\n",
                     orvel_test::megabytes_of('p')},
    NpclientReadCase{"QuotesAfterTheEqualsSign", NPCLIENT_HEADER + "\"Path\"=" + orvel_test::quotes_line() + "\n",
                     std::string(orvel_test::PUNCTUATION_LINE_LENGTH - 2, '"')},
    // Each doubled backslash is undone once, in one pass over the text (in place it took minutes).
    NpclientReadCase{"MegabytesOfDoubledBackslashes",
                     "[" + orvel_test::megabytes_of('\\') + "]\n" + NPCLIENT_HEADER + "\"Path\"=\""
                         + orvel_test::megabytes_of('\\') + "\"\n",
                     std::string(orvel_test::MEGABYTES_LINE_LENGTH / 2, '\\')},
    // Wine's escapes: UTF-16 units as \x with all four digits before a hexadecimal digit, the shortest form otherwise.
    NpclientReadCase{"FourDigitEscapeBeforeAHexDigit",
                     NPCLIENT_HEADER + "\"Path\"=\"Z:\\\\home\\\\z\\x00f3fia\\\\m\\\\\"\n",
                     "Z:\\home\\z\xc3\xb3" "fia\\m\\"},
    NpclientReadCase{"ShortEscapeBeforeANonHexCharacter",
                     NPCLIENT_HEADER + "\"Path\"=\"Z:\\\\home\\\\j\\xf3zef\\\\m\\\\\"\n",
                     "Z:\\home\\j\xc3\xb3zef\\m\\"},
    NpclientReadCase{"EscapedQuote", NPCLIENT_HEADER + "\"Path\"=\"Z:\\\\home\\\\a\\\"b\\\\m\\\\\"\n",
                     "Z:\\home\\a\"b\\m\\"},
    NpclientReadCase{"SurrogatePairIsOneCharacter", NPCLIENT_HEADER + "\"Path\"=\"Z:\\\\\\xd83d\\xde00\\\\m\"\n",
                     "Z:\\\xf0\x9f\x98\x80\\m"},
    NpclientReadCase{"LoneSurrogateIsReplaced", NPCLIENT_HEADER + "\"Path\"=\"Z:\\\\\\xd83d\\\\m\"\n",
                     "Z:\\\xef\xbf\xbd\\m"},
    NpclientReadCase{"ControlEscapesAndOctal", NPCLIENT_HEADER + "\"Path\"=\"C:\\\\a\\tb\\nc\\r\\0015\\1z\"\n",
                     "C:\\a\tb\nc\r\x01" "5\x01z"},
    NpclientReadCase{"AsciiPathWithEscapeLettersAfterBackslashes",
                     NPCLIENT_HEADER + "\"Path\"=\"Z:\\\\home\\\\xavier\\\\new\\\\0\\\\\"\n",
                     "Z:\\home\\xavier\\new\\0\\"}),
    [](const auto& info) { return std::string(info.param.name); });

class WineAndProtonManagerRegfileTest : public WineTest
{
};

TEST_F(WineAndProtonManagerRegfileTest, MissingFilesGiveNeutralAnswersWithADebugLine)
{
    const fs::path pfx = home() / "empty";
    fs::create_directories(pfx);
    EXPECT_FALSE(wpm::_read_npclient_path_from_user_reg(pfx));
    EXPECT_FALSE(wpm::_user_reg_likely_contains_orvel_configuration(pfx, "/m", "/c.json"));
    EXPECT_FALSE(wpm::_system_reg_likely_contains_bridge_service_registration(pfx, "/o", NPClientInterfaceMode::OPTIMIZED));
    EXPECT_NE(log().find("WineCompat: failed to read " + (pfx / "user.reg").string() + " for NPClient path check: "),
              std::string::npos);
    EXPECT_NE(log().find("WineCompat: failed to read " + (pfx / "user.reg").string() + " for fast check: "),
              std::string::npos);
    EXPECT_NE(log().find("WineCompat: failed to read " + (pfx / "system.reg").string() + " for bridge service check: "),
              std::string::npos);
}

TEST_F(WineAndProtonManagerRegfileTest, MarkersAreFoundAsWrittenOrWithDoubledBackslashes)
{
    EXPECT_TRUE(wpm::_contains_user_reg_marker("\"path\"=\"z:\\\\home\\\\u\"", "Z:\\home\\u"));
    EXPECT_TRUE(wpm::_contains_user_reg_marker("z:\\home", "Z:\\HOME"));
    EXPECT_FALSE(wpm::_contains_user_reg_marker("z:\\\\\\home", "z:\\\\home"));
    // Saved escaped by Wine; a last letter beyond ASCII is written in either form, as what follows it decides.
    EXPECT_TRUE(wpm::_contains_user_reg_marker("\"z:\\\\a\\\"b\\\\j\\xf3zef\\\\\"", "Z:\\A\"B\\J\xc3\xb3zef"));
    EXPECT_TRUE(wpm::_contains_user_reg_marker("\"z:\\\\m\\xf3\\\\\"", "Z:\\M\xc3\xb3"));
    EXPECT_TRUE(wpm::_contains_user_reg_marker("\"z:\\\\m\\x00f3a\"", "Z:\\M\xc3\xb3"));
    EXPECT_FALSE(wpm::_contains_user_reg_marker("\"z:\\\\m\\xf3a\"", "Z:\\M\xc3\xb3" "a"));
}

TEST_F(WineAndProtonManagerRegfileTest, FolderComparisonIgnoresCaseSlashesAndTrailingBackslashes)
{
    EXPECT_TRUE(wpm::_path_matches_npclient_modules_dir("  z:/HOME/u/modules\\\\\\ ", "/home/u/modules"));
    EXPECT_FALSE(wpm::_path_matches_npclient_modules_dir("Z:\\home\\u\\modules\\sub", "/home/u/modules"));
    EXPECT_FALSE(wpm::_path_matches_npclient_modules_dir("C:\\home\\u\\modules", "/home/u/modules"));
    EXPECT_EQ(wpm::_classify_npclient_path_from_user_reg(std::string("Z:\\m\\"), "/m", "/m"),
              NPClientInterfaceMode::OPTIMIZED);
    EXPECT_EQ(wpm::_classify_npclient_path_from_user_reg(std::string("Z:\\c"), "/m", "/c"),
              NPClientInterfaceMode::COMPATIBILITY);
    EXPECT_FALSE(wpm::_classify_npclient_path_from_user_reg(std::string(""), "/m", "/c"));
    EXPECT_EQ(wpm::_classify_npclient_path_from_user_reg(
                  wpm::_npclient_path_from_user_reg_text(HEADER + NPCLIENT_HEADER
                                                         + "\"Path\"=\"Z:\\\\home\\\\J\\xf3zef\\\\m\\\\\"\n"),
                  "/c", "/home/j\xc3\xb3zef/m"),
              NPClientInterfaceMode::COMPATIBILITY);
}

TEST_F(WineAndProtonManagerRegfileTest, UnescapingDropsOnePairOfQuotesAndCollapsesBackslashPairs)
{
    EXPECT_EQ(wpm::_unescape_user_reg_string_value("  \"a\\\\\\\\b\"  "), "a\\\\b");
    EXPECT_EQ(wpm::_unescape_user_reg_string_value("\""), "");
    EXPECT_EQ(wpm::_unescape_user_reg_string_value("\"say \\\"hi\\\"\""), "say \"hi\"");
}

struct FastCheckHomeCase {
    const char* name;
    std::string home;    // the folder's name below /home
    std::string saved;   // that name as Wine saves it in a string value
};

class WineFastCheckTest : public WineTest, public ::testing::WithParamInterface<FastCheckHomeCase>
{
};

TEST_P(WineFastCheckTest, TheFastCheckNeedsEveryMarkerIncludingTheWrittenDescription)
{
    const std::string saved_home = "Z:\\\\home\\\\" + GetParam().saved;
    const std::string wired = HEADER + NPCLIENT_HEADER + "\"Path\"=\"" + saved_home + "\\\\m\\\\\"\n"
        + "[Environment]\n\"ORV_COMMS_FILE\"=\"" + saved_home + "\\\\orv_comms.json\"\n"
        + "[Software\\\\Classes\\\\orveleyetracker]\n@=\"URL:Orvel Eye Zevarez Protocol\"\n\"URL Protocol\"=\"\"\n"
        + "[Software\\\\Classes\\\\orveleyetracker\\\\shell\\\\open\\\\command]\n"
        + "@=\"\\\"C:\\\\windows\\\\system32\\\\winebrowser.exe\\\" \\\"%1\\\"\"\n";
    const fs::path home_dir = fs::path("/home") / GetParam().home;
    const fs::path contract = home_dir / "orv_comms.json";
    write(home() / "pfx" / "user.reg", wired);
    EXPECT_TRUE(wpm::_user_reg_likely_contains_orvel_configuration(home() / "pfx", home_dir / "m", contract));
    EXPECT_FALSE(wpm::_user_reg_likely_contains_orvel_configuration(home() / "pfx", home_dir / "other", contract));
    write(home() / "pfx" / "user.reg", wired.substr(0, wired.find("@=\"URL:")) + wired.substr(wired.find("\"URL Protocol")));
    EXPECT_FALSE(wpm::_user_reg_likely_contains_orvel_configuration(home() / "pfx", home_dir / "m", contract));
}

INSTANTIATE_TEST_SUITE_P(Homes, WineFastCheckTest, ::testing::Values(
    FastCheckHomeCase{"Ascii", "jozef", "jozef"},
    FastCheckHomeCase{"ShortEscape", "j\xc3\xb3zef", "j\\xf3zef"},
    FastCheckHomeCase{"FourDigitEscape", "z\xc3\xb3" "fia", "z\\x00f3fia"},
    FastCheckHomeCase{"Quote", "a\"b", "a\\\"b"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ServiceKeyCase {
    const char* name;
    const char* header;
    bool found;
};

class WineServiceKeyTest : public WineTest, public ::testing::WithParamInterface<ServiceKeyCase>
{
};

TEST_P(WineServiceKeyTest, FindsTheServiceKeyUnderAControlSet)
{
    const std::string text = HEADER + GetParam().header + "\n\"ImagePath\"=\"\\\"Z:\\\\o\\\\opentrack.exe\\\" "
        + "--bridge-service\"\n\"Type\"=dword:00000010\n\"Start\"=dword:00000002\n";
    write(home() / "pfx" / "system.reg", text);
    EXPECT_EQ(wpm::_system_reg_likely_contains_bridge_service_registration(home() / "pfx", "/o",
                                                                            NPClientInterfaceMode::COMPATIBILITY),
              GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineServiceKeyTest, ::testing::Values(
    ServiceKeyCase{"CurrentControlSet", "[System\\\\CurrentControlSet\\\\Services\\\\OrvelOpenTrackBridge] 1", true},
    ServiceKeyCase{"ControlSet001", "[System\\\\ControlSet001\\\\Services\\\\OrvelOpenTrackBridge] 1", true},
    ServiceKeyCase{"ControlSetWithoutDigits", "[System\\\\ControlSet\\\\Services\\\\OrvelOpenTrackBridge] 1", false},
    ServiceKeyCase{"NoServiceKey", "[System\\\\CurrentControlSet\\\\Services\\\\Other] 1", false},
    // Lower-cased eight bytes at a time: upper case on either side of a word's edge, bytes beyond ASCII kept.
    ServiceKeyCase{"UpperCaseAcrossWords", "[SYSTEM\\\\CURRENTCONTROLSET\\\\SERVICES\\\\ORVELOPENTRACKBRIDGE]", true},
    ServiceKeyCase{"UpperCaseAmongBytesBeyondAscii",
                   "[\xc3\x89SYSTEM\\\\CONTROLSET002\\\\SERVICES\\\\ORVELOPENTRACKBRIDGE\xc3\x89] \xc3\xa9", true},
    ServiceKeyCase{"OneLetterShort", "[SYSTEM\\\\CURRENTCONTROLSET\\\\SERVICES\\\\ORVELOPENTRACKBRIDG]", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerRegfileTest, TheServiceKeyIsFoundAfterLongLines)
{
    const std::string key = "[System\\\\CurrentControlSet\\\\Services\\\\OrvelOpenTrackBridge]\n";
    const std::string values = "\"ImagePath\"=\"\\\"Z:\\\\o\\\\opentrack.exe\\\" --bridge-service\"\n"
                               "\"Type\"=dword:00000010\n\"Start\"=dword:00000002\n";
    const std::string long_lines = orvel_test::punctuation_lines() + orvel_test::megabytes_of('s') + "\n";
    const auto check = [this](const std::string& text) {
        write(home() / "pfx" / "system.reg", HEADER + text);
        return wpm::_system_reg_likely_contains_bridge_service_registration(home() / "pfx", "/o",
                                                                            NPClientInterfaceMode::COMPATIBILITY);
    };
    EXPECT_TRUE(check(long_lines + key + values));
    EXPECT_FALSE(check(long_lines + values));
}

TEST_F(WineAndProtonManagerRegfileTest, TheServiceCheckWantsTheArgumentOfTheMode)
{
    write(home() / "pfx" / "system.reg", HEADER + "[System\\\\CurrentControlSet\\\\Services\\\\OrvelOpenTrackBridge]\n"
                                             + "\"ImagePath\"=\"\\\"Z:\\\\o\\\\opentrack.exe\\\" --bridge-service\"\n"
                                             + "\"Type\"=dword:00000010\n\"Start\"=dword:00000002\n");
    EXPECT_FALSE(wpm::_system_reg_likely_contains_bridge_service_registration(home() / "pfx", "/o",
                                                                             NPClientInterfaceMode::OPTIMIZED));
}

struct WiredCheckCase {
    const char* name;
    std::string home;     // the home folder's name below the scratch folder, as bytes on disk
    std::string prefix;   // the prefix folder's name in that home
    std::string saved;    // the home's name as Wine saves it in a string value, read as UTF-8 by Wine
};

class WineWiredCheckTest : public WineTest, public ::testing::WithParamInterface<WiredCheckCase>
{
};

// Wine reads the Unix names it is given as UTF-8 and writes one U+FFFD for each sequence it cannot read, so the
// values it saved for a folder in other bytes name that folder only in that form.
TEST_P(WineWiredCheckTest, AWiredPrefixLooksWiredWhateverItsFoldersAreNamed)
{
    const fs::path home_dir = home() / GetParam().home;
    const fs::path pfx = home_dir / GetParam().prefix;
    const fs::path modules = home_dir / "m";
    const fs::path contract = home_dir / "orv_comms.json";
    const fs::path service = home_dir / "o";
    std::string saved_home = "Z:";
    for (const fs::path& part : home())
        if (part != "/")
            saved_home += "\\\\" + part.string();
    saved_home += "\\\\" + GetParam().saved;
    write(pfx / "user.reg",
          HEADER + NPCLIENT_HEADER + "\"Path\"=\"" + saved_home + "\\\\m\\\\\"\n"
              + "[Environment]\n\"ORV_COMMS_FILE\"=\"" + saved_home + "\\\\orv_comms.json\"\n"
              + "[Software\\\\Classes\\\\orveleyetracker]\n@=\"URL:Orvel Eye Zevarez Protocol\"\n\"URL Protocol\"=\"\"\n"
              + "[Software\\\\Classes\\\\orveleyetracker\\\\shell\\\\open\\\\command]\n"
              + "@=\"\\\"C:\\\\windows\\\\system32\\\\winebrowser.exe\\\" \\\"%1\\\"\"\n");
    write(pfx / "system.reg", HEADER + "[System\\\\CurrentControlSet\\\\Services\\\\OrvelOpenTrackBridge] 1\n"
                                  + "\"ImagePath\"=\"\\\"" + saved_home + "\\\\o\\\\opentrack.exe\\\" --bridge-service\"\n"
                                  + "\"Type\"=dword:00000010\n\"Start\"=dword:00000002\n");

    EXPECT_TRUE(wpm::_user_reg_likely_contains_orvel_configuration(pfx, modules, contract));
    EXPECT_FALSE(wpm::_user_reg_likely_contains_orvel_configuration(pfx, home_dir / "n", contract));
    EXPECT_EQ(wpm::_classify_npclient_path_from_user_reg(wpm::_read_npclient_path_from_user_reg(pfx), home_dir / "x",
                                                         modules),
              NPClientInterfaceMode::COMPATIBILITY);
    EXPECT_FALSE(wpm::_classify_npclient_path_from_user_reg(wpm::_read_npclient_path_from_user_reg(pfx),
                                                            home_dir / "x", home_dir / "n"));
    EXPECT_TRUE(wpm::_system_reg_likely_contains_bridge_service_registration(pfx, service,
                                                                            NPClientInterfaceMode::COMPATIBILITY));
    EXPECT_FALSE(wpm::_system_reg_likely_contains_bridge_service_registration(pfx, home_dir / "p",
                                                                             NPClientInterfaceMode::COMPATIBILITY));
}

INSTANTIATE_TEST_SUITE_P(Folders, WineWiredCheckTest, ::testing::Values(
    WiredCheckCase{"Ascii", "jose", "pfx", "jose"},
    WiredCheckCase{"Utf8Home", "jos\xc3\xa9", "pfx", "jos\\xe9"},
    WiredCheckCase{"Latin1Home", "jos\xe9", "pfx", "jos\\xfffd"},
    // Wine takes a lead byte with the continuation bytes that still fit it as one sequence; a byte that cannot
    // lead is one of its own.
    WiredCheckCase{"Latin1HomeLeadThenContinuation", "\xe9\xa9t\xa9", "pfx", "\\xfffdt\\xfffd"},
    WiredCheckCase{"Latin1HomeBeforeAHexDigit", "jos\xe9" "a", "pfx", "jos\\xfffda"},
    WiredCheckCase{"Latin1PrefixName", "jose", "caf\xe9", "jose"}),
    [](const auto& info) { return std::string(info.param.name); });

// A prefix's folder is named by whoever made it: the line that tells of a registry file it lacks stays one line,
// whatever the name holds.
TEST_F(WineAndProtonManagerRegfileTest, APrefixPathStaysInsideTheUnreadFileLine)
{
    for (const auto& row : orvel_test::outside_text_rows("Game", "My Game", "Jeu «Été» 正面")) {
        SCOPED_TRACE(row.name);
        const fs::path pfx = home() / row.text;
        fs::create_directories(pfx);
        EXPECT_FALSE(wpm::_read_npclient_path_from_user_reg(pfx));
        const std::string text = log();
        const std::string line = "WineCompat: failed to read " + (home() / row.shown / "user.reg").string()
                                 + " for NPClient path check: [Errno 2] No such file or directory: "
                                 + py_text::str_repr((pfx / "user.reg").string()) + "\n";
        EXPECT_NE(text.find(line), std::string::npos) << text;
    }
}
