#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace orvel_test {

// A file system mounted over a scratch folder for one test, unmounted (lazily) at its end. Mounting needs root
// and a kernel that lets this process mount: where it cannot, `failure()` says why and the test skips on it.
class ScratchMount
{
public:
    // A tmpfs of `size` ("2m") at `at`, which must exist.
    static ScratchMount tmpfs(const std::filesystem::path& at, const std::string& size);
    // `at` bound onto itself and then made read-only: what is there stays readable.
    static ScratchMount read_only(const std::filesystem::path& at);

    ScratchMount(ScratchMount&& other) noexcept;
    ScratchMount& operator=(ScratchMount&&) = delete;
    ~ScratchMount();

    const std::optional<std::string>& failure() const { return _failure; }

private:
    ScratchMount() = default;

    std::filesystem::path _at;   // empty: nothing mounted
    std::optional<std::string> _failure;
};

// Fills the file system of `folder` with one file until it is full; answers the file.
std::filesystem::path fill_file_system(const std::filesystem::path& folder);

}   // namespace orvel_test
