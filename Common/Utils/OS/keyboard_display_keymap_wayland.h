#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Utils/OS/keyboard_display_keymap.h"

inline constexpr std::uint32_t _WL_SEAT_CAPABILITY_KEYBOARD = 2;
inline constexpr std::uint32_t _WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 = 1;
inline constexpr std::uint32_t _WL_SEAT_MAX_VERSION = 7;

// The entry points of the Wayland client library the provider uses. The protocol's request wrappers are inline in
// that library's headers, so the provider marshals its three requests itself.
struct _WlFunctions {
    void* (*wl_display_connect)(const char*) = nullptr;
    void (*wl_display_disconnect)(void*) = nullptr;
    int (*wl_display_dispatch)(void*) = nullptr;
    int (*wl_display_dispatch_pending)(void*) = nullptr;
    int (*wl_display_get_error)(void*) = nullptr;
    void* (*wl_proxy_marshal_flags)(void*, std::uint32_t, const void*, std::uint32_t, std::uint32_t, ...) = nullptr;
    int (*wl_proxy_add_listener)(void*, void (**)(void), void*) = nullptr;
    std::uint32_t (*wl_proxy_get_version)(void*) = nullptr;
    void (*wl_proxy_destroy)(void*) = nullptr;
    const void* wl_registry_interface = nullptr;
    const void* wl_seat_interface = nullptr;
    const void* wl_keyboard_interface = nullptr;
};

struct _WaylandProviderOptions {
    std::vector<std::string> library_names = {"wayland-client", "libwayland-client.so.0"};
    std::function<void(_WlFunctions&)> adjust_functions;       // tests: replace entries before connecting
    std::function<void(const std::string& what)> observer;     // tests: after each handler, on its thread
};

// The keyboard layout that the Wayland compositor pushes: the first wl_seat's keyboard sends its keymap as a file
// and its modifier state; both are received on the background thread "KeyboardKeymapWayland". Label requests
// never wait for the compositor. The connection is tried once, at construction.
class _WaylandKeymapProvider : public _KeymapProvider
{
public:
    // Throws the errors of _XkbNativeLibrary, or std::system_error when the thread cannot start; a compositor
    // that cannot be reached does not fail construction.
    explicit _WaylandKeymapProvider(_WaylandProviderOptions options = {});

    void refresh() override;
    std::string key_label(int evdev_key_code) override;
    std::optional<bool> key_is_level3_shift(int evdev_key_code) override;
    std::optional<std::uint32_t> key_modifier_state(int evdev_key_code) override;
    std::string class_name() const override { return "_WaylandKeymapProvider"; }
    bool ready() const override;   // set by the dispatch thread

    bool failed() const;
    // The adapters' targets: plain integers.
    void _on_keyboard_keymap(std::uint32_t format, int fd, std::uint32_t size);
    void _on_keyboard_modifiers(std::uint32_t mods_depressed, std::uint32_t mods_latched, std::uint32_t mods_locked,
                                std::uint32_t group);

    struct State;

private:
    std::shared_ptr<State> _state;   // shared with the dispatch thread, which nobody joins
};
