#pragma once
#include <optional>
#include <utility>
#include <vector>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <corvane/input/hotkeys.h>

#include "Common/GUI/ToolTipCapableWidget.h"

// The texts of a hotkey label: device categories, the word before an unnamed button's number and the tooltip of a
// binding tied to one device ("{:04X}" fields: vendor id, then product id).
struct HotkeyLabelWidgetUIStrings
{
    QString gamepad_display_text;
    QString arcade_stick_display_text;
    QString flight_stick_display_text;
    QString racing_wheel_display_text;
    QString mouse_display_text;
    QString controller_display_text;
    QString button_display_text;
    QString device_locked_info_tooltip;
};

#ifdef Q_OS_MACOS
inline constexpr bool _RUNNING_ON_MACOS = true;
#else
inline constexpr bool _RUNNING_ON_MACOS = false;
#endif

// The modifier symbols a keyboard display text starts with: control, shift, option or alt, command or meta.
inline const QStringList _MACOS_KEYBOARD_MODIFIER_DISPLAY_SYMBOLS{QStringLiteral("\u2303"), QStringLiteral("\u21E7"),
                                                                  QStringLiteral("\u2325"), QStringLiteral("\u2318")};

// A leading run of modifier symbols, each its own key, then the rest of the text as one key.
QStringList _keyboard_shortcut_display_string_to_keys(const QString& shortcut_str);

// What a modifier key's chip reads: the symbol on macOS, elsewhere the name Linux desktops print for the key
// ("Ctrl", "Shift", "Alt", "Super"). Any other text comes back unchanged.
QString _keyboard_modifier_key_display_name(const QString& key, bool macos = _RUNNING_ON_MACOS);

// Fills the "{...}" fields of a text in order: "{:04X}" as upper-case hex of at least four digits, "{}" in decimal.
QString _format_hotkey_text_fields(const QString& text, const std::vector<long long>& values);

// One binding as a row of chips: for mouse and controller bindings a category chip (with an info frame for a
// controller button without a name) and a chevron, then one chip per key with a plus between keys; the unassigned
// binding as one plain text. Each show re-reads the keyboard layout and puts the main key's current label on the
// last chip. Needs the hotkeys manager for keyboard bindings. GUI thread only.
class HotkeyLabelWidget : public QFrame
{
    Q_OBJECT

public:
    static constexpr int _MAX_KEYBOARD_LOCALIZATION_RETRIES = 8;
    static constexpr int _KEYBOARD_LOCALIZATION_RETRY_INTERVAL_MS = 100;

    HotkeyLabelWidget(const corvane::input::HotkeySpecification& hotkey_specification,
                      const QString& display_text_for_null_key_sequence, const HotkeyLabelWidgetUIStrings& ui_strings,
                      Qt::Alignment alignment = Qt::AlignHCenter, QWidget* parent = nullptr);

    // Rebuilds every chip, also for the binding already shown.
    void setHotkeySpecification(const corvane::input::HotkeySpecification& hotkey_specification);
    const corvane::input::HotkeySpecification& hotkeySpecification() const { return _hotkey_specification; }

    void _updateWidgetForNewHotkeySpecification();
    void _clearWidgets();
    void _refreshKeyboardKeyLocalization();
    bool _shouldRetryKeyboardLocalization(const QStringList& keys) const;
    void _scheduleKeyboardLocalizationRetry();
    std::pair<std::optional<QString>, QStringList> _getCategoryAndKeysFromHotkeySpecification() const;

    QHBoxLayout* _widgetsLayout() const { return _widgets_layout; }
    QLabel* _lastButtonKeyWidget() const { return _last_button_key_widget; }
    int _keyboardLocalizationRetryCount() const { return _keyboard_localization_retry_count; }

signals:
    void clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Chips are centred in the row, however tall the row is.
    void _addChip(QWidget* chip);
    QFrame* _addSvgFrame(const QString& picture, const QString& frame_name, const QString& svg_name = QString());

    QHBoxLayout* _widgets_layout;
    QString _display_text_for_null_key_sequence;
    HotkeyLabelWidgetUIStrings _ui_strings;
    Qt::Alignment _alignment;
    corvane::input::HotkeySpecification _hotkey_specification;
    QPointer<QLabel> _last_button_key_widget;
    int _keyboard_localization_retry_count = 0;
};

// The label with the tooltip mixin in front, for the settings window's tooltip pane.
class TooltipCapableHotkeyLabelWidget : public ToolTipCapable<HotkeyLabelWidget>
{
    Q_OBJECT
    ORVEL_TOOLTIP_SIGNAL

public:
    TooltipCapableHotkeyLabelWidget(const corvane::input::HotkeySpecification& hotkey_specification,
                                    const QString& display_text_for_null_key_sequence,
                                    const HotkeyLabelWidgetUIStrings& ui_strings, const QString& tooltip_title,
                                    const QString& tooltip_description, QWidget* parent,
                                    Qt::Alignment alignment = Qt::AlignHCenter);
};
