#include "tests/support/ScratchFolder.h"

#include <thread>

#include "tests/support/LoadScaledWait.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace orvel_test {

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orvel-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("ScratchFolder: mkdtemp failed");
    _path = std::filesystem::path(buffer.data());
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // Tests may leave read-only entries behind; make them writable so removal succeeds. A link is passed over:
    // the change would reach what it leads to (a test's link to /dev/null, a file outside the folder).
    for (auto it = std::filesystem::recursive_directory_iterator(_path, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        if (it->is_symlink(ignored))
            continue;
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path ScratchFolder::write_file(const std::string& relative, const std::string& content) const
{
    const auto target = _path / relative;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << content;
    return target;
}

std::string ScratchFolder::read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool ScratchFolder::file_shows(const std::filesystem::path& path, const std::string& part,
                               std::chrono::milliseconds idle_limit)
{
    const auto deadline = std::chrono::steady_clock::now() + load_scaled(idle_limit);
    while (read_file(path).find(part) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));   // polling the file
    }
    return true;
}

ScopedEnv::ScopedEnv(const std::string& name, const std::optional<std::string>& value)
    : _name(name)
{
    if (const char* old = std::getenv(name.c_str()))
        _previous = std::string(old);
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}

ScopedEnv::~ScopedEnv()
{
    if (_previous)
        ::setenv(_name.c_str(), _previous->c_str(), 1);
    else
        ::unsetenv(_name.c_str());
}

ScopedWorkingFolder::ScopedWorkingFolder(const std::filesystem::path& folder)
    : _previous(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
}

ScopedWorkingFolder::~ScopedWorkingFolder()
{
    std::error_code ignored;
    std::filesystem::current_path(_previous, ignored);
}

ScratchHomeTest::ScratchHomeTest()
    : _home("HOME", _scratch.path().string())
    , _xdg_config("XDG_CONFIG_HOME", (_scratch.path() / ".config").string())
    , _xdg_data("XDG_DATA_HOME", (_scratch.path() / ".local/share").string())
    , _xdg_cache("XDG_CACHE_HOME", (_scratch.path() / ".cache").string())
{
}

}   // namespace orvel_test
