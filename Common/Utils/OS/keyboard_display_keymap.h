#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Display strings of keyboard native codes under the keyboard layout in use: the symbols of the held modifiers
// ("⌃⇧⌥⌘", in this order) followed by the key's label, with one layout provider per process (macOS, X11 or
// Wayland, or the null provider). A native code holds the platform key code (evdev on Linux) in bits 16 to 31 and
// the input module's modifier flags in the low bits.

// Labels of keys whose layout text is empty or a control character, by evdev code.
const std::map<int, std::string>& _NON_TEXT_EVDEV_DISPLAY();

// Seconds within which the macOS and X11 providers skip a re-read while they hold a layout.
inline constexpr double _PROVIDER_REFRESH_COALESCE_S = 0.25;

// A keyboard layout provider. The base answers nothing: no layout, every label empty.
class _KeymapProvider
{
public:
    virtual ~_KeymapProvider() = default;

    // Whether the provider holds a layout; changes once, from false to true. Any thread.
    virtual bool ready() const { return _ready.load(); }
    virtual void refresh() {}
    virtual std::string key_label(int evdev_key_code);
    // Whether the layout makes the key a level-3 shift (AltGr); none when no layout is at hand now. Never waits:
    // the input threads ask it for each modifier press.
    virtual std::optional<bool> key_is_level3_shift(int /*evdev_key_code*/) { return std::nullopt; }
    // The X11 state bits the layout's modifier map gives the key (Control for Caps Lock made Control); none when no
    // layout is at hand now. Never waits, as above: asked for each key press.
    virtual std::optional<std::uint32_t> key_modifier_state(int /*evdev_key_code*/) { return std::nullopt; }
    virtual std::string class_name() const { return "_KeymapProvider"; }

protected:
    std::atomic<bool> _ready{false};
};

// Stored when no real provider could be made; stays for the process.
class _NullKeymapProvider : public _KeymapProvider
{
public:
    std::string class_name() const override { return "_NullKeymapProvider"; }
};

// The graphical session, captured on the caller's thread; "" for what cannot be told.
struct _ProviderContext {
    std::string platform_name;          // Qt's, lower case
    std::string session_type;           // XDG_SESSION_TYPE, lower case
    std::string display_name;           // DISPLAY
    std::string wayland_display_name;   // WAYLAND_DISPLAY

    bool operator==(const _ProviderContext&) const = default;
};

// The failure to open a library under any of its names.
class _LibraryLoadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A shared library opened at run time; stays loaded while the object lives.
class _CLibrary
{
public:
    _CLibrary(void* handle, std::string file_name) : _handle(handle), _file_name(std::move(file_name)) {}
    ~_CLibrary();
    _CLibrary(const _CLibrary&) = delete;
    _CLibrary& operator=(const _CLibrary&) = delete;

    // The address of an exported function or variable; throws std::runtime_error when the library lacks it.
    void* symbol(const char* name) const;
    template <typename Function>
    Function function(const char* name) const { return reinterpret_cast<Function>(symbol(name)); }
    const std::string& file_name() const { return _file_name; }

private:
    void* _handle;
    std::string _file_name;
};

// Public operations, called on the GUI thread through the global hotkeys manager.
std::string keyboard_native_code_to_display_string(std::int64_t native_code);
void refresh_keyboard_display_keymap();
// Starts, once per process, the thread "KeyboardKeymapPrewarm" that creates and refreshes the provider. Returns
// at once. Does nothing on macOS.
void prewarm_keyboard_display_keymap();
bool keyboard_display_keymap_prewarm_started();

std::string _with_modifiers(std::int64_t native_code, const std::string& key_label);
std::string _normalize_key_label(const std::string& text, int evdev_key_code);
// The same rules with another table of non-text keys (the macOS one).
std::string _normalize_key_label_with(const std::string& text, int key_code, const std::map<int, std::string>& table);
// Tries each name in order (a short name such as "xkbcommon" through the library folders first); throws
// _LibraryLoadError("Unable to load any of: a, b") when none opens.
std::shared_ptr<_CLibrary> _load_cdll(const std::vector<std::string>& names);
// Bytes as UTF-8, each invalid sequence replaced by U+FFFD.
std::string _decode_utf8_replacing(const std::string& bytes);
// Monotonic seconds.
double _monotonic_seconds();

// The provider cache; its lock is held only to read, or to test and store.
std::shared_ptr<_KeymapProvider> _get_provider(const std::optional<_ProviderContext>& context = std::nullopt);
std::shared_ptr<_KeymapProvider> _get_provider_if_ready();
std::shared_ptr<_KeymapProvider> _set_provider_if_unset(std::shared_ptr<_KeymapProvider> provider);
_ProviderContext _capture_provider_context();
std::shared_ptr<_KeymapProvider> _create_provider(const _ProviderContext& context);
std::string _format_provider_context(const _ProviderContext& context);
void _prewarm_provider_thread(const _ProviderContext& context) noexcept;

// The name the keymap code gave the calling thread ("KeyboardKeymapWayland"), or "".
std::string _keymap_thread_name();
void _set_keymap_thread_name(const std::string& name);

// Test seams: the cache emptied and the prewarm flag cleared; provider creation replaced (none: the real one);
// prewarm calls counted; the prewarm thread's end announced.
namespace keyboard_display_keymap_testing {
void reset();
void set_provider_factory(std::function<std::shared_ptr<_KeymapProvider>(const _ProviderContext&)> factory);
int prewarm_calls();
bool wait_prewarm_done(double seconds);
}   // namespace keyboard_display_keymap_testing
