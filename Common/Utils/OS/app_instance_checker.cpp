#include "Common/Utils/OS/app_instance_checker.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string_view>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <fcntl.h>

#include <QString>

#ifdef _WIN32
#include <windows.h>
#include <tlhelp32.h>
#endif
#if defined(__linux__)
#include <linux/sockios.h>
#endif

#include "Common/Utils/OS/TerminationRequest.h"
#include "Common/Utils/OS/os_system_name.h"
#include "Common/Utils/OS/private_folder.h"
#include "Common/Utils/OS/single_instance_channel.h"
#include "Common/Utils/OS/single_instance_holder.h"
#include "Common/Utils/OS/single_instance_peer.h"

namespace {

enum class ConnectOutcome { Connected, Refused, TimedOut, Failed };

using Clock = std::chrono::steady_clock;

class SocketHandle
{
public:
    SocketHandle() : _fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~SocketHandle()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;
    int fd() const { return _fd; }

private:
    int _fd;
};

bool _wait_writable(int fd, int timeout_ms)
{
    pollfd entry{fd, POLLOUT, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, timeout_ms);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

ConnectOutcome _connect_to_address(const SocketHandle& socket, const SingleInstanceChannel& channel, int timeout_ms)
{
    sockaddr_un address;
    socklen_t address_length = 0;
    if (socket.fd() < 0 || !single_instance_channel_address(channel, address, address_length))
        return ConnectOutcome::Failed;
    // A local socket's connect does not go on in the background: one that finds the backlog full fails at once, and
    // the socket then looks writable and unfailed though it is not connected. So the connect itself waits for room,
    // in turn with every other waiting connect, however quickly others take it.
    const int flags = ::fcntl(socket.fd(), F_GETFL);
    const int wait_ms = std::max(timeout_ms, 1);   // none would be no limit
    const timeval limit{wait_ms / 1000, (wait_ms % 1000) * 1000};
    if (flags < 0 || ::setsockopt(socket.fd(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0
        || ::fcntl(socket.fd(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return ConnectOutcome::Failed;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(timeout_ms);
    int connected = -1;
    do {
        connected = ::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), address_length);
    } while (connected != 0 && errno == EINTR && Clock::now() < until);
    const int error = errno;
    const timeval none{};
    if (::setsockopt(socket.fd(), SOL_SOCKET, SO_SNDTIMEO, &none, sizeof none) != 0
        || ::fcntl(socket.fd(), F_SETFL, flags) != 0)
        return ConnectOutcome::Failed;
    if (connected == 0)
        return ConnectOutcome::Connected;
    if (error == ECONNREFUSED)
        return ConnectOutcome::Refused;
    // A full backlog or a slow listener: someone holds the channel.
    return error == EAGAIN || error == EINTR ? ConnectOutcome::TimedOut : ConnectOutcome::Failed;
}

// A listener of another account is no instance of ours: an abstract name is open to every account, and a recorded
// socket file need not lie in a private folder. In a private folder only this user can have bound it.
ConnectOutcome _connect(const SocketHandle& socket, const SingleInstanceChannel& channel, int timeout_ms)
{
    const ConnectOutcome outcome = _connect_to_address(socket, channel, timeout_ms);
    const bool anyone_could_listen = channel.kind == SingleInstanceChannel::Kind::Abstract
        || !is_private_folder(std::filesystem::path(channel.name).parent_path().string());
    if (!anyone_could_listen)
        return outcome;
    if (outcome == ConnectOutcome::Connected && !single_instance_peer_is_this_user(socket.fd()))
        return ConnectOutcome::Failed;
    // A full backlog tells no peer: the name's owner does. Another account's must not pass for a busy instance.
    if (outcome == ConnectOutcome::TimedOut) {
        const std::optional<uid_t> owner = single_instance_channel_owner(channel);
        if (owner && *owner != ::geteuid())
            return ConnectOutcome::Failed;
    }
    return outcome;
}

// Only our own socket file is removed, never a file of another kind or owner.
// Answers the errno of a removal that failed, 0 otherwise.
int _remove_if_own_stale_socket(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return 0;
    if (S_ISSOCK(info.st_mode) && info.st_uid == ::geteuid() && ::unlink(path.c_str()) != 0)
        return errno;
    return 0;
}

enum class StaleSocket { Remove, Keep };

// Whether an instance answers at the channel; one that does not answer in time counts as running.
bool _probe(const SingleInstanceChannel& channel, StaleSocket stale)
{
    const SocketHandle socket;
    switch (_connect(socket, channel, AppInstanceChecker::PROBE_TIMEOUT_MS)) {
    case ConnectOutcome::Connected:
        // A listener whose process is ending still takes connections for a while: it is no instance.
        return SingleInstancePeer::of_connection(socket.fd()).state() != SingleInstancePeer::State::Ended;
    case ConnectOutcome::TimedOut:
        return true;
    case ConnectOutcome::Refused:
        if (stale == StaleSocket::Remove && channel.kind == SingleInstanceChannel::Kind::File)
            (void)_remove_if_own_stale_socket(channel.name);
        return false;
    case ConnectOutcome::Failed:
        return false;
    }
    return false;
}

bool _send_all(int fd, const char* data, std::size_t size, int timeout_ms)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent > 0) {
            data += sent;
            size -= static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && _wait_writable(fd, timeout_ms))
            continue;
        return false;
    }
    return true;
}

enum class ShowFate { Taken, Untaken, ListenerEnded };


// How long a show request may stay untaken: SHOW_TAKEN_TIMEOUT_MS; for a start that waits for the claim anyway, up
// to `patient_until` while the listener is not stopped and no termination is asked, since one that hangs in its
// quit ends within the quit's bound (and drops the request as it ends). `on_patient` hears once that the longer wait
// has begun.
struct TakeWait {
    Clock::time_point until;
    std::optional<Clock::time_point> patient_until;
    std::function<void(pid_t listener)> on_patient;
};

bool _ended(const SingleInstancePeer& listener)
{
    return listener.state() == SingleInstancePeer::State::Ended;
}

// Whether the listener has taken what was sent: it let the connection go while it still runs, or it read the bytes
// and still runs at the first bound. The running instance never answers, so this is all a sender can see; a stopped
// one leaves them where they are, and one that ends drops them with the connection, which its end closes as a
// taking would, also after it has read them.
ShowFate _wait_taken(int fd, const TakeWait& wait, const SingleInstancePeer& listener)
{
#if defined(__linux__)
    const auto judged = [&listener] { return _ended(listener) ? ShowFate::ListenerEnded : ShowFate::Taken; };
    bool patient = false;
    for (;;) {
        int unread = 0;
        if (::ioctl(fd, SIOCOUTQ, &unread) != 0)
            return judged();   // a socket that cannot say is not held against a peer that runs
        const Clock::time_point now = Clock::now();
        if (unread == 0 && now >= wait.until)
            return judged();
        Clock::time_point until = wait.until;
        // Read once the first bound has passed: a listener that is ending (its bytes still queued while the kernel
        // tears it down) has dropped the request, not left it untaken.
        const std::optional<SingleInstancePeer::State> state
            = now >= wait.until ? std::optional(listener.state()) : std::nullopt;
        if (state == SingleInstancePeer::State::Ended)
            return ShowFate::ListenerEnded;
        if (unread > 0 && state == SingleInstancePeer::State::Runs && wait.patient_until
            && !TerminationRequest::noted_at()) {
            until = *wait.patient_until;
            if (!patient && wait.on_patient)
                wait.on_patient(listener.pid());
            patient = true;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now);
        if (left.count() <= 0)
            return ShowFate::Untaken;
        // Only a hang-up, an error or the process's end ends the sleep: a peer that writes or half-closes must not
        // make this spin. A pidfd of -1 is left out by the poll.
        pollfd entries[2] = {{fd, 0, 0}, {listener.end_fd(), POLLIN, 0}};
        const int ready = ::poll(entries, 2, static_cast<int>(std::min<long long>(left.count(), 50)));
        if (ready > 0 && (entries[1].revents & POLLIN) != 0)
            return ShowFate::ListenerEnded;
        if (ready > 0 && (entries[0].revents & (POLLHUP | POLLERR)) != 0)
            return judged();
    }
#else
    (void)fd;
    (void)wait;
    (void)listener;
    return ShowFate::Taken;
#endif
}

// Whether the listener still runs `duration_ms` from now: its pidfd says at once when it ends, otherwise its state
// is read a few times.
bool _lives_through(const SingleInstancePeer& listener, int duration_ms)
{
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(duration_ms);
    for (;;) {
        if (_ended(listener))
            return false;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0)
            return true;
        pollfd entry{listener.end_fd(), POLLIN, 0};
        ::poll(&entry, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
    }
}

std::string _instance_named(pid_t pid)
{
    return pid > 0 ? "the running instance (process " + std::to_string(pid) + ")" : "the running instance";
}

enum class ShowOutcome {
    Taken,           // by a listener that still runs
    Failed,          // refused, or left untaken past SHOW_TAKEN_TIMEOUT_MS
    ListenerEnded,   // dropped with the connection by a listener that ended meanwhile
    Busy,            // a listener of this user whose backlog is full
    NoAnswer,        // nothing of this user's listens there, or only a process that has ended or is ending
};

struct ShowResult {
    ShowOutcome outcome;
    std::string failure;   // for Failed and ListenerEnded
};

// The show request at one channel, and what became of it. `recorded` is the holder its record names, for where the
// connection cannot tell its listener.
ShowResult _show_at(const SingleInstanceChannel& channel, const SingleInstancePeer& recorded, int connect_timeout_ms,
                    const TakeWait& patience = {})
{
    const SocketHandle socket;
    switch (_connect(socket, channel, connect_timeout_ms)) {
    case ConnectOutcome::Connected:
        break;
    case ConnectOutcome::TimedOut:
        // A full backlog names no process: the record does, and an ended holder's queue is no answer.
        return {_ended(recorded) ? ShowOutcome::NoAnswer : ShowOutcome::Busy, {}};
    case ConnectOutcome::Refused:
    case ConnectOutcome::Failed:
        return {ShowOutcome::NoAnswer, {}};
    }
    const SingleInstancePeer connected = SingleInstancePeer::of_connection(socket.fd());
    // One that the connection names beyond this pid namespace is judged by its connection alone: the record's pid is
    // another namespace's, and this /proc does not have it.
    const SingleInstancePeer& listener = connected.told() ? connected : recorded;
    // Its socket outlives its process for a while (a large one takes time to exit): that connection is nobody's.
    if (_ended(listener))
        return {ShowOutcome::NoAnswer, {}};
    const std::string at = single_instance_channel_text(channel);
    const std::string ended = _instance_named(listener.pid()) + " ended before it took the show request at " + at;
    // The window comes up a moment after the request is taken: a holder that ends meanwhile showed nothing.
    const auto taken = [&listener, &at] {
        if (_lives_through(listener, AppInstanceChecker::SHOWN_AFTER_TAKEN_MS))
            return ShowResult{ShowOutcome::Taken, {}};
        return ShowResult{ShowOutcome::ListenerEnded,
                          _instance_named(listener.pid()) + " ended before it showed itself, after it took the show "
                                                            "request at " + at};
    };
    static constexpr char SHOW[] = "show";
    if (!_send_all(socket.fd(), SHOW, sizeof SHOW - 1, AppInstanceChecker::ACTIVATE_TIMEOUT_MS)) {
        const int error = errno;
        // A request taken and closed before its bytes arrive is one too, while its listener runs.
        if (error == EPIPE || error == ECONNRESET)
            return _ended(listener) ? ShowResult{ShowOutcome::ListenerEnded, ended} : taken();
        return {ShowOutcome::Failed, _instance_named(listener.pid()) + " did not take the show request at " + at + ": "
                                         + std::strerror(error)};
    }
    // The end of the request, for a listener that reads it: it lets the connection go once it has all of it.
    ::shutdown(socket.fd(), SHUT_WR);
    const Clock::time_point sent = Clock::now();
    TakeWait wait = patience;
    wait.until = sent + std::chrono::milliseconds(AppInstanceChecker::SHOW_TAKEN_TIMEOUT_MS);
    switch (_wait_taken(socket.fd(), wait, listener)) {
    case ShowFate::Taken:
        return taken();
    case ShowFate::Untaken: {
        const auto waited = std::chrono::round<std::chrono::seconds>(Clock::now() - sent);
        return {ShowOutcome::Failed, _instance_named(listener.pid()) + " has not taken the show request at " + at
                                         + " within " + std::to_string(waited.count()) + " s"};
    }
    case ShowFate::ListenerEnded:
        return {ShowOutcome::ListenerEnded, ended};
    }
    return {ShowOutcome::Failed, ended};
}

// The holder the record names, pinned to the process that wrote it; nobody without a record.
SingleInstancePeer _recorded_peer(const std::optional<WrittenSingleInstanceHolder>& record)
{
    return record ? SingleInstancePeer::recorded(record->holder.pid, record->written) : SingleInstancePeer();
}

// The hand-over a check made while it waited for the claim's holder, for the activation that follows in this
// process: that may be another checker's (the application's own), and a second request would raise the window
// twice. Kept while the checker that made it lives.
struct MadeHandOver {
    const AppInstanceChecker* by = nullptr;
    std::string window;
    std::optional<std::string> failure;
};
std::mutex g_made_hand_over_lock;   // guards g_made_hand_over
std::optional<MadeHandOver> g_made_hand_over;

// Where the holder may listen: the channel it recorded, then this start's own (a holder that could not record it).
std::vector<SingleInstanceChannel> _holder_channels(const SingleInstanceChannel& own,
                                                    const std::optional<WrittenSingleInstanceHolder>& record)
{
    std::vector<SingleInstanceChannel> channels;
    if (record && record->holder.channel)
        channels.push_back(*record->holder.channel);
    if (channels.empty() || channels.front() != own)
        channels.push_back(own);
    return channels;
}

// The development host's console and windowless executables; a packaged build never runs under one.
const std::vector<std::string> DEVELOPMENT_HOST_EXECUTABLES = {};

#ifdef _WIN32
class SystemInstanceCheckerWindowsCalls : public InstanceCheckerWindowsCalls
{
public:
    ~SystemInstanceCheckerWindowsCalls() override { close_mutex(); }

    bool create_mutex_already_exists(const std::string& name) override
    {
        _mutex = CreateMutexW(nullptr, TRUE, QString::fromStdString(name).toStdWString().c_str());
        return GetLastError() == ERROR_ALREADY_EXISTS;
    }
    void close_mutex() override
    {
        if (_mutex != nullptr)
            CloseHandle(_mutex);
        _mutex = nullptr;
    }
    std::string own_executable_filename() override
    {
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        return std::filesystem::path(path).filename().string();
    }
    std::vector<std::uint32_t> process_ids_by_name(const std::string& executable_filename) override
    {
        std::vector<std::uint32_t> ids;
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        if (snapshot == INVALID_HANDLE_VALUE)
            return ids;
        PROCESSENTRY32W entry{};
        entry.dwSize = sizeof entry;
        const DWORD own = GetCurrentProcessId();
        for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
            if (entry.th32ProcessID != own && QString::fromWCharArray(entry.szExeFile).toStdString() == executable_filename)
                ids.push_back(entry.th32ProcessID);
        }
        CloseHandle(snapshot);
        return ids;
    }
    std::vector<std::intptr_t> windows_of_process(std::uint32_t pid, const std::string& title) override
    {
        struct Search
        {
            std::uint32_t pid;
            std::wstring title;
            std::vector<std::intptr_t> found;
        } search{pid, QString::fromStdString(title).toStdWString(), {}};
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto* s = reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == s->pid) {
                    wchar_t text[512] = {};
                    GetWindowTextW(window, text, 512);
                    if (s->title == text)
                        s->found.push_back(reinterpret_cast<std::intptr_t>(window));
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    void send_copy_data(std::intptr_t window, const CopyDataPayload& payload) override
    {
        COPYDATASTRUCT copy{payload.dwData, payload.cbData, const_cast<char*>(payload.bytes.data())};
        SendMessageW(reinterpret_cast<HWND>(window), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
    }
    void restore_and_bring_to_foreground(std::intptr_t window) override
    {
        const HWND handle = reinterpret_cast<HWND>(window);
        ShowWindow(handle, SW_RESTORE);
        // An Alt press lets this process hand the foreground over.
        INPUT alt[2] = {};
        alt[0].type = alt[1].type = INPUT_KEYBOARD;
        alt[0].ki.wVk = alt[1].ki.wVk = VK_MENU;
        alt[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, alt, sizeof(INPUT));
        SetForegroundWindow(handle);
    }

private:
    HANDLE _mutex = nullptr;
};
#else
// Outside Windows there is no mutex and no window to find.
class NoInstanceCheckerWindowsCalls : public InstanceCheckerWindowsCalls
{
public:
    bool create_mutex_already_exists(const std::string&) override { return false; }
    void close_mutex() override {}
    std::string own_executable_filename() override { return {}; }
    std::vector<std::uint32_t> process_ids_by_name(const std::string&) override { return {}; }
    std::vector<std::intptr_t> windows_of_process(std::uint32_t, const std::string&) override { return {}; }
    void send_copy_data(std::intptr_t, const CopyDataPayload&) override {}
    void restore_and_bring_to_foreground(std::intptr_t) override {}
};
#endif

}   // namespace

std::vector<std::string> _candidate_process_executable_filenames(const std::string& executable_filename,
                                                                 const std::string& own_executable_filename)
{
    std::vector<std::string> candidates;
    if (!executable_filename.empty())
        candidates.push_back(executable_filename);
    const QString own = QString::fromStdString(own_executable_filename).toLower();
    const bool under_host = std::any_of(DEVELOPMENT_HOST_EXECUTABLES.begin(), DEVELOPMENT_HOST_EXECUTABLES.end(),
                                        [&](const std::string& host) { return own.toStdString() == host; });
    if (under_host) {
        for (const std::string& host : DEVELOPMENT_HOST_EXECUTABLES) {
            if (std::find(candidates.begin(), candidates.end(), host) == candidates.end())
                candidates.push_back(host);
        }
    }
    return candidates;
}

CopyDataPayload copy_data_payload(const std::string& action_message)
{
    const std::u16string text = QString::fromStdString(action_message).toStdU16String() + u'\0';
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return CopyDataPayload{1, static_cast<std::uint32_t>(bytes.size()), bytes};
}

AppInstanceChecker::AppInstanceChecker(std::string app_name, std::string executable_filename,
                                       std::string main_window_name, AppInstanceCheckerPlatform platform,
                                       Callbacks callbacks)
    : _mutex_name("Global" + app_name)
    , _executable_filename(std::move(executable_filename))
    , _main_window_name(std::move(main_window_name))
    , _platform(std::move(platform))
    , _callbacks(std::move(callbacks))
{
}

AppInstanceChecker::~AppInstanceChecker()
{
    if (_mutex_open)
        _windows().close_mutex();
    const std::lock_guard held(g_made_hand_over_lock);
    if (g_made_hand_over && g_made_hand_over->by == this)
        g_made_hand_over.reset();
}

bool AppInstanceChecker::_is_windows() const
{
    return (_platform.system_name.empty() ? os_system_name() : _platform.system_name) == "Windows";
}

InstanceCheckerWindowsCalls& AppInstanceChecker::_windows() const
{
    if (_platform.windows_calls != nullptr)
        return *_platform.windows_calls;
    if (!_own_windows_calls) {
#ifdef _WIN32
        _own_windows_calls = std::make_unique<SystemInstanceCheckerWindowsCalls>();
#else
        _own_windows_calls = std::make_unique<NoInstanceCheckerWindowsCalls>();
#endif
    }
    return *_own_windows_calls;
}

bool AppInstanceChecker::instance_already_running() const
{
    if (_is_windows()) {
        const bool exists = _windows().create_mutex_already_exists(_mutex_name);
        _mutex_open = true;
        return exists;
    }
    std::optional<SingleInstanceChannel> channel;
    {
        const SingleInstanceNameOwnersRound round;
        channel = single_instance_channel(_main_window_name);
        if (!channel)
            return false;
        if (!_claim) {
            _claim = std::make_unique<SingleInstanceLock>(single_instance_lock_path(_main_window_name).value_or(""));
            // Still one step: the system gives a name to one socket at a time.
            if (_claim->state() == SingleInstanceLock::State::Unavailable)
                _name_claim = std::make_unique<SingleInstanceNameClaim>(single_instance_claim_name(_main_window_name));
            _note_names_of_another_account(*channel);
        }
    }
    if (_claim_state() == SingleInstanceLock::State::HeldElsewhere)
        return _wait_for_the_claim_holder(*channel);
    return _probe_as_the_holder(*channel);
}

bool AppInstanceChecker::_probe_as_the_holder(const SingleInstanceChannel& channel) const
{
    // Held here, or no claim at all. A listener may still answer: a build that takes no claim.
    if (_probe(channel, StaleSocket::Remove))
        return true;
    _record_holder();
    return false;
}

SingleInstanceLock::State AppInstanceChecker::_claim_state() const
{
    if (_claim && _claim->state() != SingleInstanceLock::State::Unavailable)
        return _claim->state();
    return _name_claim ? _name_claim->state() : SingleInstanceLock::State::Unavailable;
}

bool AppInstanceChecker::_retry_claim() const
{
    if (_claim && _claim->state() == SingleInstanceLock::State::HeldElsewhere)
        return _claim->retry();
    return _name_claim && _name_claim->retry();
}

void AppInstanceChecker::_record_holder() const
{
    // A start without a claim must not pass for the holder. The record is a help: where it cannot be written, the
    // user folder's own line says why, and starts still meet at their own channel.
    if (_claim_state() == SingleInstanceLock::State::Held)
        (void)write_single_instance_holder(_main_window_name, SingleInstanceHolder{::getpid(), std::nullopt});
}

std::optional<std::string> AppInstanceChecker::claim_failure() const
{
    if (!_claim || _claim->state() != SingleInstanceLock::State::Unavailable)
        return std::nullopt;
    return _claim->failure();
}

std::optional<std::string> AppInstanceChecker::fallback_claim() const
{
    if (!_name_claim || _name_claim->state() == SingleInstanceLock::State::Unavailable)
        return std::nullopt;
    return _name_claim->description();
}

bool AppInstanceChecker::_wait_for_the_claim_holder(const SingleInstanceChannel& channel) const
{
    const Clock::time_point started = Clock::now();
    const Clock::time_point deadline = started + std::chrono::milliseconds(CLAIM_WAIT_MS);
    TakeWait patience;
    patience.patient_until = deadline;
    patience.on_patient = [this](pid_t listener) { _say_waiting_for(listener); };
    for (;;) {
        // Every look of the round at the names' owners answers from one read of the system's sockets.
        const SingleInstanceNameOwnersRound round;
        const std::optional<WrittenSingleInstanceHolder> record
            = read_written_single_instance_holder(_main_window_name);
        const SingleInstancePeer recorded = _recorded_peer(record);
        for (const SingleInstanceChannel& candidate : _holder_channels(channel, record)) {
            // The probe is the hand-over: its connection is a show request to the receiver anyway.
            const ShowResult shown = _show_at(candidate, recorded, PROBE_TIMEOUT_MS, patience);
            if (shown.outcome == ShowOutcome::Taken || shown.outcome == ShowOutcome::Failed) {
                _note_hand_over(shown.outcome == ShowOutcome::Failed ? std::optional(shown.failure) : std::nullopt);
                return true;
            }
            if (shown.outcome == ShowOutcome::Busy)
                return true;
            // Its claim comes free as it ends: this start claims again and runs. Until then the ending listener
            // meets later rounds as no answer.
            if (shown.outcome == ShowOutcome::ListenerEnded)
                break;
        }
        if (_retry_claim())
            return _probe_as_the_holder(channel);
        // A holder that never listens is still a running instance (the activation then says it does not answer);
        // a start asked to end hands over at once.
        if (TerminationRequest::noted_at() || Clock::now() >= deadline)
            return true;
        // A holder that does not listen (yet) takes nothing either: the same line once the request's bound is past.
        if (!_said_waiting && Clock::now() >= started + std::chrono::milliseconds(SHOW_TAKEN_TIMEOUT_MS)
            && !_ended(recorded))
            _say_waiting_for(recorded.pid());
        ::poll(nullptr, 0, CLAIM_POLL_MS);
    }
}

void AppInstanceChecker::_say_waiting_for(pid_t listener) const
{
    if (_said_waiting || !_callbacks.on_waiting)
        return;
    _said_waiting = true;
    const std::string who = listener > 0 ? "process " + std::to_string(listener) : std::string("the running instance");
    _callbacks.on_waiting(who + " has not taken the request; waiting up to " + std::to_string(CLAIM_WAIT_MS / 1000)
                          + " s for it or for its end");
}

void AppInstanceChecker::_note_hand_over(std::optional<std::string> failure) const
{
    _hand_over = HandOver{failure};
    const std::lock_guard held(g_made_hand_over_lock);
    g_made_hand_over = MadeHandOver{this, _main_window_name, std::move(failure)};
}

std::optional<AppInstanceChecker::HandOver> AppInstanceChecker::_made_hand_over() const
{
    if (_hand_over)
        return _hand_over;
    const std::lock_guard held(g_made_hand_over_lock);
    if (g_made_hand_over && g_made_hand_over->window == _main_window_name)
        return HandOver{g_made_hand_over->failure};
    return std::nullopt;
}

namespace {

// The choices of `name` another account has bound, as "@" and the name, and that account.
std::vector<std::string> _bound_by_another_account(const std::string& name, std::optional<uid_t>& account)
{
    std::vector<std::string> bound;
    const std::vector<std::string> choices = single_instance_name_choices(name);
    const std::vector<std::optional<uid_t>> owners = single_instance_abstract_name_owners(choices);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (owners[i] && *owners[i] != ::geteuid()) {
            bound.push_back("@" + choices[i]);
            account = account.value_or(*owners[i]);
        }
    }
    return bound;
}

std::string _listed(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

}   // namespace

void AppInstanceChecker::_note_names_of_another_account(const SingleInstanceChannel& channel) const
{
    // Passed by for names of this user's own; said, so that a refusal elsewhere can be traced to that account, with
    // what the starts do instead.
    std::optional<uid_t> account;
    std::vector<std::string> names;
    std::vector<std::string> instead;
    if (_name_claim) {
        const std::vector<std::string> claims = _bound_by_another_account(_name_claim->name(), account);
        names.insert(names.end(), claims.begin(), claims.end());
        if (!claims.empty())
            instead.push_back(_name_claim->state() == SingleInstanceLock::State::Unavailable
                                  ? "with no name left to claim, two starts at once may both run"
                                  : _name_claim->state() == SingleInstanceLock::State::Held
                                  ? "the claim is " + _name_claim->description() + " instead"
                                  : "this user's starts claim the next of those names instead");
    }
    // A socket file in the runtime folder carries the user folder's hash in its name; the abstract names do not
    // matter there. The file named as the window is the user folder's, where the abstract names are all taken.
    const bool abstract_tried = channel.kind == SingleInstanceChannel::Kind::Abstract
        || std::filesystem::path(channel.name).filename() == _main_window_name;
    const std::string primary = single_instance_abstract_name(_main_window_name);
    const std::vector<std::string> channels
        = abstract_tried ? _bound_by_another_account(primary, account) : std::vector<std::string>{};
    names.insert(names.end(), channels.begin(), channels.end());
    if (!channels.empty()) {
        const bool on_theirs = channel.kind == SingleInstanceChannel::Kind::Abstract
            && std::find(channels.begin(), channels.end(), "@" + channel.name) != channels.end();
        // Without a place to meet, the claim still keeps a later start from running: it waits and gives up.
        const std::string unmet = _claim_state() == SingleInstanceLock::State::Unavailable
            ? "with no name left to meet at, a later start does not find this one and runs too"
            : "with no name left to meet at, a later start cannot reach this one and ends after waiting up to "
                + std::to_string(CLAIM_WAIT_MS / 1000) + " s";
        instead.push_back(on_theirs ? unmet
                                    : "the starts meet at " + single_instance_channel_text(channel) + " instead");
    }
    if (names.empty())
        return;
    std::string then;
    for (const std::string& part : instead)
        then += (then.empty() ? "" : "; ") + part;
    _names_of_another_account = "another account (uid " + std::to_string(*account) + ") has bound the socket name"
        + (names.size() > 1 ? "s " : " ") + _listed(names) + " of this user's single instance; " + then;
}

int remove_stale_single_instance_socket(const SingleInstanceChannel& channel)
{
    if (channel.kind != SingleInstanceChannel::Kind::File)
        return 0;
    const SocketHandle socket;
    if (_connect(socket, channel, AppInstanceChecker::PROBE_TIMEOUT_MS) != ConnectOutcome::Refused)
        return 0;
    return _remove_if_own_stale_socket(channel.name);
}

bool AppInstanceChecker::try_activate_main_window_in_already_running_instance(
    const std::string& action_message) const
{
    _activation_failure.reset();
    if (_is_windows()) {
        InstanceCheckerWindowsCalls& windows = _windows();
        _main_window_handle_per_open_process.clear();
        std::vector<std::uint32_t> pids;
        for (const std::string& candidate :
             _candidate_process_executable_filenames(_executable_filename, windows.own_executable_filename())) {
            for (std::uint32_t pid : windows.process_ids_by_name(candidate))
                pids.push_back(pid);
        }
        for (std::uint32_t pid : pids) {
            for (std::intptr_t window : windows.windows_of_process(pid, _main_window_name))
                _main_window_handle_per_open_process.push_back(window);
        }
        for (std::intptr_t window : _main_window_handle_per_open_process) {
            if (!action_message.empty())
                windows.send_copy_data(window, copy_data_payload(action_message));
            else
                windows.restore_and_bring_to_foreground(window);
        }
        return !_main_window_handle_per_open_process.empty();
    }
    if (const std::optional<HandOver> made = _made_hand_over()) {
        _activation_failure = made->failure;
        return !made->failure;
    }
    const std::optional<SingleInstanceChannel> channel = single_instance_channel(_main_window_name);
    if (!channel) {
        _activation_failure = "no channel to reach the running instance";
        return false;
    }
    const std::optional<WrittenSingleInstanceHolder> record = read_written_single_instance_holder(_main_window_name);
    const SingleInstancePeer recorded = _recorded_peer(record);
    const std::vector<SingleInstanceChannel> channels = _holder_channels(*channel, record);
    for (const SingleInstanceChannel& candidate : channels) {
        const ShowResult shown = _show_at(candidate, recorded, ACTIVATE_TIMEOUT_MS);
        if (shown.outcome == ShowOutcome::Taken)
            return true;
        if (shown.outcome == ShowOutcome::Failed || shown.outcome == ShowOutcome::ListenerEnded) {
            _activation_failure = shown.failure;
            return false;
        }
    }
    std::string places;
    for (const SingleInstanceChannel& candidate : channels)
        places += (places.empty() ? "" : " or ") + single_instance_channel_text(candidate);
    _activation_failure = _instance_named(_ended(recorded) ? 0 : recorded.pid()) + " does not answer at " + places;
    return false;
}
