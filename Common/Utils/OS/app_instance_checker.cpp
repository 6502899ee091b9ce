#include "Common/Utils/OS/app_instance_checker.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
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

namespace {

enum class ConnectOutcome { Connected, Refused, TimedOut, Failed };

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
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), address_length) == 0)
        return ConnectOutcome::Connected;
    if (errno == ECONNREFUSED)
        return ConnectOutcome::Refused;
    // A full backlog or a slow listener: someone holds the channel.
    if (errno != EINPROGRESS && errno != EAGAIN)
        return ConnectOutcome::Failed;
    if (!_wait_writable(socket.fd(), timeout_ms))
        return ConnectOutcome::TimedOut;
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return ConnectOutcome::Failed;
    if (error == 0)
        return ConnectOutcome::Connected;
    return error == ECONNREFUSED ? ConnectOutcome::Refused : ConnectOutcome::Failed;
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
void _remove_if_own_stale_socket(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return;
    if (S_ISSOCK(info.st_mode) && info.st_uid == ::geteuid())
        ::unlink(path.c_str());
}

enum class StaleSocket { Remove, Keep };

// Whether an instance answers at the channel; one that does not answer in time counts as running.
bool _probe(const SingleInstanceChannel& channel, StaleSocket stale)
{
    const SocketHandle socket;
    switch (_connect(socket, channel, AppInstanceChecker::PROBE_TIMEOUT_MS)) {
    case ConnectOutcome::Connected:
    case ConnectOutcome::TimedOut:
        return true;
    case ConnectOutcome::Refused:
        if (stale == StaleSocket::Remove && channel.kind == SingleInstanceChannel::Kind::File)
            _remove_if_own_stale_socket(channel.name);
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

bool _process_exists(pid_t pid)
{
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

enum class ShowFate { Taken, Untaken, ListenerEnded };

enum class ListenerState { Runs, Stopped, Ended };

// Whether a listener's process still runs, is stopped, or has ended or is ending: one killed during a hand-over
// closes its connections as it ends, and a closed connection is no answer. Where the system cannot say, it runs.
ListenerState _listener_state(pid_t pid)
{
    if (pid <= 0)
        return ListenerState::Runs;
#if defined(__linux__)
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT || !_process_exists(pid) ? ListenerState::Ended : ListenerState::Runs;
    char buffer[1024];
    ssize_t got = 0;
    do {
        got = ::read(fd, buffer, sizeof buffer);
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    if (got <= 0)
        return _process_exists(pid) ? ListenerState::Runs : ListenerState::Ended;
    const std::string_view stat(buffer, static_cast<std::size_t>(got));
    // "pid (name) state ppid pgrp session tty_nr tpgid flags ...": the name may hold anything but ends at the last ')'.
    const std::size_t name_end = stat.rfind(')');
    if (name_end == std::string_view::npos || name_end + 2 >= stat.size())
        return ListenerState::Runs;
    const char state = stat[name_end + 2];
    if (state == 'Z' || state == 'X' || state == 'x')
        return ListenerState::Ended;
    std::size_t field = name_end + 2;
    for (int skipped = 0; skipped < 6 && field != std::string_view::npos; ++skipped)
        field = stat.find(' ', field + 1);
    unsigned long flags = 0;
    if (field != std::string_view::npos)
        std::from_chars(stat.data() + field + 1, stat.data() + stat.size(), flags);
    constexpr unsigned long PF_EXITING = 0x4;
    if ((flags & PF_EXITING) != 0)
        return ListenerState::Ended;
    return state == 'T' || state == 't' ? ListenerState::Stopped : ListenerState::Runs;
#else
    return _process_exists(pid) ? ListenerState::Runs : ListenerState::Ended;
#endif
}

using Clock = std::chrono::steady_clock;

// How long a show request may stay untaken: SHOW_TAKEN_TIMEOUT_MS; for a start that waits for the claim anyway, up
// to `patient_until` while the listener is not stopped and no termination is asked, since one that hangs in its
// quit ends within the quit's bound (and drops the request as it ends).
struct TakeWait {
    Clock::time_point until;
    std::optional<Clock::time_point> patient_until;
};

// Whether the listener has taken what was sent: the bytes left the socket's unread count, or it let the connection
// go, while it still runs. The running instance never answers, so this is all a sender can see; a stopped one leaves
// them where they are, and one that ends drops them with the connection.
ShowFate _wait_taken(int fd, const TakeWait& wait, pid_t listener)
{
#if defined(__linux__)
    const auto judged = [listener] {
        return _listener_state(listener) == ListenerState::Ended ? ShowFate::ListenerEnded : ShowFate::Taken;
    };
    for (;;) {
        int unread = 0;
        if (::ioctl(fd, SIOCOUTQ, &unread) != 0)
            return ShowFate::Taken;   // a socket that cannot say is not held against the peer
        if (unread == 0)
            return judged();
        const Clock::time_point now = Clock::now();
        Clock::time_point until = wait.until;
        // Read once the first bound has passed: a listener that is ending (its bytes still queued while the kernel
        // tears it down) has dropped the request, not left it untaken.
        const std::optional<ListenerState> state
            = now >= wait.until ? std::optional(_listener_state(listener)) : std::nullopt;
        if (state == ListenerState::Ended)
            return ShowFate::ListenerEnded;
        if (state == ListenerState::Runs && wait.patient_until && !TerminationRequest::noted_at())
            until = *wait.patient_until;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now);
        if (left.count() <= 0)
            return ShowFate::Untaken;
        // Only a hang-up or an error ends the sleep: a peer that writes or half-closes must not make this spin.
        pollfd entry{fd, 0, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
        if (ready > 0 && (entry.revents & (POLLHUP | POLLERR)) != 0)
            return judged();
    }
#else
    (void)fd;
    (void)wait;
    (void)listener;
    return ShowFate::Taken;
#endif
}

// The process that listens at the other end of a connected local socket; 0 where the system does not say.
pid_t _peer_pid(int fd)
{
#if defined(__linux__)
    ucred peer {};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer)
        return peer.pid;
#else
    (void)fd;
#endif
    return 0;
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
    NoAnswer,        // nothing of this user's listens there
};

struct ShowResult {
    ShowOutcome outcome;
    std::string failure;   // for Failed and ListenerEnded
};

// The show request at one channel, and what became of it.
ShowResult _show_at(const SingleInstanceChannel& channel, pid_t recorded, int connect_timeout_ms,
                    std::optional<Clock::time_point> patient_until = std::nullopt)
{
    const SocketHandle socket;
    switch (_connect(socket, channel, connect_timeout_ms)) {
    case ConnectOutcome::Connected:
        break;
    case ConnectOutcome::TimedOut:
        return {ShowOutcome::Busy, {}};
    case ConnectOutcome::Refused:
    case ConnectOutcome::Failed:
        return {ShowOutcome::NoAnswer, {}};
    }
    const pid_t peer = _peer_pid(socket.fd());
    const pid_t listener = peer > 0 ? peer : recorded;
    const std::string at = single_instance_channel_text(channel);
    const std::string ended = _instance_named(listener) + " ended before it took the show request at " + at;
    static constexpr char SHOW[] = "show";
    if (!_send_all(socket.fd(), SHOW, sizeof SHOW - 1, AppInstanceChecker::ACTIVATE_TIMEOUT_MS)) {
        const int error = errno;
        // A request taken and closed before its bytes arrive is one too, while its listener runs.
        if (error == EPIPE || error == ECONNRESET)
            return _listener_state(listener) == ListenerState::Ended ? ShowResult{ShowOutcome::ListenerEnded, ended}
                                                                     : ShowResult{ShowOutcome::Taken, {}};
        return {ShowOutcome::Failed,
                _instance_named(listener) + " did not take the show request at " + at + ": " + std::strerror(error)};
    }
    const Clock::time_point sent = Clock::now();
    const TakeWait wait{sent + std::chrono::milliseconds(AppInstanceChecker::SHOW_TAKEN_TIMEOUT_MS), patient_until};
    switch (_wait_taken(socket.fd(), wait, listener)) {
    case ShowFate::Taken:
        return {ShowOutcome::Taken, {}};
    case ShowFate::Untaken: {
        const auto waited = std::chrono::round<std::chrono::seconds>(Clock::now() - sent);
        return {ShowOutcome::Failed, _instance_named(listener) + " has not taken the show request at " + at + " within "
                                         + std::to_string(waited.count()) + " s"};
    }
    case ShowFate::ListenerEnded:
        return {ShowOutcome::ListenerEnded, ended};
    }
    return {ShowOutcome::Failed, ended};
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
                                                    const std::optional<SingleInstanceHolder>& holder)
{
    std::vector<SingleInstanceChannel> channels;
    if (holder && holder->channel)
        channels.push_back(*holder->channel);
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
                                       std::string main_window_name, AppInstanceCheckerPlatform platform)
    : _mutex_name("Global" + app_name)
    , _executable_filename(std::move(executable_filename))
    , _main_window_name(std::move(main_window_name))
    , _platform(std::move(platform))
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
    const std::optional<SingleInstanceChannel> channel = single_instance_channel(_main_window_name);
    if (!channel)
        return false;
    if (!_claim) {
        _claim = std::make_unique<SingleInstanceLock>(single_instance_lock_path(_main_window_name).value_or(""));
        // Still one step: the system gives a name to one socket at a time.
        if (_claim->state() == SingleInstanceLock::State::Unavailable)
            _name_claim = std::make_unique<SingleInstanceNameClaim>(single_instance_claim_name(_main_window_name));
        _note_names_of_another_account(*channel);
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
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(CLAIM_WAIT_MS);
    // Once a listener ended with a request, later rounds only probe: whatever answers then gets the activation's.
    bool a_listener_ended = false;
    for (;;) {
        const std::optional<SingleInstanceHolder> holder = read_single_instance_holder(_main_window_name);
        const pid_t recorded = holder && _process_exists(holder->pid) ? holder->pid : 0;
        for (const SingleInstanceChannel& candidate : _holder_channels(channel, holder)) {
            if (a_listener_ended) {
                if (_probe(candidate, StaleSocket::Keep))
                    return true;
                continue;
            }
            // The probe is the hand-over: its connection is a show request to the receiver anyway.
            const ShowResult shown = _show_at(candidate, recorded, PROBE_TIMEOUT_MS, deadline);
            if (shown.outcome == ShowOutcome::Taken || shown.outcome == ShowOutcome::Failed) {
                _note_hand_over(shown.outcome == ShowOutcome::Failed ? std::optional(shown.failure) : std::nullopt);
                return true;
            }
            if (shown.outcome == ShowOutcome::Busy)
                return true;
            if (shown.outcome == ShowOutcome::ListenerEnded) {
                // Its claim comes free as it ends: this start claims again and runs.
                a_listener_ended = true;
                break;
            }
        }
        if (_retry_claim())
            return _probe_as_the_holder(channel);
        // A holder that never listens is still a running instance (the activation then says it does not answer);
        // a start asked to end hands over at once.
        if (TerminationRequest::noted_at() || std::chrono::steady_clock::now() >= deadline)
            return true;
        ::poll(nullptr, 0, CLAIM_POLL_MS);
    }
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

void AppInstanceChecker::_note_names_of_another_account(const SingleInstanceChannel& channel) const
{
    // Passed by for names of this user's own; said, so that a refusal elsewhere can be traced to that account.
    std::vector<std::string> names;
    std::optional<uid_t> account;
    if (_name_claim && _name_claim->other_account()) {
        names.push_back("@" + _name_claim->name());
        account = _name_claim->other_account();
    }
    if (channel.kind == SingleInstanceChannel::Kind::Abstract) {
        const std::string primary = single_instance_abstract_name(_main_window_name);
        const std::optional<uid_t> owner = single_instance_abstract_name_owners({primary}).front();
        if (owner && *owner != ::geteuid()) {
            names.push_back("@" + primary);
            account = account.value_or(*owner);
        }
    }
    if (names.empty())
        return;
    std::string listed;
    for (const std::string& name : names)
        listed += (listed.empty() ? "" : " and ") + name;
    const bool no_claim = _name_claim && _name_claim->state() == SingleInstanceLock::State::Unavailable;
    _names_of_another_account = "another account (uid " + std::to_string(*account) + ") has bound the socket name"
        + (names.size() > 1 ? "s " : " ") + listed + " of this user's single instance; "
        + (no_claim ? "with no name left to claim, two starts at once may both run"
                    : "this user's starts use names of their own instead");
}

void remove_stale_single_instance_socket(const SingleInstanceChannel& channel)
{
    (void)_probe(channel, StaleSocket::Remove);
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
    const std::optional<SingleInstanceHolder> holder = read_single_instance_holder(_main_window_name);
    const pid_t recorded = holder && _process_exists(holder->pid) ? holder->pid : 0;
    const std::vector<SingleInstanceChannel> channels = _holder_channels(*channel, holder);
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
    _activation_failure = _instance_named(recorded) + " does not answer at " + places;
    return false;
}
