#pragma once
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>
#include <string>

#include <gtest/gtest.h>

#include "Common/Utils/Json.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "Hushlens/Info.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace wine_test {

namespace fs = std::filesystem;
namespace wpm = wine_and_proton_manager;

// Sends the Logger's lines into a scratch file for the lifetime of the object. A class of this folder's own:
// other capture classes of the same name but another layout live in the same test program.
class WineLogCapture
{
public:
    WineLogCapture()
        : _path(_folder / "log.txt")
        , _fd(::open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600))
    {
        Logger::set_output_fd_for_testing(_fd);
    }
    ~WineLogCapture()
    {
        Logger::reset_for_testing();
        ::close(_fd);
    }
    WineLogCapture(const WineLogCapture&) = delete;
    WineLogCapture& operator=(const WineLogCapture&) = delete;

    std::string text() const { return orvel_test::ScratchFolder::read_file(_path); }

private:
    orvel_test::ScratchFolder _folder;
    fs::path _path;
    int _fd;
};

// A scratch HOME with the application's user folder below it, debug lines captured, no WINEPREFIX or
// CX_BOTTLE_PATH, a search path of its own (home()/bin, empty until a test puts a program there) and a system
// applications folder of its own: a wine or CrossOver the host has installed is never found. The stand-ins name
// their interpreters by absolute path.
class WineTest : public orvel_test::ScratchHomeTest
{
protected:
    WineTest()
        : _wineprefix("WINEPREFIX", std::nullopt)
        , _bottle_path("CX_BOTTLE_PATH", std::nullopt)
        , _search_path("PATH", (home() / "bin").string())
    {
        fs::create_directories(home() / "bin");
        wpm::_set_system_applications_folder_for_testing(system_applications());
        if (!Info::is_initialized())
            Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Zevarez")}});
        UserFolderManager::reset_for_testing();
        EXPECT_TRUE(UserFolderManager::setName("Orvel Eye Zevarez"));
        Logger::ENABLE_DEBUG_LOG = true;
    }
    ~WineTest() override
    {
        UserFolderManager::reset_for_testing();
        wpm::_set_system_applications_folder_for_testing({});
    }

    fs::path user_folder() const { return home() / ".local" / "share" / "Orvel Eye Zevarez"; }
    // Stands in for /Applications.
    fs::path system_applications() const { return home() / "system" / "Applications"; }
    std::string log() const { return _log.text(); }

    // A folder that passes the prefix check: drive_c and user.reg.
    static fs::path make_prefix(const fs::path& folder)
    {
        fs::create_directories(folder / "drive_c");
        write(folder / "user.reg", "WINE REGISTRY Version 2\n");
        return folder;
    }

    static fs::path write(const fs::path& path, const std::string& content)
    {
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
        return path;
    }

    static fs::path make_executable(const fs::path& path, const std::string& content = "#!/bin/sh\nexit 0\n")
    {
        write(path, content);
        fs::permissions(path, fs::perms(0755));
        return path;
    }

    static std::string read(const fs::path& path) { return orvel_test::ScratchFolder::read_file(path); }

    // The stand-in wine of the tests, copied into `folder` under `name`; it records its calls in calls.jsonl there.
    static fs::path install_fake_wine(const fs::path& folder, const std::string& name = "wine")
    {
        fs::create_directories(folder);
        const fs::path target = folder / name;
        fs::copy_file(ORVEL_FAKE_WINE, target, fs::copy_options::overwrite_existing);
        fs::permissions(target, fs::perms(0755));
        return target;
    }

    // Python's plistlib writes property lists in either form ("XML" or "BINARY") from a Python expression.
    static void write_plist(const fs::path& path, const std::string& value_expression, const std::string& form)
    {
        fs::create_directories(path.parent_path());
        const std::string script = "import plistlib, sys, datetime\n"
                                   "value = " + value_expression + "\n"
                                   "with open(sys.argv[1], 'wb') as f:\n"
                                   "    plistlib.dump(value, f, fmt=plistlib.FMT_" + form + ", sort_keys=False)\n";
        const auto result = orvel_test::run_child("/usr/bin/python3", {"-c", script, path.string()});
        ASSERT_EQ(result.exit_code, 0) << result.err;
    }

    static std::vector<orvel_json::Value> fake_wine_calls(const fs::path& folder)
    {
        std::vector<orvel_json::Value> calls;
        if (!fs::exists(folder / "calls.jsonl"))
            return calls;
        const std::string text = read(folder / "calls.jsonl");
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
            calls.push_back(orvel_json::parse(text.substr(start, end - start)));
        return calls;
    }

    WineLogCapture _log;

private:
    orvel_test::ScopedEnv _wineprefix;
    orvel_test::ScopedEnv _bottle_path;
    orvel_test::ScopedEnv _search_path;
};

inline std::vector<std::string> describe(const wpm::WinePrefixCandidates& candidates)
{
    std::vector<std::string> out;
    for (const auto& candidate : candidates)
        out.push_back(candidate->source + "|" + candidate->pfx_path.string() + "|" + candidate->display_name + "|"
                      + candidate->appid.value_or("-"));
    return out;
}

}   // namespace wine_test
