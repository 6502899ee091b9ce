// Page of the hotkey widgets: label widgets for each kind of binding and two editors over a real hotkeys manager,
// whose bindings are registered so that pressing them prints the action's notifications.
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <corvane/input/hotkeys.h>

#include "Common/GUI/HotkeyLabelWidget.h"
#include "Common/GUI/ModifiableHotkeyWidget.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/UIStrings.h"

namespace {

using corvane::input::GameInputDeviceKind;
using corvane::input::HotkeySpecification;
using corvane::input::KzGameInputLabel;

// "chips NAME: [CATEGORY] T1|T2|..." from the label's chip row.
QString _chipsLine(const QString& name, const HotkeyLabelWidget* label)
{
    QString category;
    QStringList keys;
    for (int index = 0; index < label->_widgetsLayout()->count(); ++index) {
        const auto* chip = qobject_cast<const QLabel*>(label->_widgetsLayout()->itemAt(index)->widget());
        if (chip == nullptr)
            continue;
        if (chip->objectName() == "HotkeyCategoryLabel")
            category = "[" + chip->text() + "] ";
        else
            keys << chip->text();
    }
    return "chips " + name + ": " + category + keys.join('|');
}

void _printLabel(const QString& name, const HotkeyLabelWidget* label)
{
    galleryPrint(_chipsLine(name, label));
    for (const QFrame* frame : label->findChildren<QFrame*>("DeviceLockedInfoFrameWidget", Qt::FindDirectChildrenOnly))
        if (label->_widgetsLayout()->indexOf(frame) >= 0)
            galleryPrint("tooltip " + name + ": " + frame->toolTip());
}

// Owns the texts and the manager, and removes its widgets before them: the editors call the manager as they go.
class HotkeysGalleryWindow : public QDialog
{
public:
    HotkeysGalleryWindow()
    {
        setWindowFlags(Qt::Window);
        galleryEnsureProductInfo();
        _texts = std::make_unique<LocalizedUIStrings>();
        _manager = std::make_unique<GlobalHotkeysManager>(_texts->global_hotkeys_manager_ui_strings);
        _content = new QWidget(this);
        auto* outer = new QVBoxLayout(this);
        outer->addWidget(_content);
        auto* layout = new QVBoxLayout(_content);

        const HotkeyLabelWidgetUIStrings& label_texts = _texts->hotkey_label_widget_ui_strings;
        const QString none_text = tr_global(UIStrings::HOTKEY_NONE());
        const auto add_label = [&](const QString& name, const HotkeySpecification& spec) {
            auto* label = new HotkeyLabelWidget(spec, none_text, label_texts, Qt::AlignLeft, _content);
            label->setObjectName(name);
            // As the settings pages fix it: the row keeps its height while the keyboard layout comes.
            label->setFixedHeight(24);
            layout->addWidget(label);
            _labels.push_back(label);
        };
        add_label("UnassignedHotkeyLabel", HotkeySpecification{});
        // Ctrl+Shift+K: evdev code 37.
        add_label("KeyboardHotkeyLabel",
                  HotkeySpecification{GameInputDeviceKind::Keyboard,
                                      (37 << 16) | corvane::input::KEYBOARD_NATIVE_MODIFIER_CONTROL
                                          | corvane::input::KEYBOARD_NATIVE_MODIFIER_SHIFT});
        add_label("MouseHotkeyLabel",
                  HotkeySpecification{GameInputDeviceKind::Mouse, 0, KzGameInputLabel::GameInputLabelNone, 2});
        add_label("NamedGamepadHotkeyLabel", HotkeySpecification{GameInputDeviceKind::Gamepad, 0,
                                                                 KzGameInputLabel::GameInputLabelXboxA, 1, 0x045E, 0x02EA});
        add_label("DeviceLockedGamepadHotkeyLabel", HotkeySpecification{GameInputDeviceKind::Gamepad, 0,
                                                                        KzGameInputLabel::GameInputLabelNone, 8, 0x045E,
                                                                        0x02EA});

        const auto add_editor = [&](const QString& name, int hotkey_id, int default_native_code) {
            auto* editor = new ModifiableHotkeyWidget(hotkey_id, default_native_code, none_text, label_texts,
                                                      _texts->modifiable_hotkey_widget_ui_strings, Qt::AlignHCenter,
                                                      false, _content);
            editor->setObjectName(name);
            editor->_stack_widget->setFixedWidth(192);
            editor->setFixedHeight(40);
            layout->addWidget(editor);
            _register(editor);
            QObject::connect(editor, &ModifiableHotkeyWidget::hotkeyChanged, editor, [this, name, editor] {
                _register(editor);
                _printLabel(name, editor->_hotkey_view_widget);
            });
            return editor;
        };
        const int alt_x = keyboard_hotkey_native_code_from_qt_keys_if_valid({Qt::Key_Alt, Qt::Key_X});
        _editors.push_back(add_editor("TrackerToggleHotkeyEditor", 0, alt_x));
        _editors.push_back(add_editor("MouseWarpingHotkeyEditor", 3, 0));
        layout->addStretch();

        for (const HotkeyLabelWidget* label : _labels)
            _printLabel(label->objectName(), label);
        for (const ModifiableHotkeyWidget* editor : _editors)
            _printLabel(editor->objectName(), editor->_hotkey_view_widget);
        // Once shown: where a click on each editor's binding lands, for scripted clicks.
        QTimer::singleShot(0, this, [this] {
            // The layouts settle in a later turn otherwise: the places must be the final ones.
            this->layout()->activate();
            _content->layout()->activate();
            for (const ModifiableHotkeyWidget* editor : _editors) {
                const QPoint centre = editor->_hotkey_view_widget->mapToGlobal(editor->_hotkey_view_widget->rect().center());
                galleryPrint(QString("label %1 centre %2,%3").arg(editor->objectName()).arg(centre.x()).arg(centre.y()));
            }
        });
    }

    ~HotkeysGalleryWindow() override
    {
        delete _content;
        _manager.reset();
    }

protected:
    // Escape belongs to the captures here: the dialog must not close on it.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            event->accept();
        else
            QDialog::keyPressEvent(event);
    }

private:
    void _register(const ModifiableHotkeyWidget* editor)
    {
        const int action = editor->hotkeyId() / MAX_BINDINGS_PER_ACTION;
        _manager->register_hotkeys_for_hotkey_action(
            action, {editor->hotkeySpecification()},
            [action] { QMetaObject::invokeMethod(QCoreApplication::instance(), [action] { galleryPrint(QString("action %1 pressed").arg(action)); }); },
            [action] { galleryPrint(QString("action %1 released").arg(action)); });
    }

    std::unique_ptr<LocalizedUIStrings> _texts;
    std::unique_ptr<GlobalHotkeysManager> _manager;
    QWidget* _content = nullptr;
    std::vector<HotkeyLabelWidget*> _labels;
    std::vector<ModifiableHotkeyWidget*> _editors;
};

std::unique_ptr<QWidget> _hotkeysPage(const GalleryContext&)
{
    auto window = std::make_unique<HotkeysGalleryWindow>();
    window->resize(420, 340);
    return window;
}

GalleryPageRegistration _registration("hotkeys", _hotkeysPage);

}   // namespace
