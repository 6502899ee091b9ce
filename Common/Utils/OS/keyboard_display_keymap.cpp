#include "Common/Utils/OS/keyboard_display_keymap.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <thread>

#include <dlfcn.h>
#include <link.h>
#include <pthread.h>

#include <QGuiApplication>

#include <corvane/input/hotkeys.h>

#include "Common/Utils/AsciiCase.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/keyboard_display_keymap_wayland.h"
#include "Common/Utils/OS/keyboard_display_keymap_x11.h"
#ifdef __APPLE__
#include "Common/Utils/OS/keyboard_display_keymap_cocoa.h"
#endif

namespace fs = std::filesystem;

namespace {

std::mutex _provider_lock;   // guards _provider only
std::shared_ptr<_KeymapProvider> _provider;
std::atomic<bool> _prewarm_started{false};

std::mutex g_testing_lock;   // guards the test seams below
std::function<std::shared_ptr<_KeymapProvider>(const _ProviderContext&)> g_factory;
int g_prewarm_calls = 0;
std::atomic<int> g_prewarm_running{0};   // atomic as well: read by waiters in tests
std::condition_variable g_prewarm_changed;

thread_local std::string t_thread_name;

std::string _env(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The shortest "<prefix>..." file name among the libraries the process has loaded; empty when none is.
std::string _loaded_library_file_with(const std::string& prefix)
{
    struct Search {
        const std::string& prefix;
        std::string best;
    } search{prefix, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) noexcept -> int {
            auto& found = *static_cast<Search*>(data);
            if (info->dlpi_name == nullptr)
                return 0;
            const std::string_view path(info->dlpi_name);
            const std::string_view file = path.substr(path.rfind('/') + 1);
            if (!file.starts_with(found.prefix) || (!found.best.empty() && file.size() >= found.best.size()))
                return 0;
            try {
                found.best.assign(file);
            } catch (...) {
                found.best.clear();
                return 1;
            }
            return 0;
        },
        &search);
    return search.best;
}

// The file a short name stands for: "lib<name>.so.<N>" (the run-time name) of the copy the process has loaded
// already (dlopen hands that copy back), else of the library folders, else the name. The folders hold thousands
// of files: reading them costs more than all the rest of a keymap's start.
std::string _library_file_for(const std::string& name)
{
    if (name.find('/') != std::string::npos || name.find(".so") != std::string::npos)
        return name;
    const std::string prefix = "lib" + name + ".so.";
    if (std::string loaded = _loaded_library_file_with(prefix); !loaded.empty())
        return loaded;
    std::vector<std::string> folders;
    const std::string extra = _env("LD_LIBRARY_PATH");
    for (std::size_t start = 0; start <= extra.size();) {
        const std::size_t end = std::min(extra.find(':', start), extra.size());
        if (end > start)
            folders.push_back(extra.substr(start, end - start));
        start = end + 1;
    }
    for (const char* folder : {"/lib/x86_64-linux-gnu", "/usr/lib/x86_64-linux-gnu", "/lib/aarch64-linux-gnu",
                               "/usr/lib/aarch64-linux-gnu", "/lib64", "/usr/lib64", "/lib", "/usr/lib", "/usr/local/lib"})
        folders.emplace_back(folder);
    for (const std::string& folder : folders) {
        std::error_code error;
        std::string best;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            const std::string file = entry.path().filename().string();
            if (file.rfind(prefix, 0) == 0 && (best.empty() || file.size() < best.size()))
                best = file;
        }
        if (!best.empty())
            return best;
    }
    return name;
}

}   // namespace

const std::map<int, std::string>& _NON_TEXT_EVDEV_DISPLAY()
{
    static const std::map<int, std::string> table = [] {
        std::map<int, std::string> t = {
            {1, "Escape"}, {14, "Backspace"}, {15, "Tab"}, {28, "Return"}, {57, "Space"},
            {87, "F11"}, {88, "F12"},
            {102, "Home"}, {103, "Up"}, {104, "PageUp"}, {105, "Left"}, {106, "Right"},
            {107, "End"}, {108, "Down"}, {109, "PageDown"}, {110, "Insert"}, {111, "Delete"},
            {119, "Pause"}, {139, "Menu"},
        };
        for (int i = 0; i < 10; ++i)
            t[59 + i] = std::string("F").append(std::to_string(1 + i));
        for (int i = 0; i < 12; ++i)
            t[183 + i] = std::string("F").append(std::to_string(13 + i));
        return t;
    }();
    return table;
}

std::string _KeymapProvider::key_label(int)
{
    return "";
}

_CLibrary::~_CLibrary()
{
    if (_handle != nullptr)
        dlclose(_handle);
}

void* _CLibrary::symbol(const char* name) const
{
    dlerror();
    void* address = dlsym(_handle, name);
    if (address == nullptr)
        throw std::runtime_error(_file_name + ": undefined symbol: " + name);
    return address;
}

std::shared_ptr<_CLibrary> _load_cdll(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        const std::string file = _library_file_for(name);
        if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL))
            return std::make_shared<_CLibrary>(handle, file);
    }
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    throw _LibraryLoadError("Unable to load any of: " + joined);
}

std::string _decode_utf8_replacing(const std::string& bytes)
{
    static const char REPLACEMENT[] = "\xEF\xBF\xBD";
    std::string out;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char lead = data[i];
        std::size_t length = 0;
        std::uint32_t min = 0;
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) { length = 2; min = 0x80; }
        else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; min = 0x800; }
        else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; min = 0x10000; }
        std::size_t valid = 0;
        std::uint32_t code = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        if (length != 0) {
            valid = 1;
            while (valid < length && i + valid < size && (data[i + valid] & 0xC0) == 0x80) {
                code = (code << 6) | (data[i + valid] & 0x3F);
                ++valid;
            }
        }
        if (length != 0 && valid == length && code >= min && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
            out.append(bytes, i, length);
            i += length;
        } else {
            out += REPLACEMENT;
            i += std::max<std::size_t>(1, valid);   // a broken sequence counts as one
        }
    }
    return out;
}

double _monotonic_seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string _normalize_key_label_with(const std::string& text, int key_code, const std::map<int, std::string>& table)
{
    if (text.empty())
        return "";
    if (text == " ")
        return "Space";
    if (text == "\t")
        return "Tab";
    if (text == "\r" || text == "\n")
        return "Return";
    if (text.size() == 1 && static_cast<unsigned char>(text[0]) < 32) {
        auto found = table.find(key_code);
        return found != table.end() ? found->second : "";
    }
    return text;
}

std::string _normalize_key_label(const std::string& text, int evdev_key_code)
{
    return _normalize_key_label_with(text, evdev_key_code, _NON_TEXT_EVDEV_DISPLAY());
}

std::string _with_modifiers(std::int64_t native_code, const std::string& key_label)
{
    using namespace corvane::input;
    static const std::array<std::pair<int, const char*>, 4> SYMBOLS = {{
        {KEYBOARD_NATIVE_MODIFIER_CONTROL, "\u2303"},
        {KEYBOARD_NATIVE_MODIFIER_SHIFT, "\u21E7"},
        {KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION, "\u2325"},
        {KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META, "\u2318"},
    }};
    std::string text;
    for (const auto& [flag, symbol] : SYMBOLS)
        if ((native_code & flag) != 0)
            text += symbol;
    return text + key_label;
}

std::string keyboard_native_code_to_display_string(std::int64_t native_code)
{
    const int key_code = static_cast<int>((native_code >> 16) & 0xFFFF);
    if (key_code == 0)
        return "";
    std::shared_ptr<_KeymapProvider> provider = _get_provider_if_ready();
#ifdef __APPLE__
    if (!provider)
        provider = _get_provider();
#endif
    // Elsewhere the provider talks to the display server: it is made by the prewarm, never on the GUI thread.
    if (!provider) {
        prewarm_keyboard_display_keymap();
        return "";
    }
    const std::string label = provider->key_label(key_code);
    if (label.empty())
        return "";
    return _with_modifiers(native_code, label);
}

void refresh_keyboard_display_keymap()
{
    if (std::shared_ptr<_KeymapProvider> provider = _get_provider_if_ready()) {
        provider->refresh();
        return;
    }
    prewarm_keyboard_display_keymap();
}

std::shared_ptr<_KeymapProvider> _get_provider_if_ready()
{
    std::lock_guard held(_provider_lock);
    return _provider;
}

std::shared_ptr<_KeymapProvider> _set_provider_if_unset(std::shared_ptr<_KeymapProvider> provider)
{
    std::lock_guard held(_provider_lock);
    if (!_provider)
        _provider = std::move(provider);
    return _provider;
}

std::shared_ptr<_KeymapProvider> _get_provider(const std::optional<_ProviderContext>& context)
{
    if (std::shared_ptr<_KeymapProvider> stored = _get_provider_if_ready())
        return stored;
    const _ProviderContext used = context ? *context : _capture_provider_context();
    return _set_provider_if_unset(_create_provider(used));
}

_ProviderContext _capture_provider_context()
{
    _ProviderContext context;
    try {
        if (QGuiApplication::instance() != nullptr && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            context.platform_name = QGuiApplication::platformName().toLower().toStdString();
    } catch (const std::exception& error) {
        Logger::logw(std::string("Keyboard display keymap platform detection failed: ") + error.what());
        context.platform_name.clear();
    }
    context.session_type = ascii_lowered(_env("XDG_SESSION_TYPE"));
    context.display_name = _env("DISPLAY");
    context.wayland_display_name = _env("WAYLAND_DISPLAY");
    return context;
}

std::shared_ptr<_KeymapProvider> _create_provider(const _ProviderContext& context)
{
    std::function<std::shared_ptr<_KeymapProvider>(const _ProviderContext&)> factory;
    {
        std::lock_guard held(g_testing_lock);
        factory = g_factory;
    }
    if (factory)
        return factory(context);
#ifdef __APPLE__
    (void)context;
    return std::make_shared<_CocoaKeymapProvider>();
#else
    const std::string& platform = context.platform_name;
    if (platform == "wayland" || platform.rfind("wayland-", 0) == 0)
        return std::make_shared<_WaylandKeymapProvider>();
    if (platform == "xcb")
        return std::make_shared<_X11KeymapProvider>();
    if (context.session_type == "wayland" && !context.wayland_display_name.empty())
        return std::make_shared<_WaylandKeymapProvider>();
    if (!context.display_name.empty())
        return std::make_shared<_X11KeymapProvider>();
    return std::make_shared<_NullKeymapProvider>();
#endif
}

std::string _format_provider_context(const _ProviderContext& context)
{
    const auto shown = [](const std::string& value) { return value.empty() ? std::string("<unset>") : value; };
    return "platform=" + shown(context.platform_name) + ", session=" + shown(context.session_type)
        + ", display=" + shown(context.display_name) + ", wayland=" + shown(context.wayland_display_name);
}

void _prewarm_provider_thread(const _ProviderContext& context) noexcept
{
    try {
        try {
            std::shared_ptr<_KeymapProvider> provider = _get_provider(context);
            provider->refresh();
            Logger::logd("Keyboard display keymap prewarm thread completed: provider=" + provider->class_name()
                         + " ready=" + (provider->ready() ? "True" : "False"));
        } catch (const std::exception& error) {
            Logger::logw(std::string("Keyboard display keymap prewarm failed: ") + error.what());
            _set_provider_if_unset(std::make_shared<_NullKeymapProvider>());
        } catch (...) {
            Logger::logw(std::string("Keyboard display keymap prewarm failed: unknown error"));
            _set_provider_if_unset(std::make_shared<_NullKeymapProvider>());
        }
    } catch (...) {
    }
}

void prewarm_keyboard_display_keymap()
{
#ifdef __APPLE__
    return;
#else
    {
        std::lock_guard held(g_testing_lock);
        ++g_prewarm_calls;
    }
    if (_prewarm_started.exchange(true))
        return;
    const _ProviderContext context = _capture_provider_context();
    Logger::logd("Keyboard display keymap prewarm starting: " + _format_provider_context(context));
    {
        std::lock_guard held(g_testing_lock);
        ++g_prewarm_running;
    }
    try {
        // Detached: it must not keep the process alive, and nothing waits for it.
        std::thread([context] {
            _set_keymap_thread_name("KeyboardKeymapPrewarm");
            _prewarm_provider_thread(context);
            std::lock_guard held(g_testing_lock);
            --g_prewarm_running;
            g_prewarm_changed.notify_all();
        }).detach();
    } catch (const std::exception& error) {
        Logger::logw(std::string("Keyboard display keymap prewarm failed: ") + error.what());
        {
            std::lock_guard held(g_testing_lock);
            --g_prewarm_running;
        }
        _prewarm_started.store(false);   // a later request tries again
    }
#endif
}

bool keyboard_display_keymap_prewarm_started()
{
    return _prewarm_started.load();
}

std::string _keymap_thread_name()
{
    return t_thread_name;
}

void _set_keymap_thread_name(const std::string& name)
{
    t_thread_name = name;
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

namespace keyboard_display_keymap_testing {

void reset()
{
    wait_prewarm_done(5.0);
    {
        std::lock_guard held(_provider_lock);
        _provider.reset();
    }
    _prewarm_started.store(false);
    std::lock_guard held(g_testing_lock);
    g_factory = nullptr;
    g_prewarm_calls = 0;
}

void set_provider_factory(std::function<std::shared_ptr<_KeymapProvider>(const _ProviderContext&)> factory)
{
    std::lock_guard held(g_testing_lock);
    g_factory = std::move(factory);
}

int prewarm_calls()
{
    std::lock_guard held(g_testing_lock);
    return g_prewarm_calls;
}

bool wait_prewarm_done(double seconds)
{
    // On the system clock: this toolchain's ThreadSanitizer does not see the steady-clock wait take the lock back.
    const auto deadline = std::chrono::system_clock::now()
        + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    std::unique_lock held(g_testing_lock);
    return g_prewarm_changed.wait_until(held, deadline, [] { return g_prewarm_running == 0; });
}

}   // namespace keyboard_display_keymap_testing
