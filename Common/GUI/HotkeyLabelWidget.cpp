#include "Common/GUI/HotkeyLabelWidget.h"

#include <QMouseEvent>
#include <QShowEvent>
#include <QSvgWidget>
#include <QTimer>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"

using corvane::input::GameInputDeviceKind;
using corvane::input::HotkeySpecification;
using corvane::input::KzGameInputLabel;

QStringList _keyboard_shortcut_display_string_to_keys(const QString& shortcut_str)
{
    QStringList keys;
    qsizetype key_start_index = 0;
    while (key_start_index < shortcut_str.size()
           && _MACOS_KEYBOARD_MODIFIER_DISPLAY_SYMBOLS.contains(QString(shortcut_str[key_start_index]))) {
        keys << QString(shortcut_str[key_start_index]);
        ++key_start_index;
    }
    if (key_start_index == 0)
        return {shortcut_str};
    if (key_start_index < shortcut_str.size())
        keys << shortcut_str.mid(key_start_index);
    return keys;
}

QString _keyboard_modifier_key_display_name(const QString& key, bool macos)
{
    static const QStringList LINUX_NAMES{QStringLiteral("Ctrl"), QStringLiteral("Shift"), QStringLiteral("Alt"),
                                         QStringLiteral("Super")};
    const qsizetype at = _MACOS_KEYBOARD_MODIFIER_DISPLAY_SYMBOLS.indexOf(key);
    if (macos || at < 0)
        return key;
    return LINUX_NAMES[at];
}

QString _format_hotkey_text_fields(const QString& text, const std::vector<long long>& values)
{
    QString out;
    std::size_t next_value = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf('{', at);
        const qsizetype close = open < 0 ? -1 : text.indexOf('}', open);
        if (open < 0 || close < 0 || next_value >= values.size()) {
            out += text.mid(at);
            break;
        }
        out += text.mid(at, open - at);
        const QString spec = text.mid(open + 1, close - open - 1);
        const long long value = values[next_value++];
        if (spec.startsWith(':') && (spec.endsWith('X') || spec.endsWith('x'))) {
            const QString width_text = spec.mid(1, spec.size() - 2);
            const int width = width_text.toInt();
            const QChar fill = width_text.startsWith('0') ? QChar('0') : QChar(' ');
            QString hex = QString::number(value, 16);
            if (spec.endsWith('X'))
                hex = hex.toUpper();
            out += hex.rightJustified(width, fill);
        } else {
            out += QString::number(value);
        }
        at = close + 1;
    }
    return out;
}

HotkeyLabelWidget::HotkeyLabelWidget(const HotkeySpecification& hotkey_specification,
                                     const QString& display_text_for_null_key_sequence,
                                     const HotkeyLabelWidgetUIStrings& ui_strings, Qt::Alignment alignment,
                                     QWidget* parent)
    : QFrame(parent), _widgets_layout(new QHBoxLayout()), _display_text_for_null_key_sequence(display_text_for_null_key_sequence),
      _ui_strings(ui_strings), _alignment(alignment), _hotkey_specification(hotkey_specification)
{
    _widgets_layout->setContentsMargins(0, 0, 0, 0);
    _widgets_layout->setSpacing(0);
    auto* layout = new QHBoxLayout();
    if (_alignment == Qt::AlignHCenter || _alignment == Qt::AlignRight)
        layout->addStretch();
    layout->addLayout(_widgets_layout);
    if (_alignment == Qt::AlignHCenter || _alignment == Qt::AlignLeft)
        layout->addStretch();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
    _updateWidgetForNewHotkeySpecification();
}

void HotkeyLabelWidget::setHotkeySpecification(const HotkeySpecification& hotkey_specification)
{
    _hotkey_specification = hotkey_specification;
    _keyboard_localization_retry_count = 0;
    _updateWidgetForNewHotkeySpecification();
}

QFrame* HotkeyLabelWidget::_addSvgFrame(const QString& picture, const QString& frame_name, const QString& svg_name)
{
    auto* frame = new QFrame(this);
    auto* svg = new QSvgWidget(picture, frame);
    if (!svg_name.isEmpty())
        svg->setObjectName(svg_name);
    auto* frame_layout = new QHBoxLayout(frame);
    frame_layout->addWidget(svg);
    frame_layout->setContentsMargins(0, 0, 0, 0);
    frame_layout->setSpacing(0);
    frame->setObjectName(frame_name);
    _addChip(frame);
    return frame;
}

void HotkeyLabelWidget::_addChip(QWidget* chip)
{
    _widgets_layout->addWidget(chip, 0, Qt::AlignVCenter);
}

void HotkeyLabelWidget::_updateWidgetForNewHotkeySpecification()
{
    if (_hotkey_specification == HOTKEY_INVALID_SPECIFICATION) {
        _clearWidgets();
        auto* label = new QLabel(_display_text_for_null_key_sequence, this);
        label->setAlignment(_alignment);
        label->setObjectName("NoneLabel");
        _addChip(label);
        return;
    }
    const auto [category, keys] = _getCategoryAndKeysFromHotkeySpecification();
    if (_shouldRetryKeyboardLocalization(keys)) {
        // The chips already shown stay until a retry finds the labels.
        _scheduleKeyboardLocalizationRetry();
        return;
    }
    if (_hotkey_specification.kind == GameInputDeviceKind::Keyboard && !keys.isEmpty())
        _keyboard_localization_retry_count = 0;
    _clearWidgets();
    if (category) {
        auto* category_label = new QLabel(*category, this);
        category_label->setAlignment(Qt::AlignCenter);
        category_label->setObjectName("HotkeyCategoryLabel");
        _addChip(category_label);
        const KzGameInputLabel label = _hotkey_specification.label;
        if (_hotkey_specification.kind != GameInputDeviceKind::Keyboard
            && _hotkey_specification.kind != GameInputDeviceKind::Mouse
            && (label == KzGameInputLabel::GameInputLabelNone || label == KzGameInputLabel::GameInputLabelUnknown)) {
            QFrame* info =
                _addSvgFrame(":/Icons/icon_info.svg", "DeviceLockedInfoFrameWidget", "DeviceLockedInfoSvgWidget");
            info->setToolTip(_format_hotkey_text_fields(
                _ui_strings.device_locked_info_tooltip, {_hotkey_specification.vendorId, _hotkey_specification.productId}));
        }
        _addSvgFrame(":/Icons/icon_key_shortcut_category.svg", "SvgMarginWidget");
    }
    for (qsizetype index = 0; index < keys.size(); ++index) {
        auto* key_label = new QLabel(keys[index], this);
        key_label->setAlignment(Qt::AlignCenter);
        key_label->setObjectName("HotkeyKeyLabel");
        _addChip(key_label);
        _last_button_key_widget = key_label;
        if (index < keys.size() - 1)
            _addSvgFrame(":/Icons/icon_key_shortcut_plus.svg", "SvgMarginWidget");
    }
}

void HotkeyLabelWidget::_clearWidgets()
{
    _last_button_key_widget = nullptr;
    while (_widgets_layout->count() > 0) {
        QLayoutItem* item = _widgets_layout->itemAt(0);
        QWidget* widget = item->widget();
        _widgets_layout->removeWidget(widget);
        // Hidden at once: the deletion waits for the event loop.
        widget->hide();
        widget->deleteLater();
    }
}

void HotkeyLabelWidget::_refreshKeyboardKeyLocalization()
{
    if (_hotkey_specification.kind != GameInputDeviceKind::Keyboard)
        return;
    GlobalHotkeysManager::instance().refresh_keyboard_display_keymap();
    if (_last_button_key_widget == nullptr) {
        _updateWidgetForNewHotkeySpecification();
        return;
    }
    const QStringList keys = _getCategoryAndKeysFromHotkeySpecification().second;
    if (keys.isEmpty()) {
        if (_shouldRetryKeyboardLocalization(keys))
            _scheduleKeyboardLocalizationRetry();
        else
            _updateWidgetForNewHotkeySpecification();
        return;
    }
    _keyboard_localization_retry_count = 0;
    _last_button_key_widget->setText(keys.last());
}

bool HotkeyLabelWidget::_shouldRetryKeyboardLocalization(const QStringList& keys) const
{
    // The keymap is prepared in the background here: labels may come a little after the first show.
    return _hotkey_specification != HOTKEY_INVALID_SPECIFICATION
        && _hotkey_specification.kind == GameInputDeviceKind::Keyboard && keys.isEmpty()
        && _keyboard_localization_retry_count < _MAX_KEYBOARD_LOCALIZATION_RETRIES;
}

void HotkeyLabelWidget::_scheduleKeyboardLocalizationRetry()
{
    ++_keyboard_localization_retry_count;
    QTimer::singleShot(_KEYBOARD_LOCALIZATION_RETRY_INTERVAL_MS, this,
                       &HotkeyLabelWidget::_refreshKeyboardKeyLocalization);
}

std::pair<std::optional<QString>, QStringList> HotkeyLabelWidget::_getCategoryAndKeysFromHotkeySpecification() const
{
    const HotkeySpecification& spec = _hotkey_specification;
    if (spec.kind == GameInputDeviceKind::Keyboard) {
        const QString text = GlobalHotkeysManager::instance().keyboard_hotkey_native_code_to_display_string(spec.native_code);
        if (text.isEmpty())
            return {std::nullopt, {}};
        QStringList keys;
        if (text.endsWith("++")) {
            keys = text.left(text.size() - 2).split('+');
            keys << "+";
        } else if (text == "+") {
            keys = {"+"};
        } else {
            // Also modifier symbols followed by a single "+": each symbol a key, then the plus key.
            keys = _keyboard_shortcut_display_string_to_keys(text);
        }
        for (QString& key : keys)
            key = _keyboard_modifier_key_display_name(key);
        return {std::nullopt, keys};
    }
    QString category;
    switch (spec.kind) {
    case GameInputDeviceKind::Gamepad: category = _ui_strings.gamepad_display_text; break;
    case GameInputDeviceKind::ArcadeStick: category = _ui_strings.arcade_stick_display_text; break;
    case GameInputDeviceKind::FlightStick: category = _ui_strings.flight_stick_display_text; break;
    case GameInputDeviceKind::RacingWheel: category = _ui_strings.racing_wheel_display_text; break;
    case GameInputDeviceKind::Mouse: category = _ui_strings.mouse_display_text; break;
    default: category = _ui_strings.controller_display_text; break;
    }
    QString key;
    if (spec.label == KzGameInputLabel::GameInputLabelNone || spec.label == KzGameInputLabel::GameInputLabelUnknown) {
        int bit_length = 0;
        for (std::uint32_t mask = spec.buttonMask; mask != 0; mask >>= 1)
            ++bit_length;
        key = _ui_strings.button_display_text + " " + QString::number(bit_length);
    } else {
        key = QString::fromStdString(corvane::input::kzGameInputLabelToUIString(spec.label));
    }
    return {category, {key}};
}

void HotkeyLabelWidget::showEvent(QShowEvent* event)
{
    _refreshKeyboardKeyLocalization();
    QFrame::showEvent(event);
}

void HotkeyLabelWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QFrame::mousePressEvent(event);
}

TooltipCapableHotkeyLabelWidget::TooltipCapableHotkeyLabelWidget(const HotkeySpecification& hotkey_specification,
                                                                 const QString& display_text_for_null_key_sequence,
                                                                 const HotkeyLabelWidgetUIStrings& ui_strings,
                                                                 const QString& tooltip_title,
                                                                 const QString& tooltip_description, QWidget* parent,
                                                                 Qt::Alignment alignment)
    : ToolTipCapable<HotkeyLabelWidget>(tooltip_title, tooltip_description, hotkey_specification,
                                        display_text_for_null_key_sequence, ui_strings, alignment, parent)
{
}
