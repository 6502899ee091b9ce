#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Stand-in of the closed account module: e-mail and browser sign-in, sign-out, the signed-in user and community
// profile content. Nothing goes over a network: every answer comes from a scenario (the C++ API below, or the
// JSON file that CORVANE_USER_AUTH_SCENARIO names). Status and content callbacks always run on the manager's own
// named thread ("user_auth"), never on the caller's and never under the manager's lock. Calls may come from any
// thread. Kept sessions ("keep signed in") live in this process's memory only.
namespace corvane::user_auth {

enum class UserAuthStatus : int
{
    AUTHORIZED = 0,
    INVALID_CREDENTIALS = 1,
    NO_INTERNET_CONNECTION = 2,
    AUTH_SERVICE_UNAVAILABLE = 3,
    SESSION_EXPIRED = 4,
    SIGNED_OUT = 5,
    NOT_SIGNED_IN = 6,
    CANCELLED = 7,
    INTERNAL_ERROR = 8,
};

// "AUTHORIZED" and so on; a value outside the enumeration gives "UNKNOWN_<number>".
std::string user_auth_status_name(UserAuthStatus status);
std::optional<UserAuthStatus> user_auth_status_from_name(const std::string& name);

// True for the statuses that end a sign-in attempt: AUTHORIZED, INVALID_CREDENTIALS, NO_INTERNET_CONNECTION,
// AUTH_SERVICE_UNAVAILABLE, CANCELLED, INTERNAL_ERROR.
bool is_sign_in_attempt_outcome(UserAuthStatus status);

enum class UserAuthFirebaseConfigSource : int
{
    DEFAULT_CONFIG_FOR_ORVEL_EYE_TRACKER = 0,
};

struct AuthenticatedUserInfo {
    std::string email;
};

// value: 0 found, 1 not found, 2 time-out, 3 permission denied, 4 other error; a scenario may give any integer or
// none at all, as a damaged answer of the service would.
struct WorkshopProfileContentServiceResult {
    static constexpr int FOUND = 0;
    static constexpr int NOT_FOUND = 1;
    static constexpr int TIMEOUT = 2;
    static constexpr int PERMISSION_DENIED = 3;
    static constexpr int OTHER_ERROR = 4;
    std::optional<int> value = NOT_FOUND;
};

using StatusCallback = std::function<void(UserAuthStatus status)>;
using WorkshopContentCallback =
    std::function<void(WorkshopProfileContentServiceResult result, const std::string& content)>;

// What the stand-in answers. Defaults are those of a scenario file that gives no keys.
struct Scenario {
    struct Account {
        std::string email;
        std::string password;
    };
    struct TimedStatus {
        std::chrono::milliseconds after{0};
        UserAuthStatus status = UserAuthStatus::NOT_SIGNED_IN;
    };
    struct WorkshopItem {
        std::optional<int> value;   // an item listed without a value is answered without one
        std::string json;
    };

    std::vector<Account> accounts;                     // e-mail sign-in: a match is AUTHORIZED, else INVALID_CREDENTIALS
    std::optional<AuthenticatedUserInfo> current_user;   // signed in from the start
    std::optional<UserAuthStatus> start_status;          // reported right after construction
    std::vector<TimedStatus> statuses;                   // reported after construction at their delays
    std::chrono::milliseconds answer_delay{0};           // before every answer
    std::optional<UserAuthStatus> sign_in;               // fixed answer of every e-mail attempt
    std::optional<UserAuthStatus> browser_outcome;       // none: a browser attempt waits until cancelled
    bool no_internet = false;           // every attempt: NO_INTERNET_CONNECTION
    bool service_unavailable = false;   // every attempt: AUTH_SERVICE_UNAVAILABLE
    bool session_expiry = false;        // each AUTHORIZED is followed, after answer_delay, by SESSION_EXPIRED
    bool never_answer = false;          // attempts get no answer (a cancelled browser attempt still ends CANCELLED)
    bool sign_out_succeeds = true;
    std::map<std::string, WorkshopItem> workshop;   // by item id; others are NOT_FOUND

    // No scenario file: nobody signed in, NOT_SIGNED_IN at start, every attempt AUTH_SERVICE_UNAVAILABLE
    // after 300 ms.
    static Scenario without_file();
};

// Reads a scenario document; throws std::invalid_argument naming the key or value that is wrong.
Scenario parse_scenario(const std::string& json_text);
// The scenario CORVANE_USER_AUTH_SCENARIO names, or without_file() when it is unset or empty. A file that cannot be
// read or parsed gives without_file() and one warning line on standard error and in auth.log.
Scenario scenario_from_environment();

class UserAuthenticationManager
{
public:
    // Answers from scenario_from_environment().
    UserAuthenticationManager(UserAuthFirebaseConfigSource config_source, StatusCallback status_callback);
    // Test API: answers from the given scenario.
    UserAuthenticationManager(UserAuthFirebaseConfigSource config_source, StatusCallback status_callback,
                              Scenario scenario);
    // Waits for a running callback, JOIN_LIMIT at most (a quit must not hang on it); pending answers are dropped
    // and nothing is called back afterwards.
    ~UserAuthenticationManager();
    static constexpr std::chrono::milliseconds JOIN_LIMIT{2000};

    UserAuthenticationManager(const UserAuthenticationManager&) = delete;
    UserAuthenticationManager& operator=(const UserAuthenticationManager&) = delete;

    // Both return at once; the outcome comes through the status callback. Returns true when the attempt was taken,
    // false when the system refuses the manager's thread (logged; the next request tries again).
    bool sign_in(const std::string& email, const std::string& password, bool keep_signed_in);
    bool sign_in_with_google_auth_async(bool keep_signed_in);
    // Stops a running browser attempt, which then ends CANCELLED; false when none runs.
    bool cancel_async_sign_in();
    // True when the session was cleared; SIGNED_OUT follows when someone was signed in.
    bool sign_out();
    std::optional<AuthenticatedUserInfo> current_user_info() const;

    // Returns at once; the callback follows on the manager's thread, with TIMEOUT after timeout_sec when the
    // scenario never answers.
    void request_workshop_profile_content(const std::string& item_id, WorkshopContentCallback callback,
                                          int timeout_sec);

    // Test API: returns once no answer is due or running (answers due later do not count).
    void wait_idle();

private:
    struct State;
    std::shared_ptr<State> _state;
};

}   // namespace corvane::user_auth
