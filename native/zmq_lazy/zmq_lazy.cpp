#include "zmq_lazy.h"

#include <condition_variable>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <unordered_set>
#include <vector>
#include <zmq.h>

#include "client_runtime/framework/logger.h"
#include "descriptor_reserve/descriptor_reserve.h"
#include "zmq_lazy/accept_guard.h"

namespace {

constexpr const char* LOGGER = "CORVANE_NETWORK";
constexpr const char* UNAVAILABLE_TEXT = "the ZeroMQ library cannot be loaded";

// The real functions; the types come from our own definitions below, which carry zmq.h's signatures.
struct Functions {
    decltype(&::zmq_bind) bind = nullptr;
    decltype(&::zmq_close) close = nullptr;
    decltype(&::zmq_connect) connect = nullptr;
    decltype(&::zmq_ctx_new) ctx_new = nullptr;
    decltype(&::zmq_ctx_term) ctx_term = nullptr;
    decltype(&::zmq_curve_keypair) curve_keypair = nullptr;
    decltype(&::zmq_errno) errno_value = nullptr;
    decltype(&::zmq_getsockopt) getsockopt = nullptr;
    decltype(&::zmq_msg_close) msg_close = nullptr;
    decltype(&::zmq_msg_data) msg_data = nullptr;
    decltype(&::zmq_msg_init) msg_init = nullptr;
    decltype(&::zmq_msg_recv) msg_recv = nullptr;
    decltype(&::zmq_msg_size) msg_size = nullptr;
    decltype(&::zmq_poll) poll = nullptr;
    decltype(&::zmq_send) send = nullptr;
    decltype(&::zmq_setsockopt) setsockopt = nullptr;
    decltype(&::zmq_socket) socket = nullptr;
    decltype(&::zmq_strerror) strerror = nullptr;
};

std::string& _library_name()
{
    static std::string name = zmq_lazy::LIBRARY_NAME;
    return name;
}

template <typename Function>
bool _resolve(void* library, const char* symbol, Function& out)
{
    out = reinterpret_cast<Function>(::dlsym(library, symbol));
    if (out != nullptr)
        return true;
    const char* reason = ::dlerror();
    ORV_LOG_ERROR(LOGGER, "zmq_lazy: %s has no %s: %s", _library_name().c_str(), symbol,
                  reason != nullptr ? reason : "no such symbol");
    return false;
}

// The library stays loaded for the rest of the process: sockets and contexts may still be closed from static
// destructors. dlsym on its own handle answers the library's definitions even when this program's forwarders
// are loaded alongside it.
const Functions* _load() noexcept
try {
    void* library = ::dlopen(_library_name().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = ::dlerror();
        ORV_LOG_ERROR(LOGGER, "zmq_lazy: cannot load %s: %s", _library_name().c_str(),
                      reason != nullptr ? reason : "unknown reason");
        return nullptr;
    }
    static Functions functions;
    Functions& f = functions;
    const bool resolved = _resolve(library, "zmq_bind", f.bind) && _resolve(library, "zmq_close", f.close)
        && _resolve(library, "zmq_connect", f.connect) && _resolve(library, "zmq_ctx_new", f.ctx_new)
        && _resolve(library, "zmq_ctx_term", f.ctx_term)
        && _resolve(library, "zmq_curve_keypair", f.curve_keypair)
        && _resolve(library, "zmq_errno", f.errno_value) && _resolve(library, "zmq_getsockopt", f.getsockopt)
        && _resolve(library, "zmq_msg_close", f.msg_close) && _resolve(library, "zmq_msg_data", f.msg_data)
        && _resolve(library, "zmq_msg_init", f.msg_init) && _resolve(library, "zmq_msg_recv", f.msg_recv)
        && _resolve(library, "zmq_msg_size", f.msg_size) && _resolve(library, "zmq_poll", f.poll)
        && _resolve(library, "zmq_send", f.send) && _resolve(library, "zmq_setsockopt", f.setsockopt)
        && _resolve(library, "zmq_socket", f.socket) && _resolve(library, "zmq_strerror", f.strerror);
    if (!resolved) {
        ::dlclose(library);
        return nullptr;
    }
    zmq_lazy::guard_accepts_of_library_at(reinterpret_cast<const void*>(f.bind));
    return &functions;
} catch (...) {
    return nullptr;   // the logger could not write: the library stays unavailable, callers see the failure
}

// nullptr when the library or one of its functions cannot be loaded; decided once for the process.
const Functions* _functions()
{
    static const Functions* const loaded = _load();
    return loaded;
}

template <typename Result>
Result _unavailable(Result failure)
{
    errno = zmq_lazy::LIBRARY_UNAVAILABLE_ERRNO;
    return failure;
}

// A context starts these with its first socket: its reaper and its one I/O thread, each with a mailbox and a poller,
// and the socket's own mailbox.
constexpr int CONTEXT_THREADS = 2;
constexpr long CONTEXT_DESCRIPTORS = 2 * CONTEXT_THREADS + 1;

// libzmq ends the process when a context's threads cannot start (a thread limit the system, a container or a game's
// launcher sets) or their pollers find no descriptor. So they are tried first: the descriptors counted, and as many
// threads as it starts, alive at once, then ended and joined. Answers 0, or the refusal's errno.
int _context_threads_can_start() noexcept
{
    if (const std::optional<long> free = descriptor_reserve::free_descriptors(); free && *free < CONTEXT_DESCRIPTORS)
        return EMFILE;
    struct Gate {
        std::mutex lock;
        std::condition_variable opened;
        bool open = false;
    } gate;
    const auto wait = [](void* argument) -> void* {
        auto* held = static_cast<Gate*>(argument);
        std::unique_lock lock(held->lock);
        held->opened.wait(lock, [held] { return held->open; });
        return nullptr;
    };
    pthread_t started[CONTEXT_THREADS];
    int count = 0;
    int refused = 0;
    while (count < CONTEXT_THREADS && refused == 0) {
        refused = ::pthread_create(&started[count], nullptr, wait, &gate);
        if (refused == 0)
            ++count;
    }
    {
        std::lock_guard held(gate.lock);
        gate.open = true;
    }
    gate.opened.notify_all();
    for (int i = 0; i < count; ++i)
        ::pthread_join(started[i], nullptr);
    return refused;
}

// The contexts whose threads run, so that only a context's first socket pays for the trial.
struct StartedContexts {
    std::mutex lock;
    std::unordered_set<void*> contexts;
};

StartedContexts& _started_contexts()
{
    static StartedContexts* const started = new StartedContexts;   // sockets may be made from static destructors
    return *started;
}

}   // namespace

namespace zmq_lazy::testing {

void set_library_name(const std::string& name)
{
    _library_name() = name;
}

}   // namespace zmq_lazy::testing

extern "C" {

int zmq_errno(void)
{
    const Functions* f = _functions();
    return f != nullptr ? f->errno_value() : errno;
}

const char* zmq_strerror(int errnum_)
{
    const Functions* f = _functions();
    if (f != nullptr)
        return f->strerror(errnum_);
    return errnum_ == zmq_lazy::LIBRARY_UNAVAILABLE_ERRNO ? UNAVAILABLE_TEXT : std::strerror(errnum_);
}

void* zmq_ctx_new(void)
{
    const Functions* f = _functions();
    return f != nullptr ? f->ctx_new() : _unavailable<void*>(nullptr);
}

int zmq_ctx_term(void* context_)
{
    const Functions* f = _functions();
    if (f == nullptr)
        return _unavailable(-1);
    {
        StartedContexts& started = _started_contexts();
        std::lock_guard held(started.lock);
        started.contexts.erase(context_);
    }
    return f->ctx_term(context_);
}

int zmq_msg_init(zmq_msg_t* msg_)
{
    const Functions* f = _functions();
    return f != nullptr ? f->msg_init(msg_) : _unavailable(-1);
}

int zmq_msg_recv(zmq_msg_t* msg_, void* s_, int flags_)
{
    const Functions* f = _functions();
    return f != nullptr ? f->msg_recv(msg_, s_, flags_) : _unavailable(-1);
}

int zmq_msg_close(zmq_msg_t* msg_)
{
    const Functions* f = _functions();
    return f != nullptr ? f->msg_close(msg_) : _unavailable(-1);
}

void* zmq_msg_data(zmq_msg_t* msg_)
{
    const Functions* f = _functions();
    return f != nullptr ? f->msg_data(msg_) : _unavailable<void*>(nullptr);
}

size_t zmq_msg_size(const zmq_msg_t* msg_)
{
    // libzmq answers no error here; an empty message is what a caller can handle.
    const Functions* f = _functions();
    return f != nullptr ? f->msg_size(msg_) : _unavailable<size_t>(0);
}

void* zmq_socket(void* context_, int type_)
{
    const Functions* f = _functions();
    if (f == nullptr)
        return _unavailable<void*>(nullptr);
    StartedContexts& started = _started_contexts();
    bool running = false;
    {
        std::lock_guard held(started.lock);
        running = started.contexts.count(context_) != 0;
    }
    if (!running && context_ != nullptr) {
        if (const int refused = _context_threads_can_start(); refused != 0) {
            errno = refused;
            return nullptr;
        }
    }
    void* socket = f->socket(context_, type_);
    if (socket != nullptr && !running) {
        try {
            std::lock_guard held(started.lock);
            started.contexts.insert(context_);
        } catch (...) {
            // Not remembered: the next socket of this context tries the threads again.
        }
    }
    return socket;
}

int zmq_close(void* s_)
{
    const Functions* f = _functions();
    return f != nullptr ? f->close(s_) : _unavailable(-1);
}

int zmq_setsockopt(void* s_, int option_, const void* optval_, size_t optvallen_)
{
    const Functions* f = _functions();
    return f != nullptr ? f->setsockopt(s_, option_, optval_, optvallen_) : _unavailable(-1);
}

int zmq_getsockopt(void* s_, int option_, void* optval_, size_t* optvallen_)
{
    const Functions* f = _functions();
    return f != nullptr ? f->getsockopt(s_, option_, optval_, optvallen_) : _unavailable(-1);
}

int zmq_bind(void* s_, const char* addr_)
{
    const Functions* f = _functions();
    if (f == nullptr)
        return _unavailable(-1);
    // libzmq resolves a TCP address with a descriptor of its own and ends the process when it gets none.
    if (addr_ != nullptr && std::strncmp(addr_, "tcp://", 6) == 0) {
        if (const std::optional<long> free = descriptor_reserve::free_descriptors(); free && *free < 1) {
            errno = EMFILE;
            return -1;
        }
    }
    return f->bind(s_, addr_);
}

int zmq_connect(void* s_, const char* addr_)
{
    const Functions* f = _functions();
    return f != nullptr ? f->connect(s_, addr_) : _unavailable(-1);
}

int zmq_send(void* s_, const void* buf_, size_t len_, int flags_)
{
    const Functions* f = _functions();
    return f != nullptr ? f->send(s_, buf_, len_, flags_) : _unavailable(-1);
}

int zmq_poll(zmq_pollitem_t* items_, int nitems_, long timeout_)
{
    const Functions* f = _functions();
    return f != nullptr ? f->poll(items_, nitems_, timeout_) : _unavailable(-1);
}

int zmq_curve_keypair(char* z85_public_key_, char* z85_secret_key_)
{
    const Functions* f = _functions();
    return f != nullptr ? f->curve_keypair(z85_public_key_, z85_secret_key_) : _unavailable(-1);
}

}   // extern "C"
