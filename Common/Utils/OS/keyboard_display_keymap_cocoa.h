#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Common/Utils/OS/keyboard_display_keymap.h"

inline constexpr std::uint16_t _UC_KEY_ACTION_DISPLAY = 3;
inline constexpr std::uint32_t _UC_KEY_TRANSLATE_NO_DEAD_KEYS_MASK = 1;
inline constexpr unsigned long _COCOA_LABEL_BUFFER_SIZE = 8;

// The names of the keys of a US keyboard by macOS virtual key code.
const std::map<int, std::string>& _COCOA_VK_DISPLAY();

// The macOS keyboard layout through Carbon's input sources and UCKeyTranslate, from a private copy of the layout
// data. Never makes a caller wait: a busy lock skips the refresh and answers from the table. Labels from the table
// alone when the system libraries cannot be opened or bound.
class _CocoaKeymapProvider : public _KeymapProvider
{
public:
    explicit _CocoaKeymapProvider(
        std::vector<std::string> carbon_names = {"Carbon", "/System/Library/Frameworks/Carbon.framework/Carbon"},
        std::vector<std::string> core_foundation_names = {"CoreFoundation",
                                                          "/System/Library/Frameworks/CoreFoundation.framework/CoreFoundation"},
        std::function<double()> clock = _monotonic_seconds);

    void refresh() override;
    std::string key_label(int evdev_key_code) override;
    std::string class_name() const override { return "_CocoaKeymapProvider"; }

    bool table_only() const { return _carbon == nullptr; }
    std::recursive_mutex& lock_for_testing() { return _lock; }

private:
    void _configure_bindings();
    std::string _translate_key_locked(int cocoa_virtual_key);
    void _log_refresh_failure_locked(const std::string& reason);
    static std::string _table_label(int vk);

    struct Functions {
        void* (*TISCopyCurrentKeyboardLayoutInputSource)() = nullptr;
        void* (*TISGetInputSourceProperty)(void*, const void*) = nullptr;
        std::uint8_t (*LMGetKbdType)() = nullptr;
        std::int32_t (*UCKeyTranslate)(const void*, std::uint16_t, std::uint16_t, std::uint32_t, std::uint32_t,
                                       std::uint32_t, std::uint32_t*, unsigned long, unsigned long*, std::uint16_t*) = nullptr;
        long (*CFDataGetLength)(const void*) = nullptr;
        const std::uint8_t* (*CFDataGetBytePtr)(const void*) = nullptr;
        void (*CFRelease)(const void*) = nullptr;
    };

    std::recursive_mutex _lock;   // guards every field below once construction is over; only ever tried
    std::shared_ptr<_CLibrary> _carbon;
    std::shared_ptr<_CLibrary> _core_foundation;
    Functions _functions;
    const void* _unicode_key_layout_data_property = nullptr;
    std::optional<std::vector<std::uint8_t>> _layout_buffer;
    std::uint32_t _keyboard_type = 0;
    double _last_refresh = 0.0;
    std::string _last_failure_reason;
    std::function<double()> _clock;
};
