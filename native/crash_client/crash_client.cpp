#include "crash_client.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/FileRead.h"
#include "Common/Utils/RandomHex.h"
#include "Common/Utils/StripedRing.h"
#include "Common/Utils/Network/HttpClient.h"

namespace fs = std::filesystem;

namespace crash_client {
namespace {

constexpr const char* ENVELOPE_SUFFIX = ".envelope";
constexpr std::string_view TEMPORARY_SUFFIX = ".envelope.tmp";
constexpr std::size_t EVENT_ID_LENGTH = 32;
constexpr std::chrono::seconds UPLOAD_TIMEOUT_SEC{10};
// A younger temporary may be another start's write in progress: a second instance starts crash reporting before it
// learns it is the second.
constexpr std::chrono::minutes LEFTOVER_TEMPORARY_AGE{10};

using LogLine = std::function<void(const std::string&)>;

struct Dsn {
    std::string endpoint;   // the project's envelope endpoint
    std::string key;
};

struct State {
    std::mutex lock;   // guards everything below
    std::condition_variable work;   // the upload worker waits here
    std::condition_variable done;   // flush waits here
    bool initialised = false;
    Options options;
    std::optional<Dsn> dsn;
    std::vector<nlohmann::json> events;
    int bind_count = 0;
    bool bind_fails = false;
    bool capture_throws = false;
    std::function<void(const Breadcrumb&)> breadcrumb_observer;
    std::atomic<bool> has_breadcrumb_observer{false};
    // Its own stripes and locks: breadcrumbs come from every thread that logs.
    StripedRing<Breadcrumb, BREADCRUMB_CAPACITY> trail;
    std::uint64_t rounds_requested = 0;
    std::uint64_t rounds_completed = 0;
    bool last_round_clean = true;
    bool worker_started = false;
};

// Never destroyed: the detached upload worker and reporting threads may run while the process tears down.
State& _state()
{
    static State* state = new State;
    return *state;
}

std::atomic<int> g_open_scopes{0};
thread_local std::vector<const Scope*> t_scopes;

std::int64_t _steady_ns()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

std::vector<Breadcrumb> _trail(const State& state)
{
    return state.trail.newest([](const Breadcrumb& crumb) { return crumb.order_ns; });
}

double _now_seconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::string _event_id()
{
    return random_hex(16);
}

// "<scheme>://<key>[:<secret>]@<host>[:<port>][/<prefix>]/<project>"
Dsn _parse_dsn(const std::string& text)
{
    const auto scheme_end = text.find("://");
    const auto at = text.find('@', scheme_end == std::string::npos ? 0 : scheme_end);
    if (scheme_end == std::string::npos || at == std::string::npos)
        throw std::invalid_argument("crash client: DSN is not of the form scheme://key@host/project");
    const std::string scheme = text.substr(0, scheme_end);
    if (scheme != "http" && scheme != "https")
        throw std::invalid_argument("crash client: DSN scheme must be http or https");
    std::string key = text.substr(scheme_end + 3, at - scheme_end - 3);
    key = key.substr(0, key.find(':'));
    const std::string rest = text.substr(at + 1);
    const auto first_slash = rest.find('/');
    const auto last_slash = rest.rfind('/');
    if (key.empty() || first_slash == std::string::npos || first_slash == 0 || last_slash + 1 >= rest.size())
        throw std::invalid_argument("crash client: DSN lacks its key, host or project");
    const std::string host = rest.substr(0, first_slash);
    const std::string prefix = rest.substr(first_slash, last_slash - first_slash);
    const std::string project = rest.substr(last_slash + 1);
    return Dsn{scheme + "://" + host + prefix + "/api/" + project + "/envelope/", key};
}

// None for what cannot be read or is no regular file (a FIFO there would hold the upload thread for good).
std::optional<std::string> _read_file(const fs::path& path)
{
    try {
        return read_regular_file_bytes(path);
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

void _say(const LogLine& log, const std::string& line) noexcept
{
    if (!log)
        return;
    try {
        log(line);
    } catch (...) {
    }
}

bool _is_pending_name(const std::string& name)
{
    return name.size() > 9 && name.front() != '.' && name.ends_with(ENVELOPE_SUFFIX);
}

// "<event id>.envelope.tmp", as the atomic write names its temporary.
bool _is_temporary_name(const std::string& name)
{
    return name.size() == EVENT_ID_LENGTH + TEMPORARY_SUFFIX.size() && name.ends_with(TEMPORARY_SUFFIX)
        && std::all_of(name.begin(), name.begin() + EVENT_ID_LENGTH,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Only regular files of ours are removed; a link is never followed, whatever its name.
void _tidy_folder(const fs::path& folder, const LogLine& log) noexcept
{
    try {
        struct Pending {
            fs::path path;
            fs::file_time_type written;
        };
        std::vector<Pending> pending;
        const auto now = fs::file_time_type::clock::now();
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            std::error_code ignored;
            if (it->symlink_status(ignored).type() != fs::file_type::regular)
                continue;
            const std::string name = it->path().filename().string();
            const fs::file_time_type written = fs::last_write_time(it->path(), ignored);
            if (ignored)
                continue;
            if (_is_pending_name(name))
                pending.push_back({it->path(), written});
            else if (_is_temporary_name(name) && now - written > LEFTOVER_TEMPORARY_AGE)
                fs::remove(it->path(), ignored);
        }
        std::sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
            return a.written != b.written ? a.written < b.written : a.path < b.path;
        });
        const std::size_t over_count =
            pending.size() > MAX_PENDING_ENVELOPES ? pending.size() - MAX_PENDING_ENVELOPES : 0;
        std::size_t removed = 0;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            std::error_code ignored;
            if ((i < over_count || now - pending[i].written > MAX_ENVELOPE_AGE) && fs::remove(pending[i].path, ignored))
                ++removed;
        }
        if (removed > 0) {
            _say(log, "crash client: removed " + std::to_string(removed) + " of the oldest reports waiting in "
                          + folder.string() + ": at most " + std::to_string(MAX_PENDING_ENVELOPES)
                          + " are kept, none older than "
                          + std::to_string(std::chrono::duration_cast<std::chrono::days>(MAX_ENVELOPE_AGE).count())
                          + " days");
        }
    } catch (...) {
    }
}

// What the server refuses for good would hold back every later report if kept. A 407 is the user's proxy asking for
// its credentials, not the server's word on the report.
bool _refused_for_good(const HttpClient::Response& response)
{
    return response.completed() && response.status >= 400 && response.status < 500 && response.status != 407
        && response.status != 408 && response.status != 429;
}

// Oldest first. A report refused for good is removed and the round goes on; one that fails otherwise stays, and
// the round ends there so an unreachable server costs one wait.
bool _upload_pending(const fs::path& folder, const Dsn& dsn, const LogLine& log)
{
    std::vector<fs::path> pending;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (_is_pending_name(it->path().filename().string()))
            pending.push_back(it->path());
    }
    std::sort(pending.begin(), pending.end(), [](const fs::path& a, const fs::path& b) {
        std::error_code ignored;
        return fs::last_write_time(a, ignored) < fs::last_write_time(b, ignored);
    });
    const HttpClient http;
    for (const fs::path& file : pending) {
        HttpClient::Request request;
        request.method = "POST";
        request.url = dsn.endpoint;
        std::optional<std::string> body = _read_file(file);
        if (!body)
            continue;   // left where it is: not ours to remove
        request.body = std::move(*body);
        request.timeout = UPLOAD_TIMEOUT_SEC;
        request.headers = {{"Content-Type", "application/x-sentry-envelope"},
                           {"X-Sentry-Auth", "Sentry sentry_version=7, sentry_client=orvel-crash-client/1.0, "
                                             "sentry_key=" + dsn.key}};
        const HttpClient::Response response = http.send(request);
        if (!response.success() && !_refused_for_good(response))
            return false;
        if (fs::remove(file, error) && !response.success()) {
            _say(log, "crash client: the server refused the report " + file.filename().string() + " with status "
                          + std::to_string(response.status) + "; it is removed");
        }
    }
    return true;
}

void _upload_worker()
{
    pthread_setname_np(pthread_self(), "crash-upload");
    State& state = _state();
    for (;;) {
        std::uint64_t round = 0;
        std::optional<Dsn> dsn;
        fs::path folder;
        LogLine log;
        {
            std::unique_lock held(state.lock);
            state.work.wait(held, [&] { return state.rounds_requested > state.rounds_completed; });
            round = state.rounds_requested;
            dsn = state.dsn;
            folder = state.options.folder;
            log = state.options.log;
        }
        bool clean = true;
        try {
            if (dsn && !folder.empty())
                clean = _upload_pending(folder, *dsn, log);
        } catch (...) {
            clean = false;
        }
        {
            std::lock_guard held(state.lock);
            state.rounds_completed = round;
            state.last_round_clean = clean;
        }
        state.done.notify_all();
    }
}

std::uint64_t _request_upload_nolock(State& state, const std::unique_lock<std::mutex>&)
{
    return ++state.rounds_requested;
}

}   // namespace

Scope::Scope()
{
    t_scopes.push_back(this);
    ++g_open_scopes;
}

Scope::~Scope()
{
    t_scopes.erase(std::find(t_scopes.begin(), t_scopes.end(), this));
    --g_open_scopes;
}

void Scope::set_extra(const std::string& key, const std::string& value)
{
    _extra[key] = value;
}

void Scope::set_tag(const std::string& key, const std::string& value)
{
    _tags[key] = value;
}

void Scope::set_fingerprint(const std::vector<std::string>& fingerprint)
{
    _fingerprint = fingerprint;
}

void init(const Options& options)
{
    std::optional<Dsn> dsn;
    if (!options.dsn.empty())
        dsn = _parse_dsn(options.dsn);
    if (!options.folder.empty()) {
        fs::create_directories(options.folder);
        // Before the upload round: what is over the bound is not sent first.
        _tidy_folder(options.folder, options.log);
    }
    State& state = _state();
    bool start_worker = false;
    {
        std::unique_lock held(state.lock);
        state.options = options;
        state.dsn = dsn;
        state.initialised = true;
        start_worker = dsn.has_value() && !state.worker_started;
        state.worker_started = state.worker_started || start_worker;
        // Reports left by an earlier run go out first.
        if (dsn)
            _request_upload_nolock(state, held);
    }
    if (start_worker) {
        try {
            std::thread(&_upload_worker).detach();
        } catch (const std::system_error& error) {
            // At the process's thread limit: reports stay as files and the next init starts the worker.
            {
                std::lock_guard held(state.lock);
                state.worker_started = false;
            }
            throw std::runtime_error(std::string("crash client: the upload thread was refused, reports stay as files: ")
                                     + error.what());
        }
    }
    state.work.notify_one();
}

Client& bind()
{
    State& state = _state();
    std::lock_guard held(state.lock);
    if (state.bind_fails)
        throw std::runtime_error("crash client: binding failed");
    if (!state.initialised)
        throw std::runtime_error("crash client: not initialised");
    static Client* client = new Client;
    ++state.bind_count;
    return *client;
}

void Client::add_breadcrumb(const std::string& category, const std::string& level, const std::string& message)
{
    State& state = _state();
    const double timestamp = _now_seconds();
    const std::int64_t order = _steady_ns();
    state.trail.push([&](Breadcrumb& slot) {
        slot.category.assign(category);
        slot.level.assign(level);
        slot.message.assign(message);
        slot.timestamp = timestamp;
        slot.order_ns = order;
    });
    if (!state.has_breadcrumb_observer.load(std::memory_order_acquire))
        return;
    std::function<void(const Breadcrumb&)> observer;
    {
        std::lock_guard held(state.lock);
        observer = state.breadcrumb_observer;
    }
    if (observer)
        observer(Breadcrumb{category, level, message, timestamp, order});
}

std::string Client::capture_message(const std::string& text, const std::string& level)
{
    const std::string id = _event_id();
    nlohmann::json tags = nlohmann::json::object();
    nlohmann::json extra = nlohmann::json::object();
    nlohmann::json fingerprint = nlohmann::json::array({"{{ default }}"});
    if (!t_scopes.empty()) {
        const Scope& scope = *t_scopes.back();
        for (const auto& [key, value] : scope._tags)
            tags[key] = value;
        for (const auto& [key, value] : scope._extra)
            extra[key] = value;
        if (!scope._fingerprint.empty())
            fingerprint = scope._fingerprint;
    }
    State& state = _state();
    fs::path folder;
    LogLine log;
    nlohmann::json event;
    {
        std::unique_lock held(state.lock);
        if (state.capture_throws)
            throw std::runtime_error("crash client: capture failed");
        if (!state.initialised)
            throw std::runtime_error("crash client: not initialised");
        for (const auto& [key, value] : state.options.tags) {
            if (!tags.contains(key))
                tags[key] = value;
        }
        nlohmann::json crumbs = nlohmann::json::array();
        for (const Breadcrumb& crumb : _trail(state)) {
            crumbs.push_back({{"timestamp", crumb.timestamp}, {"category", crumb.category}, {"level", crumb.level},
                              {"message", crumb.message}});
        }
        event = {{"event_id", id},
                 {"timestamp", _now_seconds()},
                 {"platform", "native"},
                 {"level", level},
                 {"message", {{"formatted", text}}},
                 {"release", state.options.release},
                 {"environment", state.options.environment},
                 {"user", {{"id", state.options.user_id}}},
                 {"tags", tags},
                 {"extra", extra},
                 {"fingerprint", fingerprint},
                 {"breadcrumbs", {{"values", crumbs}}}};
        state.events.push_back(event);
        folder = state.options.folder;
        log = state.options.log;
    }
    if (!folder.empty()) {
        // Breadcrumbs and extras are log lines and stacks, which may name a path in another encoding: its bytes
        // are replaced rather than the whole report lost.
        const std::string body = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        const std::string envelope = nlohmann::json({{"event_id", id}}).dump() + "\n"
            + nlohmann::json({{"type", "event"}, {"length", body.size()}}).dump() + "\n" + body + "\n";
        AtomicWriteOptions write_options;
        write_options.mode = 0600;
        // The user may clear the folder while we run: made again as init made it, or every later report is lost.
        fs::create_directories(folder);
        atomic_write_file(folder / (id + ENVELOPE_SUFFIX), envelope, write_options);
        _tidy_folder(folder, log);
        {
            std::unique_lock held(state.lock);
            if (state.dsn)
                _request_upload_nolock(state, held);
        }
        state.work.notify_one();
    }
    return id;
}

bool Client::flush(std::chrono::milliseconds timeout)
{
    State& state = _state();
    std::unique_lock held(state.lock);
    if (!state.dsn)
        return true;
    const std::uint64_t round = _request_upload_nolock(state, held);
    state.work.notify_one();
    if (!state.done.wait_for(held, timeout, [&] { return state.rounds_completed >= round; }))
        return false;
    return state.last_round_clean;
}

namespace testing {

std::vector<Breadcrumb> breadcrumbs()
{
    return _trail(_state());
}

std::vector<nlohmann::json> events()
{
    State& state = _state();
    std::lock_guard held(state.lock);
    return state.events;
}

int bind_count()
{
    State& state = _state();
    std::lock_guard held(state.lock);
    return state.bind_count;
}

int open_scopes()
{
    return g_open_scopes.load();
}

void set_bind_fails(bool fails)
{
    State& state = _state();
    std::lock_guard held(state.lock);
    state.bind_fails = fails;
}

void set_capture_throws(bool throws)
{
    State& state = _state();
    std::lock_guard held(state.lock);
    state.capture_throws = throws;
}

void set_breadcrumb_observer(std::function<void(const Breadcrumb&)> observer)
{
    State& state = _state();
    std::lock_guard held(state.lock);
    state.has_breadcrumb_observer.store(static_cast<bool>(observer), std::memory_order_release);
    state.breadcrumb_observer = std::move(observer);
}

void reset()
{
    State& state = _state();
    std::lock_guard held(state.lock);
    state.initialised = false;
    state.options = Options{};
    state.dsn.reset();
    state.trail.clear();
    state.events.clear();
    state.has_breadcrumb_observer.store(false);
    state.bind_count = 0;
    state.bind_fails = false;
    state.capture_throws = false;
    state.breadcrumb_observer = nullptr;
}

}   // namespace testing
}   // namespace crash_client
