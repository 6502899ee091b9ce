#include "Common/Utils/OS/keyboard_display_keymap_cocoa.h"

#include <algorithm>

#include "Common/Utils/OS/Logger.h"

const std::map<int, std::string>& _COCOA_VK_DISPLAY()
{
    static const std::map<int, std::string> table = {
        {0, "A"}, {1, "S"}, {2, "D"}, {3, "F"}, {4, "H"}, {5, "G"}, {6, "Z"}, {7, "X"}, {8, "C"}, {9, "V"},
        {11, "B"}, {12, "Q"}, {13, "W"}, {14, "E"}, {15, "R"}, {16, "Y"}, {17, "T"}, {31, "O"}, {32, "U"},
        {34, "I"}, {35, "P"}, {37, "L"}, {38, "J"}, {40, "K"}, {45, "N"}, {46, "M"},
        {18, "1"}, {19, "2"}, {20, "3"}, {21, "4"}, {22, "6"}, {23, "5"}, {25, "9"}, {26, "7"}, {28, "8"}, {29, "0"},
        {24, "="}, {27, "-"}, {30, "]"}, {33, "["}, {39, "'"}, {41, ";"}, {42, "\\"}, {43, ","}, {44, "/"},
        {47, "."}, {50, "`"},
        {65, "."}, {67, "*"}, {69, "+"}, {75, "/"}, {78, "-"}, {81, "="}, {82, "0"}, {83, "1"}, {84, "2"},
        {85, "3"}, {86, "4"}, {87, "5"}, {88, "6"}, {89, "7"}, {91, "8"}, {92, "9"},
        {122, "F1"}, {120, "F2"}, {99, "F3"}, {118, "F4"}, {96, "F5"}, {97, "F6"}, {98, "F7"}, {100, "F8"},
        {101, "F9"}, {109, "F10"}, {103, "F11"}, {111, "F12"}, {105, "F13"}, {107, "F14"}, {113, "F15"},
        {106, "F16"}, {64, "F17"}, {79, "F18"}, {80, "F19"}, {90, "F20"},
        {10, "ISO Section"}, {36, "Return"}, {48, "Tab"}, {49, "Space"}, {51, "Backspace"}, {53, "Escape"},
        {71, "Clear"}, {76, "Return"}, {114, "Help"}, {115, "Home"}, {116, "PageUp"}, {117, "Delete"},
        {119, "End"}, {121, "PageDown"}, {123, "Left"}, {124, "Right"}, {125, "Down"}, {126, "Up"},
    };
    return table;
}

_CocoaKeymapProvider::_CocoaKeymapProvider(std::vector<std::string> carbon_names,
                                           std::vector<std::string> core_foundation_names,
                                           std::function<double()> clock)
    : _clock(std::move(clock))
{
    _ready.store(true);   // answers at all times, at worst from the table
    try {
        _carbon = _load_cdll(carbon_names);
        _core_foundation = _load_cdll(core_foundation_names);
        _configure_bindings();
        refresh();
    } catch (const std::exception& error) {
        _carbon.reset();
        _core_foundation.reset();
        _log_refresh_failure_locked(error.what());
    }
}

void _CocoaKeymapProvider::_configure_bindings()
{
    _functions.TISCopyCurrentKeyboardLayoutInputSource = _carbon->function<decltype(
        _functions.TISCopyCurrentKeyboardLayoutInputSource)>("TISCopyCurrentKeyboardLayoutInputSource");
    _functions.TISGetInputSourceProperty
        = _carbon->function<decltype(_functions.TISGetInputSourceProperty)>("TISGetInputSourceProperty");
    _functions.LMGetKbdType = _carbon->function<decltype(_functions.LMGetKbdType)>("LMGetKbdType");
    _functions.UCKeyTranslate = _carbon->function<decltype(_functions.UCKeyTranslate)>("UCKeyTranslate");
    _functions.CFDataGetLength = _core_foundation->function<decltype(_functions.CFDataGetLength)>("CFDataGetLength");
    _functions.CFDataGetBytePtr = _core_foundation->function<decltype(_functions.CFDataGetBytePtr)>("CFDataGetBytePtr");
    _functions.CFRelease = _core_foundation->function<decltype(_functions.CFRelease)>("CFRelease");
    _unicode_key_layout_data_property = *static_cast<const void* const*>(_carbon->symbol("kTISPropertyUnicodeKeyLayoutData"));
}

void _CocoaKeymapProvider::refresh()
{
    if (_carbon == nullptr || _core_foundation == nullptr)
        return;
    std::unique_lock held(_lock, std::try_to_lock);
    if (!held.owns_lock())
        return;
    const double now = _clock();
    if (ready() && _layout_buffer && now - _last_refresh < _PROVIDER_REFRESH_COALESCE_S)
        return;
    _last_refresh = now;
    void* source = _functions.TISCopyCurrentKeyboardLayoutInputSource();
    if (source == nullptr) {
        _log_refresh_failure_locked("TISCopyCurrentKeyboardLayoutInputSource returned null");
        return;
    }
    struct Release {
        const Functions& functions;
        void* source;
        ~Release() { functions.CFRelease(source); }
    } release{_functions, source};
    const void* data = _functions.TISGetInputSourceProperty(source, _unicode_key_layout_data_property);
    if (data == nullptr) {
        _log_refresh_failure_locked("TISGetInputSourceProperty returned no Unicode layout data");
        return;
    }
    const long length = _functions.CFDataGetLength(data);
    const std::uint8_t* bytes = _functions.CFDataGetBytePtr(data);
    if (length <= 0 || bytes == nullptr) {
        _log_refresh_failure_locked("CFData keyboard layout data was empty");
        return;
    }
    _layout_buffer = std::vector<std::uint8_t>(bytes, bytes + length);
    _keyboard_type = _functions.LMGetKbdType();
    _ready.store(true);
    _last_failure_reason.clear();
}

std::string _CocoaKeymapProvider::_table_label(int vk)
{
    auto found = _COCOA_VK_DISPLAY().find(vk);
    return found != _COCOA_VK_DISPLAY().end() ? found->second : "";
}

std::string _CocoaKeymapProvider::key_label(int evdev_key_code)
{
    const int vk = evdev_key_code;
    refresh();
    std::unique_lock held(_lock, std::try_to_lock);
    if (!held.owns_lock())
        return _table_label(vk);
    const std::string translated = _translate_key_locked(vk);
    return translated.empty() ? _table_label(vk) : translated;
}

std::string _CocoaKeymapProvider::_translate_key_locked(int cocoa_virtual_key)
{
    if (_carbon == nullptr || !_layout_buffer)
        return "";
    std::uint16_t output[_COCOA_LABEL_BUFFER_SIZE] = {};
    unsigned long output_length = 0;
    std::uint32_t dead_key_state = 0;
    const std::int32_t status = _functions.UCKeyTranslate(
        _layout_buffer->data(), static_cast<std::uint16_t>(cocoa_virtual_key), _UC_KEY_ACTION_DISPLAY, 0,
        _keyboard_type, _UC_KEY_TRANSLATE_NO_DEAD_KEYS_MASK, &dead_key_state, _COCOA_LABEL_BUFFER_SIZE,
        &output_length, output);
    if (status != 0 || output_length == 0)
        return "";
    // One character per UTF-16 unit, as the layout gives them.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(output),
                                            static_cast<qsizetype>(std::min(output_length, _COCOA_LABEL_BUFFER_SIZE)));
    return _normalize_key_label_with(text.toStdString(), cocoa_virtual_key, _COCOA_VK_DISPLAY());
}

void _CocoaKeymapProvider::_log_refresh_failure_locked(const std::string& reason)
{
    if (reason.empty() || reason == _last_failure_reason)
        return;
    _last_failure_reason = reason;
    Logger::logw("macOS keymap provider refresh failed: " + reason);
}
