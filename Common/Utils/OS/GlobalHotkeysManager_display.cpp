// Sanitising stored bindings and the display texts of keyboard bindings.
#include "Common/Utils/OS/GlobalHotkeysManager.h"

#include <QStringList>

#include "Common/Utils/OS/keyboard_display_keymap.h"

using corvane::input::GameInputDeviceKind;
using corvane::input::HotkeySpecification;

HotkeySpecification GlobalHotkeysManager::sanitize_hotkey_specification(const HotkeySpecification& spec) const
{
    const HotkeySpecification unassigned{GameInputDeviceKind::Keyboard, 0};
    if (spec == unassigned)
        return spec;
    return corvane::input::hotkey_specification_is_well_formed(spec) ? spec : unassigned;
}

QString GlobalHotkeysManager::keyboard_hotkey_native_code_to_display_string(std::int64_t native_code) const
{
    // QString::toUpper follows Unicode case mapping; the modifier symbols have no case.
    return QString::fromStdString(keyboard_native_code_to_display_string(native_code)).toUpper();
}

void GlobalHotkeysManager::refresh_keyboard_display_keymap() const
{
    ::refresh_keyboard_display_keymap();
}

corvane::input::HotkeysDetectorOptions GlobalHotkeysManager::_hotkeys_detector_options()
{
    corvane::input::HotkeysDetectorOptions options;
    // Only a provider already made: creating one talks to the display server, and this runs on the evdev thread.
    options.key_is_level3_shift = [](int evdev_code) -> std::optional<bool> {
        const std::shared_ptr<_KeymapProvider> provider = _get_provider_if_ready();
        return provider ? provider->key_is_level3_shift(evdev_code) : std::nullopt;
    };
    options.key_modifier_state = [](int evdev_code) -> std::optional<std::uint32_t> {
        const std::shared_ptr<_KeymapProvider> provider = _get_provider_if_ready();
        return provider ? provider->key_modifier_state(evdev_code) : std::nullopt;
    };
    return options;
}

std::optional<QString> GlobalHotkeysManager::_key_native_code_to_unicode_character(int vk_code,
                                                                                 const KeyCharacterLookup& lookup)
{
    std::optional<QString> character = lookup.character(vk_code);
    if (character && character->isEmpty())
        return std::nullopt;
    return character;
}

QString GlobalHotkeysManager::_windows_keyboard_hotkey_native_code_to_display_string(std::int64_t native_code,
                                                                                    const KeyCharacterLookup& lookup)
{
    const int key_code = static_cast<int>(native_code >> 16);
    const std::optional<QString> character = _key_native_code_to_unicode_character(key_code, lookup);
    if (!character)
        return _windows_keyboard_hotkey_native_code_to_q_key_sequence(native_code, lookup).toString();
    QStringList parts;
    if (native_code & WIN32_MOD_CONTROL)
        parts << "Ctrl";
    if (native_code & WIN32_MOD_SHIFT)
        parts << "Shift";
    if (native_code & WIN32_MOD_ALT)
        parts << "Alt";
    parts << *character;
    return parts.join('+');
}

QKeySequence GlobalHotkeysManager::_windows_keyboard_hotkey_native_code_to_q_key_sequence(std::int64_t native_code,
                                                                                         const KeyCharacterLookup& lookup)
{
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const int key_code = static_cast<int>(native_code >> 16);
    if (native_code & WIN32_MOD_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (native_code & WIN32_MOD_CONTROL)
        modifiers |= Qt::ControlModifier;
    if (native_code & WIN32_MOD_ALT)
        modifiers |= Qt::AltModifier;
    int qt_key = Qt::Key_unknown;
    if (const std::optional<QString> character = _key_native_code_to_unicode_character(key_code, lookup)) {
        const QKeySequence parsed(*character);
        if (!parsed.isEmpty())
            qt_key = parsed[0].key();
    }
    if (qt_key == Qt::Key_unknown)
        qt_key = KeyCodes::vkCodeToQtKey(key_code);
    if (qt_key == Qt::Key_unknown)
        return QKeySequence(QString());
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(qt_key)));
}
