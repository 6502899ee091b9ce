#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// Our crash-reporting client: breadcrumbs in memory, events as envelope files in a folder, uploaded by a
// worker of its own when a DSN is configured. Every operation is safe for concurrent callers; the client's
// state lives until the process ends, so detached threads may report during teardown.
namespace crash_client {

struct Options {
    std::string dsn;   // "<scheme>://<key>@<host>[:<port>]/<project>"; empty: reports stay as files
    std::string release;
    std::string environment;
    std::string user_id;
    std::vector<std::pair<std::string, std::string>> tags;
    std::filesystem::path folder;   // where envelopes are written; created when missing
    // Takes one line for the application's log when a report is dropped; called on the reporting or the upload
    // thread, never under the client's lock. Empty: nothing is said.
    std::function<void(const std::string&)> log;
};

struct Breadcrumb {
    std::string category;
    std::string level;
    std::string message;
    double timestamp = 0.0;      // seconds since the epoch
    std::int64_t order_ns = 0;   // steady clock: the trail's order
};

inline constexpr std::size_t BREADCRUMB_CAPACITY = 100;

// The folder keeps the newest reports up to this many, and none older than MAX_ENVELOPE_AGE: at init and after each
// capture the rest are removed, oldest first. An endpoint out of reach for long must not fill the user's disk; thirty
// holds the freezes of a bad week, the newest tell most about the build that runs now, and a report a month old
// tells little about it.
inline constexpr std::size_t MAX_PENDING_ENVELOPES = 30;
inline constexpr std::chrono::hours MAX_ENVELOPE_AGE{24 * 30};

// What the next event captured on this thread carries while the scope is open.
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    void set_extra(const std::string& key, const std::string& value);
    void set_tag(const std::string& key, const std::string& value);
    void set_fingerprint(const std::vector<std::string>& fingerprint);

private:
    friend class Client;
    std::map<std::string, std::string> _extra;
    std::map<std::string, std::string> _tags;
    std::vector<std::string> _fingerprint;
};

// The bound client, valid for the life of the process once bind() returned it.
class Client
{
public:
    void add_breadcrumb(const std::string& category, const std::string& level, const std::string& message);

    // Writes one envelope file (atomically) with the innermost open scope of this thread and the breadcrumbs, into
    // the folder, made again when it went missing since init, then removes what is over the folder's bound. Answers
    // the event id. Throws std::runtime_error or std::filesystem::filesystem_error on failure.
    std::string capture_message(const std::string& text, const std::string& level);

    // Waits at most `timeout` for pending envelopes to be uploaded; true when none is left.
    // Without a DSN nothing is uploaded and this answers true at once.
    bool flush(std::chrono::milliseconds timeout);

private:
    Client() = default;
    friend Client& bind();
};

// Creates the folder when missing (throws std::filesystem::filesystem_error when it cannot), removes what is over
// its bound and the temporaries of writes cut short, and, with a DSN, starts the upload worker;
// std::invalid_argument for a DSN that cannot be read (its key is never shown), std::runtime_error when the system
// refuses the worker (a later init tries again). The worker removes a report the server refuses for good (a 4xx but
// 408 and 429); any other failure keeps it for a later round.
void init(const Options& options);

// Throws std::runtime_error before init() or while binding is switched to fail.
Client& bind();

namespace testing {
std::vector<Breadcrumb> breadcrumbs();   // oldest first
std::vector<nlohmann::json> events();    // every captured event, in order
int bind_count();                        // successful bind() calls since the last reset()
int open_scopes();
void set_bind_fails(bool fails);
void set_capture_throws(bool throws);
// Called after each breadcrumb is added, outside the client's lock.
void set_breadcrumb_observer(std::function<void(const Breadcrumb&)> observer);
void reset();   // forgets init, breadcrumbs, events and switches; an upload worker stays idle
}   // namespace testing

}   // namespace crash_client
