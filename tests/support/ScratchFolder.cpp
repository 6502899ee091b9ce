#include "tests/support/ScratchFolder.h"

#include <thread>

#include "tests/support/LoadScaledWait.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <unistd.h>

namespace orvel_test {

namespace {

constexpr const char* DEATH_TEST_SCRATCH_VARIABLE = "ORVEL_TEST_DEATH_TEST_SCRATCH";

bool _is_death_test_child()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    for (std::string argument; std::getline(in, argument, '\0');) {
        if (argument.rfind("--gtest_internal_run_death_test", 0) == 0)
            return true;
    }
    return false;
}

void _remove_contents(const std::filesystem::path& folder)
{
    std::error_code ignored;
    for (auto it = std::filesystem::directory_iterator(folder, ignored); it != std::filesystem::directory_iterator();
         it.increment(ignored))
        std::filesystem::remove_all(it->path(), ignored);
}

// A death test of the "threadsafe" style runs its test again in a new process, fixture included, and that process
// ends without destructors (std::_Exit, a signal), so the scratch folders it made would stay in /tmp (a sparse file
// of 100 GiB among them). Such a process makes them below a folder of the test program's instead, which the
// program empties after every test and removes when it ends. Set up before main, while no thread reads the
// environment; the test environment clears TMPDIR, so /tmp, as the scratch folders of the tests themselves.
class DeathTestScratch
{
public:
    static DeathTestScratch& instance()
    {
        static DeathTestScratch scratch;
        return scratch;
    }

    // Where this process makes its scratch folders: the parent's folder in a death test's child, else none.
    const std::filesystem::path& child_base() const { return _child_base; }

    // Every child of the test has ended by then.
    void after_test() const
    {
        if (!_owned.empty() && ::getpid() == _owner)
            _remove_contents(_owned);
    }

    ~DeathTestScratch() { remove(); }

    void remove()
    {
        std::error_code ignored;
        if (!_owned.empty() && ::getpid() == _owner)
            std::filesystem::remove_all(_owned, ignored);
    }

private:
    DeathTestScratch()
    {
        if (_is_death_test_child()) {
            const char* base = std::getenv(DEATH_TEST_SCRATCH_VARIABLE);
            std::error_code error;
            if (base != nullptr && std::filesystem::is_directory(base, error))
                _child_base = base;
            return;
        }
        char pattern[] = "/tmp/orvel-test-deaths-XXXXXX";
        if (::mkdtemp(pattern) == nullptr)
            return;   // the children's folders stay in /tmp, as before
        _owned = pattern;
        _owner = ::getpid();
        ::setenv(DEATH_TEST_SCRATCH_VARIABLE, pattern, 1);
    }

    std::filesystem::path _child_base;
    std::filesystem::path _owned;
    pid_t _owner = 0;
};

// gtest owns and deletes what is appended to its listeners, so the listener only forwards.
class DeathTestScratchListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestEnd(const ::testing::TestInfo&) override { DeathTestScratch::instance().after_test(); }
};

const bool DEATH_TEST_SCRATCH_HELD = [] {
    DeathTestScratch::instance();
    ::testing::UnitTest::GetInstance()->listeners().Append(new DeathTestScratchListener);
    return true;
}();

}   // namespace

void remove_death_test_scratch()
{
    DeathTestScratch::instance().remove();
}

ScratchFolder::ScratchFolder()
{
    const std::filesystem::path& death_test_base = DeathTestScratch::instance().child_base();
    std::string pattern
        = ((death_test_base.empty() ? std::filesystem::temp_directory_path() : death_test_base) / "orvel-test-XXXXXX")
              .string();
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
