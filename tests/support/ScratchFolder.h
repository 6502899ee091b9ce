#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace orvel_test {

// Removes the folder this program keeps for its death tests' children now, for a program that is about to end
// without its destructors (std::_Exit).
void remove_death_test_scratch();

// A fresh folder under the system's temporary folder, removed with everything in it on destruction.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    // Writes a file below the folder, creating its parents; answers its path.
    std::filesystem::path write_file(const std::string& relative, const std::string& content) const;
    static std::string read_file(const std::filesystem::path& path);
    // Whether the file comes to hold `part` within `idle_limit` (scaled by the load, LoadScaledWait.h); polled.
    static bool file_shows(const std::filesystem::path& path, const std::string& part,
                           std::chrono::milliseconds idle_limit = std::chrono::seconds(60));

private:
    std::filesystem::path _path;
};

// Sets an environment variable for the lifetime of the object, then restores the old value.
class ScopedEnv
{
public:
    ScopedEnv(const std::string& name, const std::optional<std::string>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string _name;
    std::optional<std::string> _previous;
};

// Makes `folder` the working folder for the lifetime of the object, then returns to the one before.
class ScopedWorkingFolder
{
public:
    explicit ScopedWorkingFolder(const std::filesystem::path& folder);
    ~ScopedWorkingFolder();
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    std::filesystem::path _previous;
};

// Fixture whose HOME (and XDG folders) point into a scratch folder, so no test touches the real user folder.
class ScratchHomeTest : public ::testing::Test
{
protected:
    ScratchHomeTest();

    const std::filesystem::path& home() const { return _scratch.path(); }

    ScratchFolder _scratch;

private:
    ScopedEnv _home;
    ScopedEnv _xdg_config;
    ScopedEnv _xdg_data;
    ScopedEnv _xdg_cache;
};

}   // namespace orvel_test
