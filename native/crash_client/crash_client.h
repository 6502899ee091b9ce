#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Our crash-reporting client: breadcrumbs in memory, events as envelope files in a folder.
// Every operation is safe for concurrent callers; its state lives until the process ends.
namespace crash_client {

struct Options {
    std::string dsn;   // empty: reports stay as files
    std::string release;
    std::string environment;
    std::string user_id;
    std::vector<std::pair<std::string, std::string>> tags;
    std::filesystem::path folder;   // created when missing
};

struct Breadcrumb {
    std::string category;
    std::string level;
    std::string message;
    double timestamp = 0.0;   // seconds since the epoch
};

inline constexpr std::size_t BREADCRUMB_CAPACITY = 100;

// The bound client, valid for the life of the process once bind() returned it.
class Client
{
public:
    void add_breadcrumb(const std::string& category, const std::string& level, const std::string& message);

private:
    Client() = default;
    friend Client& bind();
};

// Creates the folder when missing. Throws std::filesystem::filesystem_error when it cannot.
void init(const Options& options);

// Throws std::runtime_error before init() or while binding is switched to fail.
Client& bind();

namespace testing {
std::vector<Breadcrumb> breadcrumbs();   // oldest first
int bind_count();                       // successful bind() calls since the last reset()
void set_bind_fails(bool fails);
// Called after each breadcrumb is added, outside the client's lock.
void set_breadcrumb_observer(std::function<void(const Breadcrumb&)> observer);
void reset();   // forgets init, breadcrumbs, events and switches
}   // namespace testing

}   // namespace crash_client
