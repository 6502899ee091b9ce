#include "user_auth.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include <corvane/oculith_utils/serial_worker.h>

#include "logs.h"

namespace corvane::user_auth {
namespace {

constexpr std::chrono::milliseconds DEFAULT_ANSWER_DELAY_MS{300};

const std::map<UserAuthStatus, std::string>& _status_names()
{
    static const std::map<UserAuthStatus, std::string> names = {
        {UserAuthStatus::AUTHORIZED, "AUTHORIZED"},
        {UserAuthStatus::INVALID_CREDENTIALS, "INVALID_CREDENTIALS"},
        {UserAuthStatus::NO_INTERNET_CONNECTION, "NO_INTERNET_CONNECTION"},
        {UserAuthStatus::AUTH_SERVICE_UNAVAILABLE, "AUTH_SERVICE_UNAVAILABLE"},
        {UserAuthStatus::SESSION_EXPIRED, "SESSION_EXPIRED"},
        {UserAuthStatus::SIGNED_OUT, "SIGNED_OUT"},
        {UserAuthStatus::NOT_SIGNED_IN, "NOT_SIGNED_IN"},
        {UserAuthStatus::CANCELLED, "CANCELLED"},
        {UserAuthStatus::INTERNAL_ERROR, "INTERNAL_ERROR"},
    };
    return names;
}

// Sessions kept by "keep signed in": the next manager of this process starts signed in. Memory only.
struct KeptSession {
    std::mutex lock;
    std::optional<AuthenticatedUserInfo> user;
};

KeptSession& _kept_session()
{
    static KeptSession* session = new KeptSession;   // outlives late callers at exit
    return *session;
}

// A status as a name or, to reach the receiver's handling of unknown values, as any integer.
UserAuthStatus _status_from_json(const nlohmann::json& value, const std::string& key)
{
    if (value.is_number_integer())
        return static_cast<UserAuthStatus>(value.get<int>());
    if (value.is_string()) {
        if (auto status = user_auth_status_from_name(value.get<std::string>()))
            return *status;
    }
    throw std::invalid_argument("user_auth scenario: \"" + key + "\" is not a status: " + value.dump());
}

bool _flag(const nlohmann::json& document, const char* key, bool fallback)
{
    if (!document.contains(key))
        return fallback;
    if (!document[key].is_boolean())
        throw std::invalid_argument(std::string("user_auth scenario: \"") + key + "\" must be true or false");
    return document[key].get<bool>();
}

std::chrono::milliseconds _delay(const nlohmann::json& value, const std::string& key)
{
    if (!value.is_number_integer() || value.get<long long>() < 0)
        throw std::invalid_argument("user_auth scenario: \"" + key + "\" must be a whole number of milliseconds");
    return std::chrono::milliseconds(value.get<long long>());
}

}   // namespace

std::string user_auth_status_name(UserAuthStatus status)
{
    const auto found = _status_names().find(status);
    if (found != _status_names().end())
        return found->second;
    return "UNKNOWN_" + std::to_string(static_cast<int>(status));
}

std::optional<UserAuthStatus> user_auth_status_from_name(const std::string& name)
{
    for (const auto& [status, status_name] : _status_names())
        if (status_name == name)
            return status;
    return std::nullopt;
}

bool is_sign_in_attempt_outcome(UserAuthStatus status)
{
    switch (status) {
    case UserAuthStatus::AUTHORIZED:
    case UserAuthStatus::INVALID_CREDENTIALS:
    case UserAuthStatus::NO_INTERNET_CONNECTION:
    case UserAuthStatus::AUTH_SERVICE_UNAVAILABLE:
    case UserAuthStatus::CANCELLED:
    case UserAuthStatus::INTERNAL_ERROR:
        return true;
    default:
        return false;
    }
}

Scenario Scenario::without_file()
{
    Scenario scenario;
    scenario.start_status = UserAuthStatus::NOT_SIGNED_IN;
    scenario.answer_delay = DEFAULT_ANSWER_DELAY_MS;
    scenario.service_unavailable = true;
    return scenario;
}

Scenario parse_scenario(const std::string& json_text)
{
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json_text);
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(std::string("user_auth scenario: not JSON: ") + error.what());
    }
    if (!document.is_object())
        throw std::invalid_argument("user_auth scenario: the document must be an object");
    static const std::set<std::string> known = {
        "accounts", "current_user", "start_status", "statuses", "delay_ms", "sign_in", "browser_outcome",
        "google_sign_in", "no_internet", "service_unavailable", "session_expiry", "never_answer", "sign_out",
        "workshop"};
    for (const auto& item : document.items())
        if (known.count(item.key()) == 0)
            throw std::invalid_argument("user_auth scenario: unknown key \"" + item.key() + "\"");

    Scenario scenario;
    if (document.contains("accounts")) {
        if (!document["accounts"].is_array())
            throw std::invalid_argument("user_auth scenario: \"accounts\" must be a list");
        for (const auto& account : document["accounts"]) {
            if (!account.is_object() || !account.value("email", nlohmann::json()).is_string()
                || !account.value("password", nlohmann::json()).is_string())
                throw std::invalid_argument("user_auth scenario: each account needs \"email\" and \"password\" texts");
            scenario.accounts.push_back({account["email"].get<std::string>(), account["password"].get<std::string>()});
        }
    }
    if (document.contains("current_user") && !document["current_user"].is_null()) {
        const auto& user = document["current_user"];
        if (!user.is_object() || !user.value("email", nlohmann::json()).is_string())
            throw std::invalid_argument("user_auth scenario: \"current_user\" needs an \"email\" text");
        scenario.current_user = AuthenticatedUserInfo{user["email"].get<std::string>()};
    }
    if (document.contains("start_status"))
        scenario.start_status = _status_from_json(document["start_status"], "start_status");
    if (document.contains("statuses")) {
        if (!document["statuses"].is_array())
            throw std::invalid_argument("user_auth scenario: \"statuses\" must be a list");
        for (const auto& entry : document["statuses"]) {
            if (!entry.is_object() || !entry.contains("status"))
                throw std::invalid_argument("user_auth scenario: each of \"statuses\" needs a \"status\"");
            Scenario::TimedStatus timed;
            timed.after = _delay(entry.value("after_ms", nlohmann::json(0)), "after_ms");
            timed.status = _status_from_json(entry["status"], "status");
            scenario.statuses.push_back(timed);
        }
    }
    if (document.contains("delay_ms"))
        scenario.answer_delay = _delay(document["delay_ms"], "delay_ms");
    if (document.contains("sign_in"))
        scenario.sign_in = _status_from_json(document["sign_in"], "sign_in");
    for (const char* key : {"browser_outcome", "google_sign_in"})
        if (document.contains(key) && !document[key].is_null())
            scenario.browser_outcome = _status_from_json(document[key], key);
    scenario.no_internet = _flag(document, "no_internet", false);
    scenario.service_unavailable = _flag(document, "service_unavailable", false);
    scenario.session_expiry = _flag(document, "session_expiry", false);
    scenario.never_answer = _flag(document, "never_answer", false);
    scenario.sign_out_succeeds = _flag(document, "sign_out", true);
    if (document.contains("workshop")) {
        if (!document["workshop"].is_object())
            throw std::invalid_argument("user_auth scenario: \"workshop\" must be an object");
        for (const auto& item : document["workshop"].items()) {
            if (!item.value().is_object())
                throw std::invalid_argument("user_auth scenario: workshop item \"" + item.key() + "\" must be an object");
            Scenario::WorkshopItem workshop_item;
            if (item.value().contains("value") && !item.value()["value"].is_null()) {
                if (!item.value()["value"].is_number_integer())
                    throw std::invalid_argument("user_auth scenario: workshop \"value\" must be a whole number");
                workshop_item.value = item.value()["value"].get<int>();
            }
            if (item.value().contains("json"))
                workshop_item.json = item.value()["json"].is_string() ? item.value()["json"].get<std::string>()
                                                                      : item.value()["json"].dump();
            scenario.workshop[item.key()] = workshop_item;
        }
    }
    return scenario;
}

Scenario scenario_from_environment()
{
    const char* path = std::getenv("CORVANE_USER_AUTH_SCENARIO");
    if (path == nullptr || *path == '\0')
        return Scenario::without_file();
    try {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            throw std::invalid_argument(std::string("user_auth scenario: cannot read ") + path);
        std::ostringstream text;
        text << file.rdbuf();
        return parse_scenario(text.str());
    } catch (const std::exception& error) {
        const std::string line = std::string(error.what()) + "; using the default scenario";
        std::fprintf(stderr, "%s\n", line.c_str());
        write_log_line(line);
        return Scenario::without_file();
    }
}

// Everything the manager's thread and its callers share. Answers of an attempt carry the attempt's number, so a
// cancel or a newer attempt makes a pending answer stale.
// Tasks hold the state itself, so one that outlives the manager's bounded stop still finds it whole.
struct UserAuthenticationManager::State : std::enable_shared_from_this<State> {
    StatusCallback status_callback;
    Scenario scenario;

    mutable std::mutex lock;   // guards everything below
    std::optional<AuthenticatedUserInfo> current_user;
    unsigned long long browser_attempt = 0;   // number of the running browser attempt, 0 when none
    unsigned long long attempt_counter = 0;
    bool keep_signed_in = false;
    bool closed = false;   // the manager is gone: no callback runs and no task is posted any more

    // Stopped (within JOIN_LIMIT) by the manager's destructor, before the members its tasks use go away. Null while
    // the system refuses its thread; set once, then kept until the destructor.
    std::unique_ptr<oculith_utils::SerialWorker> worker;

    // Starts the worker if a refusal left none; false, logged, while the system refuses its thread.
    bool start_worker()
    {
        std::string refusal;
        {
            std::lock_guard held(lock);
            if (worker)
                return true;
            if (closed)
                return false;
            try {
                worker = std::make_unique<oculith_utils::SerialWorker>("user_auth", JOIN_LIMIT);
                return true;
            } catch (const std::system_error& error) {
                refusal = error.what();
            }
        }
        const std::string line = "UserAuthenticationManager: the worker thread did not start; the request gets no "
                                 "answer: " + refusal;
        std::fprintf(stderr, "%s\n", line.c_str());
        write_log_line(line);
        return false;
    }

    bool is_closed() const
    {
        std::lock_guard held(lock);
        return closed;
    }

    void report(UserAuthStatus status)
    {
        if (is_closed())
            return;
        write_log_line("status " + user_auth_status_name(status));
        if (status_callback)
            status_callback(status);
    }

    // On the manager's thread: the outcome of an attempt, unless the attempt went stale meanwhile.
    void finish_attempt(unsigned long long attempt, bool browser, UserAuthStatus status,
                        std::optional<AuthenticatedUserInfo> user)
    {
        bool keep = false;
        {
            std::lock_guard held(lock);
            if (browser) {
                if (browser_attempt != attempt)
                    return;
                browser_attempt = 0;
            }
            if (status == UserAuthStatus::AUTHORIZED) {
                current_user = user;
                keep = keep_signed_in;
            }
        }
        if (status == UserAuthStatus::AUTHORIZED) {
            std::lock_guard held(_kept_session().lock);
            _kept_session().user = keep ? user : std::nullopt;
        }
        write_log_line(std::string(browser ? "browser" : "email") + " sign-in attempt ended: "
                       + user_auth_status_name(status));
        report(status);
        if (status == UserAuthStatus::AUTHORIZED && scenario.session_expiry) {
            std::lock_guard held(lock);
            if (closed)
                return;
            worker->post_after(scenario.answer_delay, [self = shared_from_this()] {
                {
                    std::lock_guard held(self->lock);
                    self->current_user.reset();
                }
                {
                    std::lock_guard held(_kept_session().lock);
                    _kept_session().user.reset();
                }
                self->report(UserAuthStatus::SESSION_EXPIRED);
            });
        }
    }

    std::optional<UserAuthStatus> fixed_failure() const
    {
        if (scenario.no_internet)
            return UserAuthStatus::NO_INTERNET_CONNECTION;
        if (scenario.service_unavailable)
            return UserAuthStatus::AUTH_SERVICE_UNAVAILABLE;
        return std::nullopt;
    }
};

UserAuthenticationManager::UserAuthenticationManager(UserAuthFirebaseConfigSource config_source,
                                                     StatusCallback status_callback)
    : UserAuthenticationManager(config_source, std::move(status_callback), scenario_from_environment())
{
}

UserAuthenticationManager::UserAuthenticationManager(UserAuthFirebaseConfigSource, StatusCallback status_callback,
                                                     Scenario scenario)
    : _state(std::make_shared<State>())
{
    _state->status_callback = std::move(status_callback);
    _state->scenario = std::move(scenario);
    _state->current_user = _state->scenario.current_user;
    if (!_state->current_user) {
        std::lock_guard held(_kept_session().lock);
        _state->current_user = _kept_session().user;
    }
    const std::shared_ptr<State> state = _state;
    write_log_line("UserAuthenticationManager: created");
    if (!_state->start_worker())
        return;   // each request tries again
    if (_state->scenario.start_status) {
        const UserAuthStatus status = *_state->scenario.start_status;
        _state->worker->post([state, status] { state->report(status); });
    }
    for (const Scenario::TimedStatus& timed : _state->scenario.statuses) {
        const UserAuthStatus status = timed.status;
        _state->worker->post_after(timed.after, [state, status] { state->report(status); });
    }
}

UserAuthenticationManager::~UserAuthenticationManager()
{
    // A running callback ends first (or is left running after JOIN_LIMIT); pending answers are dropped.
    std::unique_ptr<oculith_utils::SerialWorker> worker;
    {
        std::lock_guard held(_state->lock);
        _state->closed = true;
        worker = std::move(_state->worker);
    }
    worker.reset();
}

bool UserAuthenticationManager::sign_in(const std::string& email, const std::string& password, bool keep_signed_in)
{
    const std::shared_ptr<State> state = _state;
    {
        std::lock_guard held(state->lock);
        state->keep_signed_in = keep_signed_in;
    }
    write_log_line("email sign-in attempt started");
    const Scenario& scenario = state->scenario;
    if (scenario.never_answer)
        return true;
    if (!state->start_worker())
        return false;
    UserAuthStatus status = UserAuthStatus::INVALID_CREDENTIALS;
    std::optional<AuthenticatedUserInfo> user;
    if (auto failure = state->fixed_failure()) {
        status = *failure;
    } else if (scenario.sign_in) {
        status = *scenario.sign_in;
        if (status == UserAuthStatus::AUTHORIZED)
            user = AuthenticatedUserInfo{email};
    } else {
        for (const Scenario::Account& account : scenario.accounts)
            if (account.email == email && account.password == password) {
                status = UserAuthStatus::AUTHORIZED;
                user = AuthenticatedUserInfo{account.email};
            }
    }
    state->worker->post_after(scenario.answer_delay,
                              [state, status, user] { state->finish_attempt(0, false, status, user); });
    return true;
}

bool UserAuthenticationManager::sign_in_with_google_auth_async(bool keep_signed_in)
{
    const std::shared_ptr<State> state = _state;
    unsigned long long attempt = 0;
    {
        std::lock_guard held(state->lock);
        state->keep_signed_in = keep_signed_in;
        attempt = ++state->attempt_counter;
        state->browser_attempt = attempt;
    }
    write_log_line("browser sign-in attempt started");
    const Scenario& scenario = state->scenario;
    if (scenario.never_answer)
        return true;
    std::optional<UserAuthStatus> status = state->fixed_failure();
    if (!status)
        status = scenario.browser_outcome;
    if (!status)
        return true;   // waits in the browser until cancelled
    if (!state->start_worker())
        return false;
    std::optional<AuthenticatedUserInfo> user;
    if (*status == UserAuthStatus::AUTHORIZED)
        user = AuthenticatedUserInfo{scenario.accounts.empty() ? "browser.user@example.invalid"
                                                               : scenario.accounts.front().email};
    state->worker->post_after(scenario.answer_delay, [state, attempt, status, user] {
        state->finish_attempt(attempt, true, *status, user);
    });
    return true;
}

bool UserAuthenticationManager::cancel_async_sign_in()
{
    const std::shared_ptr<State> state = _state;
    unsigned long long attempt = 0;
    {
        std::lock_guard held(state->lock);
        attempt = state->browser_attempt;
    }
    if (attempt == 0 || !state->start_worker())
        return false;
    state->worker->post([state, attempt] {
        state->finish_attempt(attempt, true, UserAuthStatus::CANCELLED, std::nullopt);
    });
    return true;
}

bool UserAuthenticationManager::sign_out()
{
    const std::shared_ptr<State> state = _state;
    if (!state->scenario.sign_out_succeeds) {
        write_log_line("sign-out failed");
        return false;
    }
    bool was_signed_in = false;
    {
        std::lock_guard held(state->lock);
        was_signed_in = state->current_user.has_value();
        state->current_user.reset();
    }
    {
        std::lock_guard held(_kept_session().lock);
        _kept_session().user.reset();
    }
    write_log_line("signed out");
    if (was_signed_in && state->start_worker())
        state->worker->post([state] { state->report(UserAuthStatus::SIGNED_OUT); });
    return true;
}

std::optional<AuthenticatedUserInfo> UserAuthenticationManager::current_user_info() const
{
    std::lock_guard held(_state->lock);
    return _state->current_user;
}

void UserAuthenticationManager::request_workshop_profile_content(const std::string& item_id,
                                                                 WorkshopContentCallback callback, int timeout_sec)
{
    if (!callback)
        return;
    const Scenario& scenario = _state->scenario;
    WorkshopProfileContentServiceResult result;
    std::string content;
    std::chrono::milliseconds delay = scenario.answer_delay;
    if (scenario.never_answer) {
        result.value = WorkshopProfileContentServiceResult::TIMEOUT;
        delay = std::chrono::seconds(timeout_sec < 0 ? 0 : timeout_sec);
    } else if (const auto found = scenario.workshop.find(item_id); found != scenario.workshop.end()) {
        result.value = found->second.value;
        content = found->second.json;
    }
    if (!_state->start_worker())
        return;
    _state->worker->post_after(delay, [state = _state, callback = std::move(callback), result, content] {
        if (!state->is_closed())
            callback(result, content);
    });
}

void UserAuthenticationManager::wait_idle()
{
    oculith_utils::SerialWorker* worker = nullptr;
    {
        std::lock_guard held(_state->lock);
        worker = _state->worker.get();
    }
    if (worker != nullptr)
        worker->wait_idle();
}

}   // namespace corvane::user_auth
