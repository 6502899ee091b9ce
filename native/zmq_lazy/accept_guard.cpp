#include "zmq_lazy/accept_guard.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "client_runtime/framework/logger.h"
#include "descriptor_reserve/descriptor_reserve.h"

namespace {

constexpr const char* LOGGER = "CORVANE_NETWORK";

using Accept4 = int (*)(int, sockaddr*, socklen_t*, int);

std::atomic<const void*> g_guarded_library{nullptr};   // the base address of libzmq once loaded
std::mutex g_spare_lock;   // guards the spares; held only for non-blocking calls
// Two places kept for the turn-away: one for the waiting connection, one left while the line is written (a
// sanitizer's memory check takes a pipe).
int g_spares[2] = {-1, -1};
std::atomic<bool> g_refusing{false};   // a run of refusals is going on
std::atomic<bool> g_spareless{false};   // a run of turn-aways without a spare is going on
std::atomic<void (*)()> g_turn_away_seam{nullptr};
std::atomic<zmq_lazy::AcceptCheck> g_accept_check{nullptr};
std::atomic<zmq_lazy::NextAccept> g_next_accept_seam{nullptr};

// The definition this one stands in front of: a sanitizer's interceptor where there is one, else the C library's.
int _next_accept4(int socket, sockaddr* address, socklen_t* length, int flags)
{
    if (const zmq_lazy::NextAccept seam = g_next_accept_seam.load())
        return seam(socket, address, length, flags);
    static const auto next = reinterpret_cast<Accept4>(::dlsym(RTLD_NEXT, "accept4"));
    if (next != nullptr)
        return next(socket, address, length, flags);
    return static_cast<int>(::syscall(SYS_accept4, socket, address, length, flags));
}

bool _called_from_guarded_library(const void* return_address)
{
    const void* guarded = g_guarded_library.load(std::memory_order_acquire);
    if (guarded == nullptr)
        return false;
    Dl_info caller{};
    return ::dladdr(return_address, &caller) != 0 && caller.dli_fbase == guarded;
}

void _open_spares_nolock()
{
    for (int& spare : g_spares) {
        if (spare < 0)
            spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
}

// Spares lost to another thread come back with the first places free.
void _retake_spares()
{
    std::lock_guard held(g_spare_lock);
    _open_spares_nolock();
}

// Out of descriptors, here or in the whole system, or of kernel memory: libzmq's ipc listener asserts on most of
// these, and its TCP listener polls the waiting client again at once.
bool _is_shortage(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

// One line for each run of refusals, written before the connection is closed: whoever sees it end finds the line.
// `error`: what the accept answered, 0 when it took a connection that would have left less than the reserve.
void _log_refusal_once(int error)
{
    if (g_refusing.exchange(true))
        return;
    if (error == 0 || error == EMFILE)
        ORV_LOG_ERROR(LOGGER, "zmq_lazy: fewer than %ld descriptors free; closing new connections to the client "
                      "service", descriptor_reserve::reserve());
    else
        ORV_LOG_ERROR(LOGGER, "zmq_lazy: cannot accept (%s); closing new connections to the client service",
                      std::strerror(error));
}

// The spares, let go for the waiting connection; whether there was one to let go.
bool _free_spares()
{
    int freed[2] = {-1, -1};
    {
        std::lock_guard held(g_spare_lock);
        for (int i = 0; i < 2; ++i)
            freed[i] = std::exchange(g_spares[i], -1);
    }
    bool any = false;
    for (int fd : freed) {
        if (fd >= 0) {
            ::close(fd);
            any = true;
        }
    }
    return any;
}

// The waiting connection, taken with a spare's place and closed; false when one waits and no place could take it.
// The listener is polled first: EMFILE comes before the kernel looks for a connection, and the listener may block.
bool _turn_away_waiting_connection(int listener, int error)
{
    pollfd waiting{listener, POLLIN, 0};
    const bool waits = ::poll(&waiting, 1, 0) == 1 && (waiting.revents & POLLIN) != 0;
    const bool had_spare = _free_spares();
    _log_refusal_once(error);
    if (void (*seam)() = g_turn_away_seam.load())
        seam();
    bool turned_away = !waits;
    if (waits) {
        const int taken = _next_accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (taken >= 0) {
            ::close(taken);
            turned_away = true;
        }
    }
    _retake_spares();
    if (had_spare || turned_away)
        g_spareless.store(false);
    else if (!g_spareless.exchange(true))
        ORV_LOG_ERROR(LOGGER, "zmq_lazy: no descriptor free to turn a waiting connection away; answering libzmq "
                      "every %d ms until one is", zmq_lazy::NO_SPARE_PAUSE_MS);
    return turned_away;
}

}   // namespace

namespace zmq_lazy {

void guard_accepts_of_library_at(const void* address)
{
    Dl_info library{};
    if (address == nullptr || ::dladdr(address, &library) == 0 || library.dli_fbase == nullptr)
        return;
    {
        std::lock_guard held(g_spare_lock);
        _open_spares_nolock();
    }
    g_guarded_library.store(library.dli_fbase, std::memory_order_release);
}

void set_accept_check(AcceptCheck check)
{
    g_accept_check.store(check);
}

void set_turn_away_seam_for_testing(void (*seam)())
{
    g_turn_away_seam.store(seam);
}

void set_next_accept_for_testing(NextAccept next)
{
    g_next_accept_seam.store(next);
}

}   // namespace zmq_lazy

extern "C" int accept4(int socket, sockaddr* address, socklen_t* length, int flags)
{
    const int accepted = _next_accept4(socket, address, length, flags);
    const int error = errno;
    if (!_called_from_guarded_library(__builtin_return_address(0)) || (accepted < 0 && !_is_shortage(error))) {
        errno = error;
        return accepted;
    }
    if (accepted >= 0 && !descriptor_reserve::below_reserve()) {
        _retake_spares();
        g_refusing.store(false);
        const zmq_lazy::AcceptCheck check = g_accept_check.load();
        if (check == nullptr || check(accepted)) {
            errno = error;
            return accepted;
        }
        ::close(accepted);
        errno = ECONNABORTED;
        return -1;
    }
    if (accepted >= 0) {
        _log_refusal_once(0);
        ::close(accepted);
        _retake_spares();
    } else if (!_turn_away_waiting_connection(socket, error)) {
        // The connection is still queued and libzmq asks again at once.
        std::this_thread::sleep_for(std::chrono::milliseconds(zmq_lazy::NO_SPARE_PAUSE_MS));
    }
    errno = ECONNABORTED;
    return -1;
}
