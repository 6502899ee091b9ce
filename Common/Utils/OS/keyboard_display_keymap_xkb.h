#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Utils/OS/keyboard_display_keymap.h"

inline constexpr int _XKB_CONTEXT_NO_FLAGS = 0;
inline constexpr int _XKB_KEYMAP_FORMAT_TEXT_V1 = 1;
inline constexpr int _XKB_KEYMAP_COMPILE_NO_FLAGS = 0;
inline constexpr std::size_t _XKB_UTF8_BUFFER_SIZE = 64;
inline constexpr std::uint32_t _XKB_LAYOUT_INVALID = 0xffffffff;
// Keysyms that make a key a level-3 shift (AltGr) rather than a modifier.
inline constexpr std::uint32_t _XKB_KEY_ISO_LEVEL3_SHIFT = 0xfe03;
inline constexpr std::uint32_t _XKB_KEY_ISO_LEVEL3_LATCH = 0xfe04;
inline constexpr std::uint32_t _XKB_KEY_ISO_LEVEL3_LOCK = 0xfe05;
inline constexpr std::uint32_t _XKB_KEY_MODE_SWITCH = 0xff7e;
inline constexpr int _XKB_KEY_DOWN = 1;
inline constexpr int _XKB_STATE_MODS_DEPRESSED = 1;
inline constexpr std::uint32_t _XKB_REAL_MODS_MASK = 0xff;   // Shift, Lock, Control, Mod1 to Mod5, as X11 has them

// Handles travel as opaque pointer-sized values, 0 for none.
using _XkbHandle = std::uintptr_t;
using _XkbPair = std::pair<_XkbHandle, _XkbHandle>;   // (keymap, state): both set or both 0

// Run-time bindings to libxkbcommon and, on request, libxkbcommon-x11, with one xkb context. Keeps no lock: calls
// on one state must not overlap (the providers guard that).
class _XkbNativeLibrary
{
public:
    // The bound C functions; tests may replace single entries.
    struct Functions {
        void* (*xkb_context_new)(int) = nullptr;
        void (*xkb_context_unref)(void*) = nullptr;
        void* (*xkb_keymap_new_from_string)(void*, const char*, int, int) = nullptr;
        void (*xkb_keymap_unref)(void*) = nullptr;
        void* (*xkb_state_new)(void*) = nullptr;
        void (*xkb_state_unref)(void*) = nullptr;
        int (*xkb_state_key_get_utf8)(void*, std::uint32_t, char*, std::size_t) = nullptr;
        int (*xkb_state_update_mask)(void*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                                     std::uint32_t) = nullptr;
        std::uint32_t (*xkb_state_key_get_layout)(void*, std::uint32_t) = nullptr;
        int (*xkb_keymap_key_get_syms_by_level)(void*, std::uint32_t, std::uint32_t, std::uint32_t,
                                                const std::uint32_t**) = nullptr;
        int (*xkb_state_update_key)(void*, std::uint32_t, int) = nullptr;
        std::uint32_t (*xkb_state_serialize_mods)(void*, int) = nullptr;
        int (*xkb_x11_setup_xkb_extension)(void*, std::uint16_t, std::uint16_t, int, std::uint16_t*, std::uint16_t*,
                                           std::uint8_t*, std::uint8_t*) = nullptr;
        std::int32_t (*xkb_x11_get_core_keyboard_device_id)(void*) = nullptr;
        void* (*xkb_x11_keymap_new_from_device)(void*, void*, std::int32_t, int) = nullptr;
        void* (*xkb_x11_state_new_from_device)(void*, void*, std::int32_t) = nullptr;
    };

    // Throws _LibraryLoadError when a library opens under none of its names, std::runtime_error
    // ("xkb_context_new failed") without a context.
    explicit _XkbNativeLibrary(bool with_x11 = false,
                               std::vector<std::string> xkb_names = {"xkbcommon", "libxkbcommon.so.0"},
                               std::vector<std::string> x11_names = {"xkbcommon-x11", "libxkbcommon-x11.so.0"});
    // Releases the context; keymaps and states handed out are their holders' to release first.
    ~_XkbNativeLibrary();
    _XkbNativeLibrary(const _XkbNativeLibrary&) = delete;
    _XkbNativeLibrary& operator=(const _XkbNativeLibrary&) = delete;

    _XkbPair compile_keymap_string(const std::string& keymap_text);
    _XkbPair compile_keymap_from_x11(_XkbHandle display);
    std::string key_label(_XkbHandle state, int evdev_key_code);
    // Whether the key's first level in the state's layout is a level-3 shift (AltGr); none without a keymap.
    std::optional<bool> key_is_level3_shift(_XkbHandle keymap, _XkbHandle state, int evdev_key_code);
    // The real modifiers (X11 state bits) the key sets while it is held alone in the state's layout: Control for
    // Caps Lock made Control, Lock for Caps Lock, Mod5 for AltGr; none without a keymap.
    std::optional<std::uint32_t> key_modifier_state(_XkbHandle keymap, _XkbHandle state, int evdev_key_code);
    void update_modifiers(_XkbHandle state, std::uint32_t mods_depressed, std::uint32_t mods_latched,
                          std::uint32_t mods_locked, std::uint32_t group);
    void unref_keymap(_XkbHandle keymap);
    void unref_state(_XkbHandle state);

    bool has_x11() const { return _x11 != nullptr; }

    Functions functions;
    _XkbHandle context = 0;

private:
    void _configure_x11_bindings(const std::vector<std::string>& names);

    std::shared_ptr<_CLibrary> _xkb;
    std::shared_ptr<_CLibrary> _x11;
};
