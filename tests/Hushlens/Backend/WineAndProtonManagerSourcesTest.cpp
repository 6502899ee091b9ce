#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/LongLines.h"

using namespace wine_test;

class WineAndProtonManagerSourcesTest : public WineTest
{
protected:
    fs::path games() const { return home() / ".config" / "lutris" / "games"; }
};

struct VanillaCase {
    const char* name;
    bool default_prefix;
    const char* wineprefix;   // nullptr: unset; "{H}" is HOME
    int expected_count;
};

class WineAndProtonManagerVanillaTest : public WineTest, public ::testing::WithParamInterface<VanillaCase> {};

TEST_P(WineAndProtonManagerVanillaTest, DefaultPrefixAndWineprefixOnce)
{
    if (GetParam().default_prefix)
        make_prefix(home() / ".wine");
    make_prefix(home() / "other");
    fs::create_symlink(home() / ".wine", home() / "wine-link");
    std::optional<std::string> value;
    if (GetParam().wineprefix != nullptr) {
        value = GetParam().wineprefix;
        if (const auto at = value->find("{H}"); at != std::string::npos)
            value->replace(at, 3, home().string());
    }
    orvel_test::ScopedEnv wineprefix("WINEPREFIX", value);
    const auto found = wpm::_discover_vanilla_wine_prefixes();
    ASSERT_EQ(static_cast<int>(found.size()), GetParam().expected_count);
    if (GetParam().default_prefix && !found.empty()) {
        EXPECT_EQ(describe(found).front(),
                  "vanilla-wine|" + (home() / ".wine").string() + "|" + (home() / ".wine").string() + "|-");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerVanillaTest, ::testing::Values(
    VanillaCase{"Unset", true, nullptr, 1},
    VanillaCase{"Empty", true, "", 1},
    VanillaCase{"NamesTheDefault", true, "{H}/.wine", 1},
    VanillaCase{"LinkToTheDefault", true, "{H}/wine-link", 1},
    VanillaCase{"AnotherPrefix", true, "{H}/other", 2},
    VanillaCase{"TildeKeptInThePath", true, "~/other", 2},
    VanillaCase{"NeitherValid", false, "{H}/missing", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerSourcesTest, WineprefixTakenWithoutHomeExpansion)
{
    make_prefix(home() / "other");
    orvel_test::ScopedEnv wineprefix("WINEPREFIX", std::string("~/other"));
    EXPECT_EQ(describe(wpm::_discover_vanilla_wine_prefixes()), (std::vector<std::string>{"vanilla-wine|~/other|~/other|-"}));
}

TEST_F(WineAndProtonManagerSourcesTest, WineprefixDisplayNameIsThePathText)
{
    make_prefix(home() / "other");
    orvel_test::ScopedEnv wineprefix("WINEPREFIX", (home() / "other").string() + "/");
    EXPECT_EQ(describe(wpm::_discover_vanilla_wine_prefixes()),
              (std::vector<std::string>{"vanilla-wine|" + (home() / "other").string() + "|"
                                        + (home() / "other").string() + "|-"}));
}

TEST_F(WineAndProtonManagerSourcesTest, LutrisGameFiles)
{
    make_prefix(home() / "Games" / "my-game");
    make_prefix(home() / "Games" / "b");
    make_prefix(home() / "Games" / "a");
    make_prefix(home() / "Games" / "later");
    write(games() / "my-game.yml", "game:\r\n  exe: x.exe\r\n  prefix: \"~/Games/my-game\"\r\nname: 'My Game'\r\n");
    write(games() / "a.yml", "game:\n  prefix: " + (home() / "Games" / "a").string() + "\n");
    write(games() / "B.yml", "name: \"B's \"Game\"\"  \ngame:\n    prefix: '" + (home() / "Games" / "b").string()
                                 + "'\n");
    write(games() / "later.yml", "name: later\ngame:\n  prefix: ~/Games/later\nname: Later Name\n");
    write(games() / "native.yml", "name: Native\ngame:\n  exe: /usr/bin/native\n");
    write(games() / "invalid.yml", "game:\n  prefix: ~/Games/none\n");
    write(games() / "notes.txt", "prefix: ~/Games/a\n");
    write(games() / "sub" / "deep.yml", "prefix: ~/Games/a\n");
    write(games() / "unreadable.yml", "prefix: ~/Games/a\n");
    fs::permissions(games() / "unreadable.yml", fs::perms::none);
    const bool root = ::geteuid() == 0;

    auto found = describe(wpm::_discover_lutris_prefixes());
    std::vector<std::string> expected = {
        "lutris|" + (home() / "Games/b").string() + "|B's \"Game|-",
        "lutris|" + (home() / "Games/a").string() + "|a|-",
        "lutris|" + (home() / "Games/later").string() + "|Later Name|-",
        "lutris|" + (home() / "Games/my-game").string() + "|My Game|-",
    };
    if (root)   // root reads the file anyway
        expected.push_back("lutris|" + (home() / "Games/a").string() + "|unreadable|-");
    EXPECT_EQ(found, expected);
    EXPECT_EQ(log(), "");
}

TEST_F(WineAndProtonManagerSourcesTest, LutrisGameFileWithLongLines)
{
    make_prefix(home() / "Games" / "long");
    const std::string name = orvel_test::megabytes_of('n');
    write(games() / "long.yml", orvel_test::punctuation_lines() + "name: " + name + "\ngame:\n  prefix: ~/Games/long\n");
    EXPECT_EQ(describe(wpm::_discover_lutris_prefixes()),
              (std::vector<std::string>{"lutris|" + (home() / "Games/long").string() + "|" + name + "|-"}));
}

TEST_F(WineAndProtonManagerSourcesTest, BottlesNativeThenFlatpak)
{
    const fs::path native = home() / ".local/share/bottles/bottles";
    const fs::path flatpak = home() / ".var/app/com.usebottles.bottles/data/bottles/bottles";
    make_prefix(native / "b");
    make_prefix(native / "A");
    fs::create_directories(native / "no-user-reg" / "drive_c");
    write(native / "plain", "");
    make_prefix(flatpak / "flat");
    EXPECT_EQ(describe(wpm::_discover_bottles_prefixes()),
              (std::vector<std::string>{"bottles|" + (native / "A").string() + "|A|-",
                                        "bottles|" + (native / "b").string() + "|b|-",
                                        "bottles|" + (flatpak / "flat").string() + "|flat|-"}));
}

TEST_F(WineAndProtonManagerSourcesTest, HeroicNestedPrefixesAndTheLocationItself)
{
    const fs::path native = home() / "Games/Heroic/Prefixes";
    const fs::path flatpak = home() / ".var/app/com.heroicgameslauncher.hgl/config/heroic/Prefixes";
    make_prefix(native / "default" / "My Game");
    make_prefix(native / "default" / "B");
    make_prefix(native / "default" / "B" / "inner");   // "inner" sorts before "user.reg"
    fs::create_directories(native / "broken");
    write(native / "broken" / "user.reg", "");          // no drive_c
    make_prefix(flatpak);                               // user.reg right in the location
    EXPECT_EQ(describe(wpm::_discover_heroic_prefixes()),
              (std::vector<std::string>{"heroic|" + (native / "default/B/inner").string() + "|inner|-",
                                        "heroic|" + (native / "default/B").string() + "|B|-",
                                        "heroic|" + (native / "default/My Game").string() + "|My Game|-",
                                        "heroic|" + flatpak.string() + "|Prefixes|-"}));
}

TEST_F(WineAndProtonManagerSourcesTest, NothingInstalledFindsNothing)
{
    EXPECT_TRUE(wpm::_discover_vanilla_wine_prefixes().empty());
    EXPECT_TRUE(wpm::_discover_lutris_prefixes().empty());
    EXPECT_TRUE(wpm::_discover_bottles_prefixes().empty());
    EXPECT_TRUE(wpm::_discover_heroic_prefixes().empty());
    EXPECT_EQ(log(), "");
}
