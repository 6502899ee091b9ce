#include "Common/Utils/OS/keyboard_display_keymap_wayland.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/keyboard_display_keymap_xkb.h"

struct _WaylandKeymapProvider::State {
    explicit State(_WaylandProviderOptions given) : options(std::move(given)) {}
    // The last holder is the provider or the dispatch thread after its loop ended: nothing dispatches any more.
    ~State()
    {
        disconnect();
        if (xkb) {
            xkb->unref_state(state);
            xkb->unref_keymap(keymap);
        }
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    _WaylandProviderOptions options;
    std::recursive_mutex lock;   // re-entrant: the first dispatch runs handlers on the thread that holds it
    std::unique_ptr<_XkbNativeLibrary> xkb;
    _XkbHandle keymap = 0;
    _XkbHandle state = 0;
    void* display = nullptr;
    void* registry = nullptr;
    void* seat = nullptr;       // handlers only
    void* keyboard = nullptr;   // handlers only
    std::shared_ptr<_CLibrary> wayland_protocol;
    _WlFunctions wl;
    bool dispatch_ready = false;
    bool thread_started = false;
    bool failed = false;
    std::shared_ptr<std::atomic<bool>> ready_flag = std::make_shared<std::atomic<bool>>(false);
    std::weak_ptr<State> self;   // handed to the dispatch thread

    void observe(const std::string& what)
    {
        if (options.observer)
            options.observer(what);
    }
    void set_failed()
    {
        std::lock_guard held(lock);
        failed = true;
    }
    // The proxies first, then the display: the library frees a proxy only when it is destroyed.
    void disconnect()
    {
        for (void** proxy : {&keyboard, &seat, &registry}) {
            if (*proxy != nullptr && wl.wl_proxy_destroy != nullptr)
                wl.wl_proxy_destroy(*proxy);
            *proxy = nullptr;
        }
        if (display != nullptr && wl.wl_display_disconnect != nullptr)
            wl.wl_display_disconnect(display);
        display = nullptr;
    }
};

namespace {

using State = _WaylandKeymapProvider::State;

std::string _wl_error(State& s, const char* what)
{
    const int code = s.wl.wl_display_get_error != nullptr && s.display != nullptr ? s.wl.wl_display_get_error(s.display) : errno;
    return std::string(what) + ": " + std::strerror(code != 0 ? code : errno);
}

void _keymap_from_fd(State& s, std::uint32_t format, int fd, std::uint32_t size);
void _modifiers(State& s, std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked, std::uint32_t group);

// Listener tables: the library calls slot n for event n of the interface.
void _on_wayland_keyboard_keymap(void* data, void*, std::uint32_t format, std::int32_t fd, std::uint32_t size)
{
    auto& s = *static_cast<State*>(data);
    try {
        _keymap_from_fd(s, format, fd, size);
    } catch (const std::exception& error) {
        Logger::logw(std::string("Wayland keymap provider failed to read compositor keymap: ") + error.what());
    }
    s.observe("keymap");
}
void _on_wayland_keyboard_enter(void*, void*, std::uint32_t, void*, void*) {}
void _on_wayland_keyboard_leave(void*, void*, std::uint32_t, void*) {}
void _on_wayland_keyboard_key(void*, void*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void _on_wayland_keyboard_modifiers(void* data, void*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
                   std::uint32_t locked, std::uint32_t group)
{
    auto& s = *static_cast<State*>(data);
    _modifiers(s, depressed, latched, locked, group);
    s.observe("modifiers");
}
void _on_wayland_keyboard_repeat_info(void*, void*, std::int32_t, std::int32_t) {}

void (*KEYBOARD_LISTENER[])(void) = {
    reinterpret_cast<void (*)(void)>(&_on_wayland_keyboard_keymap), reinterpret_cast<void (*)(void)>(&_on_wayland_keyboard_enter),
    reinterpret_cast<void (*)(void)>(&_on_wayland_keyboard_leave), reinterpret_cast<void (*)(void)>(&_on_wayland_keyboard_key),
    reinterpret_cast<void (*)(void)>(&_on_wayland_keyboard_modifiers), reinterpret_cast<void (*)(void)>(&_on_wayland_keyboard_repeat_info),
};

void _on_wayland_seat_capabilities(void* data, void*, std::uint32_t capabilities)
{
    auto& s = *static_cast<State*>(data);
    if ((capabilities & _WL_SEAT_CAPABILITY_KEYBOARD) != 0 && s.keyboard == nullptr) {
        s.keyboard = s.wl.wl_proxy_marshal_flags(s.seat, 1, s.wl.wl_keyboard_interface,
                                                 s.wl.wl_proxy_get_version(s.seat), 0, nullptr);
        if (s.keyboard == nullptr || s.wl.wl_proxy_add_listener(s.keyboard, KEYBOARD_LISTENER, &s) != 0) {
            Logger::logw(std::string("Wayland keymap provider failed to bind wl_keyboard: ")
                         + (s.keyboard == nullptr ? "wl_seat.get_keyboard returned null" : "listener already set"));
            s.set_failed();
        }
        s.observe("get_keyboard");
    }
    s.observe("capabilities");
}
void _on_wayland_seat_name(void*, void*, const char*) {}

void (*SEAT_LISTENER[])(void) = {
    reinterpret_cast<void (*)(void)>(&_on_wayland_seat_capabilities), reinterpret_cast<void (*)(void)>(&_on_wayland_seat_name),
};

void _on_wayland_global(void* data, void* registry, std::uint32_t name, const char* interface, std::uint32_t version)
{
    auto& s = *static_cast<State*>(data);
    if (interface != nullptr && std::strcmp(interface, "wl_seat") == 0 && s.seat == nullptr) {
        const std::uint32_t bound = std::min(version, _WL_SEAT_MAX_VERSION);
        const char* interface_name = *static_cast<const char* const*>(s.wl.wl_seat_interface);
        s.seat = s.wl.wl_proxy_marshal_flags(registry, 0, s.wl.wl_seat_interface, bound, 0, name, interface_name,
                                             bound, nullptr);
        if (s.seat == nullptr || s.wl.wl_proxy_add_listener(s.seat, SEAT_LISTENER, &s) != 0) {
            Logger::logw(std::string("Wayland keymap provider failed to bind wl_seat: ")
                         + (s.seat == nullptr ? "wl_registry.bind returned null" : "listener already set"));
            s.set_failed();
        }
    }
    s.observe("global");
}
void _on_wayland_global_remove(void*, void*, std::uint32_t) {}

void (*REGISTRY_LISTENER[])(void) = {
    reinterpret_cast<void (*)(void)>(&_on_wayland_global), reinterpret_cast<void (*)(void)>(&_on_wayland_global_remove),
};

void _keymap_from_fd(State& s, std::uint32_t format, int fd, std::uint32_t size)
{
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }   // once, whatever happens below; its failure is of no use
    } closer{fd};
    if (format != _WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1)
        return;
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw std::runtime_error(std::string("fstat: ") + std::strerror(errno));
    if (info.st_size < static_cast<off_t>(size))
        throw std::runtime_error("keymap file is shorter than " + std::to_string(size) + " bytes");
    std::string bytes;
    if (size > 0) {
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped == MAP_FAILED)
            throw std::runtime_error(std::string("mmap: ") + std::strerror(errno));
        bytes.assign(static_cast<const char*>(mapped), size);
        ::munmap(mapped, size);
    }
    while (!bytes.empty() && bytes.back() == '\0')
        bytes.pop_back();
    const std::string text = _decode_utf8_replacing(bytes);
    const auto [keymap, state] = s.xkb->compile_keymap_string(text);
    if (keymap == 0 || state == 0) {
        Logger::logw(std::string("Wayland keymap provider failed to compile compositor keymap"));
        return;
    }
    std::lock_guard held(s.lock);
    const _XkbHandle old_keymap = s.keymap;
    const _XkbHandle old_state = s.state;
    s.keymap = keymap;
    s.state = state;
    s.ready_flag->store(true);
    s.xkb->unref_state(old_state);
    s.xkb->unref_keymap(old_keymap);
}

void _modifiers(State& s, std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked, std::uint32_t group)
{
    std::lock_guard held(s.lock);
    s.xkb->update_modifiers(s.state, depressed, latched, locked, group);
}

void _dispatch_loop(const std::shared_ptr<State>& s);

// Handlers of what has already arrived run here, on this thread, which holds the lock.
void _dispatch_until_ready(State& s)
{
    if (s.display == nullptr)
        return;
    if (s.wl.wl_display_dispatch_pending(s.display) < 0) {
        Logger::logw("Wayland keymap provider dispatch failed: " + _wl_error(s, "wl_display_dispatch_pending"));
        s.failed = true;
    }
}

// False (logged) when the system refuses the thread.
bool _start_dispatch_thread(State& s)
{
    s.thread_started = true;   // before the thread exists
    std::shared_ptr<State> shared = s.self.lock();
    try {
        std::thread([shared] {
            try {
                _dispatch_loop(shared);
            } catch (...) {
            }
        }).detach();   // lives with the process, like the provider
        return true;
    } catch (const std::system_error& error) {
        s.thread_started = false;
        Logger::logw(std::string("Wayland keymap provider: the dispatch thread did not start; keymap changes are not "
                                 "seen until a later refresh connects again: ") + error.what());
        return false;
    }
}

bool _connect_wayland_client_locked(State& s)
{
    try {
        s.wayland_protocol = _load_cdll(s.options.library_names);
        const _CLibrary& lib = *s.wayland_protocol;
        s.wl.wl_display_connect = lib.function<decltype(s.wl.wl_display_connect)>("wl_display_connect");
        s.wl.wl_display_disconnect = lib.function<decltype(s.wl.wl_display_disconnect)>("wl_display_disconnect");
        s.wl.wl_display_dispatch = lib.function<decltype(s.wl.wl_display_dispatch)>("wl_display_dispatch");
        s.wl.wl_display_dispatch_pending = lib.function<decltype(s.wl.wl_display_dispatch_pending)>("wl_display_dispatch_pending");
        s.wl.wl_display_get_error = lib.function<decltype(s.wl.wl_display_get_error)>("wl_display_get_error");
        s.wl.wl_proxy_marshal_flags = lib.function<decltype(s.wl.wl_proxy_marshal_flags)>("wl_proxy_marshal_flags");
        s.wl.wl_proxy_add_listener = lib.function<decltype(s.wl.wl_proxy_add_listener)>("wl_proxy_add_listener");
        s.wl.wl_proxy_get_version = lib.function<decltype(s.wl.wl_proxy_get_version)>("wl_proxy_get_version");
        s.wl.wl_proxy_destroy = lib.function<decltype(s.wl.wl_proxy_destroy)>("wl_proxy_destroy");
        s.wl.wl_registry_interface = lib.symbol("wl_registry_interface");
        s.wl.wl_seat_interface = lib.symbol("wl_seat_interface");
        s.wl.wl_keyboard_interface = lib.symbol("wl_keyboard_interface");
        if (s.options.adjust_functions)
            s.options.adjust_functions(s.wl);
        s.display = s.wl.wl_display_connect(nullptr);
        if (s.display == nullptr)
            throw std::runtime_error(std::string("wl_display_connect failed: ") + std::strerror(errno));
        s.registry = s.wl.wl_proxy_marshal_flags(s.display, 1, s.wl.wl_registry_interface,
                                                 s.wl.wl_proxy_get_version(s.display), 0, nullptr);
        if (s.registry == nullptr)
            throw std::runtime_error("wl_display.get_registry returned null");
        if (s.wl.wl_proxy_add_listener(s.registry, REGISTRY_LISTENER, &s) != 0)
            throw std::runtime_error("wl_registry listener already set");
        s.dispatch_ready = true;
    } catch (const std::exception& error) {
        Logger::logw(std::string("Wayland keymap provider failed to initialize: ") + error.what());
        s.disconnect();
        return false;
    }
    _dispatch_until_ready(s);
    // Without its thread the connection would never be read: it goes, and the next refresh connects again.
    if (!s.thread_started && !_start_dispatch_thread(s))
        s.disconnect();
    return true;
}

void _dispatch_loop(const std::shared_ptr<State>& s)
{
    _set_keymap_thread_name("KeyboardKeymapWayland");
    for (;;) {
        if (s->display == nullptr)
            return;
        if (s->wl.wl_display_dispatch(s->display) < 0) {
            Logger::logw("Wayland keymap provider event loop failed: " + _wl_error(*s, "wl_display_dispatch"));
            s->set_failed();
            s->observe("loop-ended");
            return;
        }
    }
}

// The connection step's result decides the failure flag; a failed first dispatch inside it does not last.
void _connect_locked(State& s)
{
    s.failed = !_connect_wayland_client_locked(s);
}

}   // namespace

_WaylandKeymapProvider::_WaylandKeymapProvider(_WaylandProviderOptions options)
    : _state(std::make_shared<State>(std::move(options)))
{
    _state->self = _state;
    _state->xkb = std::make_unique<_XkbNativeLibrary>(false);
    refresh();
}

void _WaylandKeymapProvider::refresh()
{
    std::lock_guard held(_state->lock);
    State& s = *_state;
    if (s.failed)
        return;
    if (s.ready_flag->load() && s.thread_started)
        return;
    if (s.display != nullptr)
        return;
    _connect_locked(s);
}

std::string _WaylandKeymapProvider::key_label(int evdev_key_code)
{
    refresh();
    std::lock_guard held(_state->lock);
    return _state->xkb->key_label(_state->state, evdev_key_code);
}

// No refresh here: it may wait for the connection, and the caller is an input thread.
std::optional<bool> _WaylandKeymapProvider::key_is_level3_shift(int evdev_key_code)
{
    std::unique_lock held(_state->lock, std::try_to_lock);
    if (!held.owns_lock())
        return std::nullopt;   // a keymap is being taken in
    return _state->xkb->key_is_level3_shift(_state->keymap, _state->state, evdev_key_code);
}

std::optional<std::uint32_t> _WaylandKeymapProvider::key_modifier_state(int evdev_key_code)
{
    std::unique_lock held(_state->lock, std::try_to_lock);
    if (!held.owns_lock())
        return std::nullopt;
    return _state->xkb->key_modifier_state(_state->keymap, _state->state, evdev_key_code);
}

bool _WaylandKeymapProvider::ready() const
{
    return _state->ready_flag->load();
}

bool _WaylandKeymapProvider::failed() const
{
    std::lock_guard held(_state->lock);
    return _state->failed;
}

void _WaylandKeymapProvider::_on_keyboard_keymap(std::uint32_t format, int fd, std::uint32_t size)
{
    _keymap_from_fd(*_state, format, fd, size);
}

void _WaylandKeymapProvider::_on_keyboard_modifiers(std::uint32_t mods_depressed, std::uint32_t mods_latched,
                                                    std::uint32_t mods_locked, std::uint32_t group)
{
    _modifiers(*_state, mods_depressed, mods_latched, mods_locked, group);
}
