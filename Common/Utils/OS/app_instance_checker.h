#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Utils/OS/QuitDeadline.h"
#include "Common/Utils/OS/single_instance_channel.h"
#include "Common/Utils/OS/single_instance_lock.h"
#include "Common/Utils/OS/single_instance_name_claim.h"

// WM_COPYDATA's record of the action message: `bytes` is what lpData points at.
struct CopyDataPayload
{
    std::uintptr_t dwData;
    std::uint32_t cbData;
    std::string bytes;
};

// The Windows calls of the single-instance guard; the real ones exist only in the Windows build.
class InstanceCheckerWindowsCalls
{
public:
    virtual ~InstanceCheckerWindowsCalls() = default;
    // CreateMutex with initial ownership, kept open until close_mutex; true when it existed already.
    virtual bool create_mutex_already_exists(const std::string& name) = 0;
    virtual void close_mutex() = 0;
    virtual std::string own_executable_filename() = 0;
    virtual std::vector<std::uint32_t> process_ids_by_name(const std::string& executable_filename) = 0;
    // The top-level windows (hidden ones included) of the process whose title is exactly `title`.
    virtual std::vector<std::intptr_t> windows_of_process(std::uint32_t pid, const std::string& title) = 0;
    virtual void send_copy_data(std::intptr_t window, const CopyDataPayload& payload) = 0;
    // ShowWindow(SW_RESTORE), an Alt keystroke, SetForegroundWindow.
    virtual void restore_and_bring_to_foreground(std::intptr_t window) = 0;
};

// Which branch runs: the system name ("Windows" takes the window-message branch, any other the local socket;
// empty is the running system) and the Windows calls (null: the real ones, or none found outside Windows).
struct AppInstanceCheckerPlatform
{
    std::string system_name;
    InstanceCheckerWindowsCalls* windows_calls = nullptr;
};

// Tells whether another instance of the application runs for this user folder, and asks it to show itself.
// The channel (single_instance_channel) is private to the user, so no other account can take or block it.
// Outside Windows the check takes the claim first and holds it while the checker lives, so of any number of starts
// at once for one user folder exactly one finds no instance, whatever runtime folder each sees: the lock
// (single_instance_lock_path), or where that file cannot be used the bound name (single_instance_claim_name).
// The holder records its process id, and once it listens its channel, beside the lock (single_instance_holder.h).
// Main thread, before the Qt application exists.
class AppInstanceChecker
{
public:
    struct Callbacks {
        // A line for the user while the check waits on a running instance that has not taken the show request, or
        // not listened for it, within SHOW_TAKEN_TIMEOUT_MS, said once a checker; the checking thread.
        std::function<void(const std::string& line)> on_waiting;
    };

    explicit AppInstanceChecker(std::string app_name, std::string executable_filename = "",
                                std::string main_window_name = "", AppInstanceCheckerPlatform platform = {},
                                Callbacks callbacks = {});
    ~AppInstanceChecker();
    AppInstanceChecker(const AppInstanceChecker&) = delete;
    AppInstanceChecker& operator=(const AppInstanceChecker&) = delete;

    // false for an empty main window name, an unusable path or nothing listening. A socket file of ours that
    // refuses connections is stale and removed; a listener that does not answer in time counts as running.
    // Outside Windows the claim is taken first: while another process holds it, the call waits for that instance
    // to listen, at its recorded channel or this start's own, and hands the show request over to it there (true,
    // whether it takes it or not: the activation that follows in this process says which), or to end (the claim
    // passes here), at most CLAIM_WAIT_MS and never past a termination request (true). A listener whose process has
    // ended or is ending is no answer at any step (its socket may outlive it for a while): one that ends with the
    // request untaken, read but with the connection not yet let go, or taken but within SHOWN_AFTER_TAKEN_MS, is no
    // hand-over, the wait goes on, and its claim passes here. One that is not stopped may leave it untaken for the
    // whole wait, as one that hangs in its quit does until the quit's bound; once SHOW_TAKEN_TIMEOUT_MS has passed
    // with the request untaken, or with no listener while the holder has not ended, Callbacks::on_waiting hears it.
    // Without any claim to take, the probe alone decides.
    bool instance_already_running() const;
    // Why the last check could not use the lock file (the file and the system's reason); none when it could.
    std::optional<std::string> claim_failure() const;
    // The name the last check claimed instead of the lock file ("@" and the name); none when the lock file served or
    // neither could be had.
    std::optional<std::string> fallback_claim() const;
    // One line on the socket names of this user's single instance that another account has bound (Linux's abstract
    // names, open to every account), naming that account's uid and what the starts do instead; none otherwise.
    std::optional<std::string> names_of_another_account() const { return _names_of_another_account; }

    // Sends the four bytes "show" to the running instance, at its recorded channel or else this start's own, and
    // outside Windows waits up to SHOW_TAKEN_TIMEOUT_MS for it to take them; the action message travels only on
    // Windows (where a non-empty one replaces the show request). false on any system error, or on Windows when no
    // window was found (a holder may not have made it yet); outside Windows, with activation_failure(), when nothing
    // answers, the bytes stay untaken or the listener ends without taking them or within SHOWN_AFTER_TAKEN_MS of it.
    // Outside Windows, where a check of this process that still lives handed the request over while it waited, that
    // hand-over's outcome, and nothing is sent again.
    bool try_activate_main_window_in_already_running_instance(const std::string& action_message = "") const;
    // Why the last activation outside Windows failed, naming the running instance's process id where it is known.
    std::optional<std::string> activation_failure() const { return _activation_failure; }

    const std::string& mutex_name() const { return _mutex_name; }
    const std::string& executable_filename() const { return _executable_filename; }
    const std::string& main_window_name() const { return _main_window_name; }
    // The windows the last Windows activation found.
    const std::vector<std::intptr_t>& main_window_handle_per_open_process() const
    {
        return _main_window_handle_per_open_process;
    }

    static constexpr int PROBE_TIMEOUT_MS = 200;
    static constexpr int ACTIVATE_TIMEOUT_MS = 500;
    // How long a running instance may leave the show request untaken: it listens only once its event loop runs, which
    // takes connections within a turn. A stopped or hung one never does; a start that waits for the claim anyway
    // gives one that is not stopped until the end of that wait.
    static constexpr int SHOW_TAKEN_TIMEOUT_MS = 5000;
    // How long after taking the show request the running instance has raised its window (the receiver's delay and
    // a margin): a listener that ends within it showed nothing, and the hand-over did not happen.
    static constexpr int SHOWN_AFTER_TAKEN_MS = 600;
    // How long a start waits for the holder of the claim: a start beside it reaches its window once that listens,
    // a start while it quits runs once it has ended. A quit ends at the latest at its bound with its report, which
    // this outlasts by the system's own ending of the process; longer than a start-up on a loaded machine too.
    static constexpr int PROCESS_END_MARGIN_MS = 5000;
    static constexpr int CLAIM_WAIT_MS
        = static_cast<int>(quit_deadline::LONGEST_QUIT_SEC * 1000) + PROCESS_END_MARGIN_MS;
    static constexpr int CLAIM_POLL_MS = 50;

private:
    bool _is_windows() const;
    InstanceCheckerWindowsCalls& _windows() const;
    bool _wait_for_the_claim_holder(const SingleInstanceChannel& channel) const;
    bool _probe_as_the_holder(const SingleInstanceChannel& channel) const;
    SingleInstanceLock::State _claim_state() const;
    bool _retry_claim() const;
    void _record_holder() const;
    void _note_names_of_another_account(const SingleInstanceChannel& channel) const;
    void _say_waiting_for(pid_t listener) const;

    struct HandOver {
        std::optional<std::string> failure;   // none: taken
    };
    void _note_hand_over(std::optional<std::string> failure) const;
    std::optional<HandOver> _made_hand_over() const;

    std::string _mutex_name;
    std::string _executable_filename;
    std::string _main_window_name;
    AppInstanceCheckerPlatform _platform;
    Callbacks _callbacks;
    mutable std::unique_ptr<InstanceCheckerWindowsCalls> _own_windows_calls;
    mutable bool _mutex_open = false;
    mutable std::unique_ptr<SingleInstanceLock> _claim;   // taken by the first check outside Windows
    mutable std::unique_ptr<SingleInstanceNameClaim> _name_claim;   // only where _claim is Unavailable
    mutable std::optional<std::string> _activation_failure;
    mutable std::optional<HandOver> _hand_over;   // made by this checker's wait
    mutable std::optional<std::string> _names_of_another_account;
    mutable bool _said_waiting = false;
    mutable std::vector<std::intptr_t> _main_window_handle_per_open_process;
};

// A socket file of ours at the channel that refuses connections is an instance that ended without removing it: it
// is removed; anything else stays. For the holder of the claim only (or where none could be taken): a socket that
// another start has bound but does not listen on yet refuses connections too. Answers the errno of a removal that
// failed (a read-only mount), 0 otherwise.
int remove_stale_single_instance_socket(const SingleInstanceChannel& channel);

// The executable names whose processes the Windows search examines: the given one, and the development
// host's two forms when this process runs under it (none are known for this build).
std::vector<std::string> _candidate_process_executable_filenames(const std::string& executable_filename,
                                                                 const std::string& own_executable_filename);
// The action message as WM_COPYDATA carries it: UTF-16-LE with a NUL, dwData 1, cbData its byte length.
CopyDataPayload copy_data_payload(const std::string& action_message);
