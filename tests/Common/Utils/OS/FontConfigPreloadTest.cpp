#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale.h>
#include <map>
#include <memory>
#include <optional>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

#include "Common/Utils/EventFlag.h"
#include "Common/Utils/OS/FontConfigPreload.h"
#include "tests/Common/Utils/OS/KeymapTestLog.h"

using namespace std::chrono_literals;
using Outcome = FontConfigPreload::Outcome;

namespace {

// What the worker saw, and a gate that can hold it inside its load until released.
struct LoadProbe {
    std::atomic<int> calls{0};
    std::string thread_name;
    bool sigterm_blocked = false;
    bool sigsegv_blocked = true;
    EventFlag release;
    EventFlag ended;
};

// The load holds the probe, so a worker let go never outlives what it writes to.
FontConfigPreload::Load probe_load(const std::shared_ptr<LoadProbe>& probe, bool result, bool held = false)
{
    if (!held)
        probe->release.set();
    return [probe, result] {
        ++probe->calls;
        char name[16] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        probe->thread_name = name;
        sigset_t mask;
        pthread_sigmask(SIG_BLOCK, nullptr, &mask);
        probe->sigterm_blocked = sigismember(&mask, SIGTERM) == 1;
        probe->sigsegv_blocked = sigismember(&mask, SIGSEGV) == 1;
        probe->release.wait_for(30s);
        probe->ended.set();
        return result;
    };
}

// Long enough for a loaded machine to run a worker that does not wait for anything.
constexpr auto AMPLE = 30s;

}   // namespace

// ---- main path ----

TEST(FontConfigPreloadTest, LoadsOnceOnANamedThreadThatTheFinishJoins)
{
    KeymapTestLog log;
    const auto probe = std::make_shared<LoadProbe>();
    FontConfigPreload preload(probe_load(probe, true));

    sigset_t before;
    pthread_sigmask(SIG_BLOCK, nullptr, &before);
    EXPECT_TRUE(preload.start());
    sigset_t after;
    pthread_sigmask(SIG_BLOCK, nullptr, &after);
    EXPECT_EQ(sigismember(&after, SIGTERM), sigismember(&before, SIGTERM));   // the caller's mask is kept
    EXPECT_FALSE(preload.start());   // once per preload
    EXPECT_EQ(preload.finish(AMPLE), Outcome::Loaded);

    EXPECT_TRUE(probe->ended.is_set());   // joined: the load is over when finish returns
    EXPECT_EQ(probe->calls.load(), 1);
    EXPECT_EQ(probe->thread_name, "FontConfigLoad");
    EXPECT_TRUE(probe->sigterm_blocked);   // termination signals stay with the GUI thread
    EXPECT_FALSE(probe->sigsegv_blocked);   // a fault reaches the crash handler
    EXPECT_FALSE(preload.start());   // not again after the finish either
    EXPECT_EQ(preload.finish(), Outcome::Loaded);
    EXPECT_EQ(probe->calls.load(), 1);
    EXPECT_EQ(log.text(), "");
}

TEST(FontConfigPreloadTest, DestroyingAStartedPreloadJoinsItsWorker)
{
    const auto probe = std::make_shared<LoadProbe>();
    {
        FontConfigPreload preload(probe_load(probe, true));
        ASSERT_TRUE(preload.start());
        ASSERT_TRUE(probe->ended.wait_for(AMPLE));
    }   // a worker neither joined nor let go would end the process here
    EXPECT_EQ(probe->calls.load(), 1);
}

TEST(FontConfigPreloadTest, RealLoadLeavesTheThreadsLocaleAsItWas)
{
    const locale_t before = ::uselocale(static_cast<locale_t>(nullptr));
    EXPECT_TRUE(FontConfigPreload::load_fontconfig());
    EXPECT_EQ(::uselocale(static_cast<locale_t>(nullptr)), before);
}

// ---- errors ----

struct FailureCase {
    const char* name;
    FontConfigPreload::Load load;
};

class FontConfigPreloadFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FontConfigPreloadFailureTest, FailureIsLoggedOnceAndTheStartGoesOn)
{
    KeymapTestLog log;
    FontConfigPreload preload(GetParam().load);
    ASSERT_TRUE(preload.start());

    EXPECT_EQ(preload.finish(AMPLE), Outcome::Failed);
    EXPECT_EQ(preload.finish(), Outcome::Failed);
    EXPECT_EQ(log.count("FontConfigPreload.finish: fontconfig could not load its configuration"), 1) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, FontConfigPreloadFailureTest, ::testing::Values(
    FailureCase{"LoadReportsFailure", [] { return false; }},
    FailureCase{"LoadThrows", []() -> bool { throw std::runtime_error("no configuration"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- edge cases ----

TEST(FontConfigPreloadTest, SlowLoadIsLetGoAtTheLimitAndEndsOnItsOwn)
{
    KeymapTestLog log;
    const auto probe = std::make_shared<LoadProbe>();
    std::optional<FontConfigPreload> preload(std::in_place, probe_load(probe, true, /*held=*/true));
    ASSERT_TRUE(preload->start());

    EXPECT_EQ(preload->finish(0ms), Outcome::TimedOut);
    EXPECT_EQ(preload->finish(), Outcome::TimedOut);   // at once: the first outcome stands
    EXPECT_EQ(log.count("FontConfigPreload.finish: fontconfig did not load within 0 ms"), 1) << log.text();
    preload.reset();   // the preload may go while its worker still loads

    probe->release.set();
    EXPECT_TRUE(probe->ended.wait_for(AMPLE));
    EXPECT_EQ(probe->calls.load(), 1);
}

struct UnstartedCase {
    const char* name;
    bool with_load;
};

class FontConfigPreloadUnstartedTest : public ::testing::TestWithParam<UnstartedCase> {};

TEST_P(FontConfigPreloadUnstartedTest, FinishReturnsAtOnceWithoutALine)
{
    KeymapTestLog log;
    const auto probe = std::make_shared<LoadProbe>();
    FontConfigPreload preload(GetParam().with_load ? probe_load(probe, true) : FontConfigPreload::Load());
    if (!GetParam().with_load) {
        EXPECT_FALSE(preload.start());
    }

    EXPECT_EQ(preload.finish(), Outcome::NotStarted);
    EXPECT_FALSE(preload.start());   // finished: the start has gone past the fonts
    EXPECT_EQ(probe->calls.load(), 0);
    EXPECT_EQ(log.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, FontConfigPreloadUnstartedTest, ::testing::Values(
    UnstartedCase{"NeverStarted", true},
    UnstartedCase{"NoLoad", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct EnvironmentCase {
    const char* name;
    const char* variable;   // nullptr: neither token is set
    const char* value;
    bool changes;
};

class FontConfigPreloadEnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(FontConfigPreloadEnvironmentTest, LaunchTokensMeanTheApplicationChangesTheEnvironment)
{
    ::unsetenv("DESKTOP_STARTUP_ID");
    ::unsetenv("XDG_ACTIVATION_TOKEN");
    if (GetParam().variable != nullptr)
        ::setenv(GetParam().variable, GetParam().value, 1);

    EXPECT_EQ(FontConfigPreload::application_changes_environment(), GetParam().changes);

    ::unsetenv("DESKTOP_STARTUP_ID");
    ::unsetenv("XDG_ACTIVATION_TOKEN");
}

INSTANTIATE_TEST_SUITE_P(Cases, FontConfigPreloadEnvironmentTest, ::testing::Values(
    EnvironmentCase{"NoToken", nullptr, "", false},
    EnvironmentCase{"X11StartupId", "DESKTOP_STARTUP_ID", "launcher-1_TIME42", true},
    EnvironmentCase{"EmptyX11StartupId", "DESKTOP_STARTUP_ID", "", true},
    EnvironmentCase{"WaylandActivationToken", "XDG_ACTIVATION_TOKEN", "token-7", true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the configuration ----

namespace {

std::vector<std::string> _strings(FcStrList* list)
{
    std::vector<std::string> strings;
    if (list == nullptr)
        return strings;
    while (const FcChar8* string = FcStrListNext(list))
        strings.emplace_back(reinterpret_cast<const char*>(string));
    FcStrListDone(list);
    return strings;
}

// What a configuration makes of the fonts: its files and folders, every font it holds and what it picks for a few
// requests, with the rendering choices the matches carry.
std::string _describe(FcConfig* config)
{
    std::string text;
    const auto add = [&text](const char* what, const std::vector<std::string>& strings) {
        for (const std::string& string : strings)
            text += std::string(what) + " " + string + "\n";
    };
    add("config", _strings(FcConfigGetConfigFiles(config)));
    add("font folder", _strings(FcConfigGetFontDirs(config)));
    add("cache folder", _strings(FcConfigGetCacheDirs(config)));
    if (FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem)) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                text += "font " + std::string(reinterpret_cast<const char*>(file)) + "\n";
        }
    }
    for (const char* request : {"sans-serif", "monospace:weight=200", "Noto Sans:pixelsize=9", "serif:lang=ja"}) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* described = match != nullptr
            ? FcPatternFormat(match, reinterpret_cast<const FcChar8*>("%{file} %{hinting} %{hintstyle} %{antialias} "
                                                                      "%{rgba} %{lcdfilter} %{embeddedbitmap}"))
            : nullptr;
        text += std::string(request) + " -> " + (described != nullptr ? reinterpret_cast<const char*>(described) : "")
            + "\n";
        FcStrFree(described);
        if (match != nullptr)
            FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    return text;
}

// Sets variables for its scope, then puts back what was there.
class ScopedEnvironment
{
public:
    explicit ScopedEnvironment(const std::map<std::string, std::string>& variables)
    {
        for (const auto& [name, value] : variables) {
            const char* before = std::getenv(name.c_str());
            _before[name] = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : _before) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::map<std::string, std::optional<std::string>> _before;
};

struct ConfigurationCase {
    const char* name;
    const char* file;   // the configuration file's text in a scratch folder, or nullptr for none of its own
    bool missing_file;   // FONTCONFIG_FILE names a file that is not there
    const char* system_root;   // FONTCONFIG_SYSROOT, or nullptr
};

class FontConfigPreloadConfigurationTest : public ::testing::TestWithParam<ConfigurationCase>
{
protected:
    void SetUp() override
    {
        _folder = std::filesystem::temp_directory_path()
            / ("orvel-fontconfig-" + std::to_string(::getpid()) + "-" + GetParam().name);
        std::filesystem::create_directories(_folder / "cache");
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::map<std::string, std::string> environment() const
    {
        std::map<std::string, std::string> variables;
        if (GetParam().file != nullptr) {
            std::string text = GetParam().file;
            for (std::size_t at = text.find("CACHE"); at != std::string::npos; at = text.find("CACHE"))
                text.replace(at, 5, (_folder / "cache").string());
            std::ofstream(_folder / "fonts.conf") << text;
            variables["FONTCONFIG_FILE"] = (_folder / "fonts.conf").string();
        }
        if (GetParam().missing_file)
            variables["FONTCONFIG_FILE"] = (_folder / "no-such-fonts.conf").string();
        if (GetParam().system_root != nullptr)
            variables["FONTCONFIG_SYSROOT"] = GetParam().system_root;
        return variables;
    }

private:
    std::filesystem::path _folder;
};

}   // namespace

// The configuration the preload installs is the one Qt's FcInit would have loaded itself.
TEST_P(FontConfigPreloadConfigurationTest, LoadsTheConfigurationFcInitLoads)
{
    const ScopedEnvironment environment(this->environment());
    FcConfig* loaded = FontConfigPreload::load_configuration();
    ASSERT_NE(loaded, nullptr);
    FcConfig* fcinit = FcInitLoadConfigAndFonts();
    ASSERT_NE(fcinit, nullptr);
    const std::string described = _describe(loaded);
    EXPECT_NE(described.find("font "), std::string::npos) << described;
    EXPECT_EQ(described, _describe(fcinit));
    FcConfigDestroy(fcinit);
    FcConfigDestroy(loaded);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontConfigPreloadConfigurationTest, ::testing::Values(
    ConfigurationCase{"SystemConfiguration", nullptr, false, nullptr},
    ConfigurationCase{"FileOfItsOwn",
                      "<?xml version=\"1.0\"?><fontconfig><include ignore_missing=\"yes\">/etc/fonts/conf.d</include>"
                      "<dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>CACHE</cachedir></fontconfig>",
                      false, nullptr},
    ConfigurationCase{"FileWithoutACacheFolder",
                      "<?xml version=\"1.0\"?><fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir></fontconfig>",
                      false, nullptr},
    ConfigurationCase{"MissingFile", nullptr, true, nullptr},
    ConfigurationCase{"SystemRoot", nullptr, false, "/"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// The descriptions of the configuration's files: FcInit's list every template besides the files in use.
int _described_files(FcConfig* config)
{
    int files = 0;
    FcConfigFileInfoIter file;
    FcConfigFileInfoIterInit(config, &file);
    do {
        FcChar8* name = nullptr;
        if (FcConfigFileInfoIterGet(config, &file, &name, nullptr, nullptr) == FcTrue && name != nullptr)
            ++files;
        FcStrFree(name);
    } while (FcConfigFileInfoIterNext(config, &file) == FcTrue);
    return files;
}

}   // namespace

TEST(FontConfigPreloadTest, TheRealPreloadMakesItsConfigurationCurrent)
{
    FontConfigPreload preload;
    ASSERT_TRUE(preload.start());
    ASSERT_EQ(preload.finish(AMPLE), Outcome::Loaded);
    FcConfig* current = FcConfigReference(nullptr);
    ASSERT_NE(current, nullptr);
    FcConfig* loaded = FontConfigPreload::load_configuration();
    FcConfig* fcinit = FcInitLoadConfigAndFonts();
    EXPECT_EQ(_describe(current), _describe(fcinit));
    EXPECT_EQ(_described_files(current), _described_files(loaded));   // not one Qt's FcInit loaded meanwhile
    FcConfigDestroy(fcinit);
    FcConfigDestroy(loaded);
    FcConfigDestroy(current);
}
