#include "Hushlens/GUI/HotkeyActionEditorWidget.h"

#include <QVBoxLayout>

#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/Logger.h"

namespace {

// Restores the widget's previous blocking state also when setting the binding throws.
class _SignalsBlockedFor
{
public:
    explicit _SignalsBlockedFor(QObject* object) : _object(object), _previous(object->blockSignals(true)) {}
    ~_SignalsBlockedFor() { _object->blockSignals(_previous); }
    _SignalsBlockedFor(const _SignalsBlockedFor&) = delete;
    _SignalsBlockedFor& operator=(const _SignalsBlockedFor&) = delete;

private:
    QObject* _object;
    bool _previous;
};

}   // namespace

HotkeyActionEditorWidget::HotkeyActionEditorWidget(int action_id, int default_native_code,
                                                   const QString& display_text_for_null_key_sequence,
                                                   const HotkeyLabelWidgetUIStrings& hotkey_label_widget_ui_strings,
                                                   const ModifiableHotkeyWidgetUIStrings& modifiable_hotkey_widget_ui_strings,
                                                   QWidget* parent, int max_hotkeys)
    : QFrame(parent), _action_id(action_id), _max_hotkeys(max_hotkeys),
      _default_spec{GameInputDeviceKind::Keyboard, default_native_code}
{
    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!GlobalHotkeysManager::instance_exists()) {
        Logger::logw("HotkeyActionEditorWidget: no hotkeys manager; the bindings of action", action_id,
                     "are kept but cannot be edited");
        _held_without_manager = HotkeyActionHotkeys(HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION,
                                                    HOTKEY_INVALID_SPECIFICATION);
        setLayout(layout);
        return;
    }
    for (int slot = 0; slot < _max_hotkeys; ++slot) {
        auto* widget = new ModifiableHotkeyWidget(_action_id * _max_hotkeys + slot,
                                                  static_cast<int>(_default_spec.native_code),
                                                  display_text_for_null_key_sequence, hotkey_label_widget_ui_strings,
                                                  modifiable_hotkey_widget_ui_strings, Qt::AlignHCenter, false, this);
        widget->setHotkeySpecification(HOTKEY_INVALID_SPECIFICATION);
        connect(widget, &ModifiableHotkeyWidget::hotkeyChanged, this, &HotkeyActionEditorWidget::_on_hotkey_widget_changed,
                Qt::DirectConnection);
        connect(widget, &ModifiableHotkeyWidget::addHotkeyClicked, this,
                &HotkeyActionEditorWidget::_add_hotkey_and_capture, Qt::DirectConnection);
        connect(widget, &ModifiableHotkeyWidget::toolTipNeedsUpdate, this, &HotkeyActionEditorWidget::toolTipNeedsUpdate,
                Qt::DirectConnection);
        layout->addWidget(widget);
        _hotkey_widgets.push_back(widget);
    }
    setLayout(layout);
}

void HotkeyActionEditorWidget::setHotkeys(const HotkeyActionHotkeys& hotkeys)
{
    if (_held_without_manager) {
        _held_without_manager = hotkeys;
        return;
    }
    std::vector<HotkeySpecification> assigned;
    for (const HotkeySpecification& spec : {hotkeys.hotkey_1(), hotkeys.hotkey_2(), hotkeys.hotkey_3()})
        if (spec != HOTKEY_INVALID_SPECIFICATION)
            assigned.push_back(spec);
    for (std::size_t slot = 0; slot < _hotkey_widgets.size(); ++slot) {
        ModifiableHotkeyWidget* widget = _hotkey_widgets[slot];
        const _SignalsBlockedFor blocked(widget);
        widget->setHotkeySpecification(slot < assigned.size() ? assigned[slot] : HOTKEY_INVALID_SPECIFICATION);
    }
    _updateVisibleHotkeys();
}

HotkeyActionHotkeys HotkeyActionEditorWidget::hotkeys() const
{
    if (_held_without_manager)
        return *_held_without_manager;
    const auto slot = [this](std::size_t index) {
        return index < _hotkey_widgets.size() ? _hotkey_widgets[index]->hotkeySpecification()
                                              : HOTKEY_INVALID_SPECIFICATION;
    };
    return HotkeyActionHotkeys(slot(0), slot(1), slot(2));
}

int HotkeyActionEditorWidget::visibleHotkeysCount() const
{
    int count = 0;
    for (const ModifiableHotkeyWidget* widget : _hotkey_widgets)
        count += widget->isVisible() ? 1 : 0;
    return count;
}

void HotkeyActionEditorWidget::_updateVisibleHotkeys()
{
    if (_hotkey_widgets.empty())
        return;
    const int prev_visible_count = visibleHotkeysCount();
    int visible_count = 0;
    for (ModifiableHotkeyWidget* widget : _hotkey_widgets) {
        const bool should_be_visible = widget->inCaptureMode()
            || widget->hotkeySpecification() != HOTKEY_INVALID_SPECIFICATION;
        widget->setVisible(should_be_visible);
        visible_count += should_be_visible ? 1 : 0;
    }
    if (visible_count == 0) {
        _hotkey_widgets.front()->setVisible(true);   // the placeholder row
        visible_count = 1;
    }
    if (visible_count != prev_visible_count)
        emit visibleHotkeysChanged(visible_count);
    const bool can_add_hotkey = visible_count < _max_hotkeys;
    for (ModifiableHotkeyWidget* widget : _hotkey_widgets)
        widget->setAddButtonVisibility(can_add_hotkey);
}

void HotkeyActionEditorWidget::_add_hotkey_and_capture()
{
    for (ModifiableHotkeyWidget* widget : _hotkey_widgets) {
        if (!widget->isVisible()) {
            widget->beginCapture();
            break;
        }
    }
    _updateVisibleHotkeys();
}

void HotkeyActionEditorWidget::_on_hotkey_widget_changed(int hotkey_detection_id,
                                                         const HotkeySpecification& hotkey_specification)
{
    _updateVisibleHotkeys();
    emit hotkeyChanged(_action_id, hotkey_detection_id, hotkey_specification);
}
