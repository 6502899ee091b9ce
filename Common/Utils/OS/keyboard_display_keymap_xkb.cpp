#include "Common/Utils/OS/keyboard_display_keymap_xkb.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include "Common/Utils/OS/Logger.h"

namespace {

void* _pointer(_XkbHandle handle)
{
    return reinterpret_cast<void*>(handle);
}

_XkbHandle _handle(void* pointer)
{
    return reinterpret_cast<_XkbHandle>(pointer);
}

}   // namespace

_XkbNativeLibrary::_XkbNativeLibrary(bool with_x11, std::vector<std::string> xkb_names,
                                     std::vector<std::string> x11_names)
{
    _xkb = _load_cdll(xkb_names);
    functions.xkb_context_new = _xkb->function<decltype(functions.xkb_context_new)>("xkb_context_new");
    functions.xkb_context_unref = _xkb->function<decltype(functions.xkb_context_unref)>("xkb_context_unref");
    functions.xkb_keymap_new_from_string
        = _xkb->function<decltype(functions.xkb_keymap_new_from_string)>("xkb_keymap_new_from_string");
    functions.xkb_keymap_unref = _xkb->function<decltype(functions.xkb_keymap_unref)>("xkb_keymap_unref");
    functions.xkb_state_new = _xkb->function<decltype(functions.xkb_state_new)>("xkb_state_new");
    functions.xkb_state_unref = _xkb->function<decltype(functions.xkb_state_unref)>("xkb_state_unref");
    functions.xkb_state_key_get_utf8 = _xkb->function<decltype(functions.xkb_state_key_get_utf8)>("xkb_state_key_get_utf8");
    functions.xkb_state_update_mask = _xkb->function<decltype(functions.xkb_state_update_mask)>("xkb_state_update_mask");
    functions.xkb_state_key_get_layout
        = _xkb->function<decltype(functions.xkb_state_key_get_layout)>("xkb_state_key_get_layout");
    functions.xkb_keymap_key_get_syms_by_level
        = _xkb->function<decltype(functions.xkb_keymap_key_get_syms_by_level)>("xkb_keymap_key_get_syms_by_level");
    functions.xkb_state_update_key = _xkb->function<decltype(functions.xkb_state_update_key)>("xkb_state_update_key");
    functions.xkb_state_serialize_mods
        = _xkb->function<decltype(functions.xkb_state_serialize_mods)>("xkb_state_serialize_mods");
    if (with_x11)
        _configure_x11_bindings(x11_names);
    // Last: a constructor that throws after it would leave the context to nobody.
    context = _handle(functions.xkb_context_new(_XKB_CONTEXT_NO_FLAGS));
    if (context == 0)
        throw std::runtime_error("xkb_context_new failed");
}

_XkbNativeLibrary::~_XkbNativeLibrary()
{
    if (context != 0)
        functions.xkb_context_unref(_pointer(context));
}

void _XkbNativeLibrary::_configure_x11_bindings(const std::vector<std::string>& names)
{
    _x11 = _load_cdll(names);
    functions.xkb_x11_setup_xkb_extension
        = _x11->function<decltype(functions.xkb_x11_setup_xkb_extension)>("xkb_x11_setup_xkb_extension");
    functions.xkb_x11_get_core_keyboard_device_id
        = _x11->function<decltype(functions.xkb_x11_get_core_keyboard_device_id)>("xkb_x11_get_core_keyboard_device_id");
    functions.xkb_x11_keymap_new_from_device
        = _x11->function<decltype(functions.xkb_x11_keymap_new_from_device)>("xkb_x11_keymap_new_from_device");
    functions.xkb_x11_state_new_from_device
        = _x11->function<decltype(functions.xkb_x11_state_new_from_device)>("xkb_x11_state_new_from_device");
}

_XkbPair _XkbNativeLibrary::compile_keymap_string(const std::string& keymap_text)
{
    void* keymap = functions.xkb_keymap_new_from_string(_pointer(context), keymap_text.c_str(),
                                                        _XKB_KEYMAP_FORMAT_TEXT_V1, _XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap == nullptr)
        return {0, 0};
    void* state = functions.xkb_state_new(keymap);
    if (state == nullptr) {
        unref_keymap(_handle(keymap));
        return {0, 0};
    }
    return {_handle(keymap), _handle(state)};
}

_XkbPair _XkbNativeLibrary::compile_keymap_from_x11(_XkbHandle display)
{
    if (_x11 == nullptr)
        return {0, 0};
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint8_t base_event = 0;
    std::uint8_t base_error = 0;
    if (functions.xkb_x11_setup_xkb_extension(_pointer(display), 1, 0, 0, &major, &minor, &base_event, &base_error) == 0) {
        Logger::logw(std::string("xkbcommon-x11 setup extension failed"));
        return {0, 0};
    }
    const std::int32_t device_id = functions.xkb_x11_get_core_keyboard_device_id(_pointer(display));
    if (device_id < 0) {
        Logger::logw("xkbcommon-x11 returned invalid keyboard device id: " + std::to_string(device_id));
        return {0, 0};
    }
    void* keymap = functions.xkb_x11_keymap_new_from_device(_pointer(context), _pointer(display), device_id,
                                                            _XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap == nullptr) {
        Logger::logw(std::string("xkbcommon-x11 keymap_new_from_device returned null"));
        return {0, 0};
    }
    void* state = functions.xkb_x11_state_new_from_device(keymap, _pointer(display), device_id);
    if (state == nullptr) {
        Logger::logw(std::string("xkbcommon-x11 state_new_from_device returned null"));
        unref_keymap(_handle(keymap));
        return {0, 0};
    }
    return {_handle(keymap), _handle(state)};
}

std::string _XkbNativeLibrary::key_label(_XkbHandle state, int evdev_key_code)
{
    if (state == 0)
        return "";
    std::array<char, _XKB_UTF8_BUFFER_SIZE> buffer{};
    const int written = functions.xkb_state_key_get_utf8(_pointer(state), static_cast<std::uint32_t>(evdev_key_code + 8),
                                                         buffer.data(), buffer.size());
    if (written > 0) {
        buffer.back() = '\0';
        return _normalize_key_label(_decode_utf8_replacing(std::string(buffer.data(), std::strlen(buffer.data()))),
                                    evdev_key_code);
    }
    auto found = _NON_TEXT_EVDEV_DISPLAY().find(evdev_key_code);
    return found != _NON_TEXT_EVDEV_DISPLAY().end() ? found->second : "";
}

std::optional<bool> _XkbNativeLibrary::key_is_level3_shift(_XkbHandle keymap, _XkbHandle state, int evdev_key_code)
{
    if (keymap == 0 || state == 0)
        return std::nullopt;
    const auto key = static_cast<std::uint32_t>(evdev_key_code + 8);
    const std::uint32_t layout = functions.xkb_state_key_get_layout(_pointer(state), key);
    if (layout == _XKB_LAYOUT_INVALID)
        return false;   // a key this layout does not have
    const std::uint32_t* syms = nullptr;
    const int count = functions.xkb_keymap_key_get_syms_by_level(_pointer(keymap), key, layout, 0, &syms);
    for (int i = 0; i < count && syms != nullptr; ++i) {
        const std::uint32_t sym = syms[i];
        if (sym == _XKB_KEY_ISO_LEVEL3_SHIFT || sym == _XKB_KEY_ISO_LEVEL3_LATCH || sym == _XKB_KEY_ISO_LEVEL3_LOCK
            || sym == _XKB_KEY_MODE_SWITCH)
            return true;
    }
    return false;
}

std::optional<std::uint32_t> _XkbNativeLibrary::key_modifier_state(_XkbHandle keymap, _XkbHandle state,
                                                                    int evdev_key_code)
{
    if (keymap == 0 || state == 0)
        return std::nullopt;
    const auto key = static_cast<std::uint32_t>(evdev_key_code + 8);
    const std::uint32_t layout = functions.xkb_state_key_get_layout(_pointer(state), key);
    if (layout == _XKB_LAYOUT_INVALID)
        return 0u;   // a key this layout does not have
    // The key's own action decides: pressed alone in a state of its own, nothing else held or locked.
    void* pressed = functions.xkb_state_new(_pointer(keymap));
    if (pressed == nullptr)
        return std::nullopt;
    functions.xkb_state_update_mask(pressed, 0, 0, 0, 0, 0, layout);
    functions.xkb_state_update_key(pressed, key, _XKB_KEY_DOWN);
    const std::uint32_t mods = functions.xkb_state_serialize_mods(pressed, _XKB_STATE_MODS_DEPRESSED);
    functions.xkb_state_unref(pressed);
    return mods & _XKB_REAL_MODS_MASK;
}

void _XkbNativeLibrary::update_modifiers(_XkbHandle state, std::uint32_t mods_depressed, std::uint32_t mods_latched,
                                         std::uint32_t mods_locked, std::uint32_t group)
{
    if (state == 0)
        return;
    functions.xkb_state_update_mask(_pointer(state), mods_depressed, mods_latched, mods_locked, 0, 0, group);
}

void _XkbNativeLibrary::unref_keymap(_XkbHandle keymap)
{
    if (keymap != 0)
        functions.xkb_keymap_unref(_pointer(keymap));
}

void _XkbNativeLibrary::unref_state(_XkbHandle state)
{
    if (state != 0)
        functions.xkb_state_unref(_pointer(state));
}
