#include "Common/GUI/ModifiableHotkeyWidget.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QPointer>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"

using corvane::input::CapturedInput;
using corvane::input::GameInputDeviceKind;
using corvane::input::HotkeySpecification;

ModifiableHotkeyWidget::ModifiableHotkeyWidget(int hotkey_id, int default_native_code,
                                               const QString& display_text_for_null_key_sequence,
                                               const HotkeyLabelWidgetUIStrings& hotkey_label_widget_ui_strings,
                                               const ModifiableHotkeyWidgetUIStrings& modifiable_hotkey_widget_ui_strings,
                                               Qt::Alignment alignment, bool hide_extra_buttons, QWidget* parent)
    : QFrame(parent), _hotkey_id(hotkey_id),
      _default_hotkey_specification{GameInputDeviceKind::Keyboard, default_native_code},
      _hotkey_specification(_default_hotkey_specification)
{
    setAttribute(Qt::WA_StyledBackground);
    _stack_widget = new QStackedWidget(this);
    _hotkey_view_widget = new HotkeyLabelWidget(_default_hotkey_specification, display_text_for_null_key_sequence,
                                                hotkey_label_widget_ui_strings, alignment, this);
    connect(_hotkey_view_widget, &HotkeyLabelWidget::clicked, this, &ModifiableHotkeyWidget::_changeToInputMode);
    _hotkeys_manager = &GlobalHotkeysManager::instance();
    _hotkey_capture_widget = new HotkeyCaptureWidget(modifiable_hotkey_widget_ui_strings.display_text_for_waiting_input, this);
    _view_widget_stack_id = _stack_widget->addWidget(_hotkey_view_widget);
    _capture_widget_stack_id = _stack_widget->addWidget(_hotkey_capture_widget);
    _stack_widget->setCurrentIndex(_view_widget_stack_id);

    const ModifiableHotkeyWidgetUIStrings& texts = modifiable_hotkey_widget_ui_strings;
    _add_button = _makeButton(texts.add_button_tooltip_title, texts.add_button_tooltip_description, "AddHotkeyButton");
    connect(_add_button, &QToolButton::clicked, this, &ModifiableHotkeyWidget::addHotkeyClicked);
    _set_default_button = _makeButton(texts.set_default_button_tooltip_title,
                                      texts.set_default_button_tooltip_description, "DefaultHotkeyButton");
    connect(_set_default_button, &QToolButton::clicked, this, &ModifiableHotkeyWidget::_setDefaultHotkeySpecification);
    _unassign_shortcut_button = _makeButton(texts.unassign_shortcut_button_tooltip_title,
                                            texts.unassign_shortcut_button_tooltip_description, "UnassignHotkeyButton");
    connect(_unassign_shortcut_button, &QToolButton::clicked, this,
            &ModifiableHotkeyWidget::_setUnassignedHotkeySpecification);

    auto* layout = new QHBoxLayout();
    if (hide_extra_buttons) {
        // Kept out of the layout; nothing shows them again, since they would float outside it.
        for (QWidget* button : {static_cast<QWidget*>(_add_button), static_cast<QWidget*>(_set_default_button),
                                static_cast<QWidget*>(_unassign_shortcut_button)})
            button->hide();
    } else {
        layout->addWidget(_add_button, 0, Qt::AlignVCenter);
        layout->addWidget(_set_default_button, 0, Qt::AlignVCenter);
        layout->addWidget(_unassign_shortcut_button, 0, Qt::AlignVCenter);
    }
    _hide_extra_buttons = hide_extra_buttons;
    auto* gap = new QFrame(this);
    gap->setObjectName("GapWidget");
    gap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    layout->addWidget(gap, 0, Qt::AlignHCenter);
    layout->addWidget(_stack_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
    setButtonsVisibility(false);
    connect(this, &ModifiableHotkeyWidget::hotkeyCaptureReceived, this,
            &ModifiableHotkeyWidget::_onCapturedHotkeyReceived, Qt::QueuedConnection);
}

ToolTipCapableQToolButton* ModifiableHotkeyWidget::_makeButton(const QString& title, const QString& description,
                                                               const QString& name)
{
    auto* button = new ToolTipCapableQToolButton(title, description, this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &ToolTipCapableQToolButton::toolTipNeedsUpdate, this, &ModifiableHotkeyWidget::toolTipNeedsUpdate);
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    return button;
}

void ModifiableHotkeyWidget::setHotkeySpecification(const HotkeySpecification& hotkey_specification)
{
    _hotkey_view_widget->setHotkeySpecification(hotkey_specification);
    const HotkeySpecification previous = _hotkey_specification;
    _hotkey_specification = hotkey_specification;
    if (previous != hotkey_specification)
        emit hotkeyChanged(_hotkey_id, hotkey_specification);
}

void ModifiableHotkeyWidget::setButtonsVisibilityWhenNotHovering(bool visible)
{
    _buttons_visibility_when_not_hovering = visible;
}

void ModifiableHotkeyWidget::setButtonsVisibility(bool visible)
{
    if (_hide_extra_buttons)
        return;
    _add_button->setVisible(visible && _add_button_can_be_visible);
    _set_default_button->setVisible(visible);
    _unassign_shortcut_button->setVisible(visible);
}

void ModifiableHotkeyWidget::setAddButtonVisibility(bool visible)
{
    _add_button_can_be_visible = visible;
    if (_hide_extra_buttons)
        return;
    _add_button->setVisible(visible && _set_default_button->isVisible());
}

void ModifiableHotkeyWidget::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    setButtonsVisibility(true);
}

void ModifiableHotkeyWidget::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    setButtonsVisibility(_buttons_visibility_when_not_hovering);
}

void ModifiableHotkeyWidget::_setDefaultHotkeySpecification()
{
    _cancelCapture();
    setHotkeySpecification(_default_hotkey_specification);
}

void ModifiableHotkeyWidget::_setUnassignedHotkeySpecification()
{
    _cancelCapture();
    setHotkeySpecification(HOTKEY_INVALID_SPECIFICATION);
}

void ModifiableHotkeyWidget::_changeToViewMode()
{
    _stack_widget->setCurrentIndex(_view_widget_stack_id);
}

void ModifiableHotkeyWidget::beginCapture()
{
    _changeToInputMode();
}

bool ModifiableHotkeyWidget::inCaptureMode() const
{
    return _stack_widget->currentIndex() == _capture_widget_stack_id;
}

void ModifiableHotkeyWidget::_changeToInputMode()
{
    if (inCaptureMode())
        return;
    _capture_ended_by_escape_at.reset();
    _escape_press_claimed = false;
    _stack_widget->setCurrentIndex(_capture_widget_stack_id);
    // A widget deleted while its capture is pending must not be reached.
    const QPointer<ModifiableHotkeyWidget> self(this);
    _hotkeys_manager->start_capture(HotkeyCaptureCallback(this, "hotkeyCaptureReceived", [self](const CapturedInput& capture) {
        if (self)
            emit self->hotkeyCaptureReceived(capture);
    }));
    _hotkey_capture_widget->setFocus(Qt::MouseFocusReason);
}

void ModifiableHotkeyWidget::_onCapturedHotkeyReceived(const CapturedInput& hotkey_capture)
{
    const HotkeySpecification& spec = hotkey_capture.spec;
    if (!(spec.kind == GameInputDeviceKind::Keyboard && spec.native_code == corvane::input::KEYBOARD_ESCAPE_NATIVE_CODE))
        setHotkeySpecification(spec);
    else if (inCaptureMode())
        _capture_ended_by_escape_at = std::chrono::steady_clock::now();
    _changeToViewMode();
    emit hotkeyChanged(_hotkey_id, _hotkey_specification);
}

bool ModifiableHotkeyWidget::claimEscapePress(bool auto_repeat)
{
    // Held past the repeat delay, the press that cancelled the capture must not close the window after all.
    if (auto_repeat && _escape_press_claimed)
        return true;
    constexpr std::chrono::milliseconds SAME_PRESS_WITHIN(500);
    const bool just_ended = _capture_ended_by_escape_at
                            && std::chrono::steady_clock::now() - *_capture_ended_by_escape_at <= SAME_PRESS_WITHIN;
    if (!inCaptureMode() && (!just_ended || _escape_press_claimed))
        return false;
    _escape_press_claimed = true;
    return true;
}

void ModifiableHotkeyWidget::_cancelCapture()
{
    if (!inCaptureMode())
        return;
    _hotkeys_manager->cancel_capture();
    _changeToViewMode();
}

void ModifiableHotkeyWidget::hideEvent(QHideEvent* event)
{
    _cancelCapture();
    QFrame::hideEvent(event);
}
