#include "Hushlens/GUI/HotkeysSettingsWidget.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include "Common/GUI/RowBoxWidget.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/os_system_name.h"
#include "Hushlens/Backend/LinuxInputSetup.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/HotkeyActionBoxWidget.h"
#include "Hushlens/GUI/HotkeyActionEditorWidget.h"
#include "Hushlens/GUI/InputAccessInfoBoxWidget.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "Hushlens/Info.h"
#include "Hushlens/Runtime/PackageTree.h"
#include "Hushlens/UIStrings.h"

namespace {

using corvane::input::GamepadRuntimeStatus;
using corvane::input::KeyboardBackendKind;

HotkeysSettingsWidget::AccessEnvironment& _access_environment()
{
    static HotkeysSettingsWidget::AccessEnvironment environment;
    return environment;
}

template <typename Value>
Value* _find(std::vector<std::pair<HotkeyActionId, Value>>& entries, int action_id)
{
    for (auto& [candidate, value] : entries)
        if (static_cast<int>(candidate) == action_id)
            return &value;
    return nullptr;
}

// The flags are read through the store; a settings window built without one (its own tests) reads false.
bool _stored_flag(const char* property_id)
{
    try {
        const UserSettingsManager::ConvertedValue value = UserSettingsManager::instance().getProperty(property_id);
        if (const auto* stored = std::get_if<orvel_json::Value>(&value)) {
            if (stored->is_boolean())
                return stored->get<bool>();
            if (stored->is_number())
                return stored->get<double>() != 0.0;
            if (stored->is_string() || stored->is_array() || stored->is_object())
                return !stored->empty() && !(stored->is_string() && stored->get<std::string>().empty());
        }
    } catch (const std::logic_error&) {
        Logger::logw("HotkeysSettingsWidget: no user settings store; reading", property_id, "as false");
    }
    return false;
}

void _store_flags(const UserSettingsManager::ConvertedValues& values)
{
    try {
        UserSettingsManager::instance().setProperties(values);
    } catch (const std::logic_error&) {
        Logger::logw("HotkeysSettingsWidget: no user settings store; the input-access flags are not stored");
    }
}

std::filesystem::path _user_folder()
{
    if (_access_environment().user_folder)
        return *_access_environment().user_folder;
    return UserFolderManager::userFolderPath();   // std::logic_error before the folder is named
}

std::filesystem::path _linux_input_package_dir()
{
    if (_access_environment().linux_input_package_dir)
        return *_access_environment().linux_input_package_dir;
    return PackageTree::get_linux_input_install_package_dir();
}

}   // namespace

HotkeysSettingsWidget::HotkeysSettingsWidget(LocalizedUIStrings* localized_ui_strings, QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::HOTKEYS_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::HOTKEYS_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::HOTKEYS_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
    , _localized_ui_strings(localized_ui_strings)
{
}

void HotkeysSettingsWidget::_setAccessEnvironmentForTesting(AccessEnvironment environment)
{
    _access_environment() = std::move(environment);
}

void HotkeysSettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    setAttribute(Qt::WA_StyledBackground, true);
    const LocalizedUIStrings& texts = *_localized_ui_strings;
    const SettingsConstantsTable& constants = SettingsConstants::live();
    const auto code = [](std::int64_t value) { return static_cast<int>(value); };

    _general_header = new SettingsTabSectionHeader(tr_global(UIStrings::GENERAL_HOTKEYS_GROUP_TITLE()), this, false,
                                                   Info::show_powered_by_corvane_branding_in_ui());
    _general_header->setObjectName("TopSettingsTabSectionHeader");
    const auto row = [&](HotkeyActionId action, const QString& name, std::int64_t default_code, const QString& title,
                         const QString& description) {
        _hotkey_action_rows.emplace_back(
            action, _buildHotKeyRowForAction(action, name, texts, code(default_code), title, description));
    };
    row(HotkeyActionId::QUICK_RECALIBRATION, tr_global(UIStrings::KEYMAP_QUICK_RECALIBRATION()),
        constants.HOTKEY_DEFAULT_QUICK_CALIBRATION_NATIVE_CODE(),
        tr_global(UIStrings::HOTKEY_QUICK_RECALIBRATION_TOOLTIP_TITLE()),
        tr_global(UIStrings::HOTKEY_QUICK_RECALIBRATION_TOOLTIP_DESCRIPTION()));
    row(HotkeyActionId::TOGGLE_PRIVACY_VIEW, tr_global(UIStrings::KEYMAP_TOGGLE_BLUR()),
        constants.HOTKEY_DEFAULT_TOGGLE_PRIVACY_VIEW_NATIVE_CODE(),
        tr_global(UIStrings::HOTKEY_PRIVACY_VIEW_TOOLTIP_TITLE()),
        tr_global(UIStrings::HOTKEY_PRIVACY_VIEW_TOOLTIP_DESCRIPTION()));
    row(HotkeyActionId::OPEN_TRAY, tr_global(UIStrings::KEYMAP_OPEN_TRAY()),
        constants.HOTKEY_DEFAULT_TOGGLE_OPEN_TRAY_NATIVE_CODE(), tr_global(UIStrings::HOTKEY_OPEN_TRAY_TOOLTIP_TITLE()),
        tr_global(UIStrings::HOTKEY_OPEN_TRAY_TOOLTIP_DESCRIPTION()));
    row(HotkeyActionId::TOGGLE_EYE_TRACKING_OVERLAY, tr_global(UIStrings::HOTKEY_TOGGLE_EYE_TRACKING_OVERLAY()),
        constants.HOTKEY_DEFAULT_TOGGLE_EYE_TRACKING_OVERLAY_NATIVE_CODE(),
        tr_global(UIStrings::HOTKEY_TOGGLE_EYE_TRACKING_OVERLAY_TOOLTIP_TITLE()),
        tr_global(UIStrings::HOTKEY_TOGGLE_EYE_TRACKING_OVERLAY_TOOLTIP_DESCRIPTION()));
    _productivity_and_privacy_header =
        new SettingsTabSectionHeader(tr_global(UIStrings::PRODUCTIVITY_AND_PRIVACY_GROUP_TITLE()), this, false, false);
    row(HotkeyActionId::MOUSE_WARPING, tr_global(UIStrings::KEYMAP_MOUSE_WARPING()),
        constants.HOTKEY_DEFAULT_MOUSE_WARPING_NATIVE_CODE(), tr_global(UIStrings::HOTKEY_MOUSE_WARPING_TOOLTIP_TITLE()),
        tr_global(UIStrings::HOTKEY_MOUSE_WARPING_TOOLTIP_DESCRIPTION()));
    _in_game_camera_header =
        new SettingsTabSectionHeader(tr_global(UIStrings::IN_GAME_CAMERA_GROUP_TITLE()), this, false, false);
    row(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ACTIVE, tr_global(UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_ACTIVE()),
        constants.HOTKEY_DEFAULT_TOGGLE_IN_GAME_CAMERA_ACTIVE_NATIVE_CODE(),
        tr_global(UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_ACTIVE_TOOLTIP_TITLE()),
        tr_global(UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_ACTIVE_TOOLTIP_DESCRIPTION()));
    row(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ZEROED, tr_global(UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_ZEROED()),
        constants.HOTKEY_DEFAULT_TOGGLE_IN_GAME_CAMERA_ZEROED_NATIVE_CODE(),
        tr_global(UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_ZEROED_TOOLTIP_TITLE()),
        tr_global(UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_ZEROED_TOOLTIP_DESCRIPTION()));
    // Translated first, filled after: translators keep the placeholders.
    const QString eye_section = tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION());
    const QString head_section = tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION());
    const auto filled = [](QString text, const QString& placeholder, const QString& value) {
        return text.replace("{" + placeholder + "}", value);
    };
    row(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED,
        tr_global(UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED()),
        constants.HOTKEY_DEFAULT_TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED_NATIVE_CODE(),
        filled(tr_global(UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED_TOOLTIP_TITLE()),
               "IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION", eye_section),
        filled(tr_global(UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED_TOOLTIP_DESCRIPTION()),
               "IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION", eye_section));
    row(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED,
        tr_global(UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED()),
        constants.HOTKEY_DEFAULT_TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED_NATIVE_CODE(),
        filled(tr_global(UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED_TOOLTIP_TITLE()),
               "IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION", head_section),
        filled(tr_global(UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED_TOOLTIP_DESCRIPTION()),
               "IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION", head_section));
    row(HotkeyActionId::TOGGLE_TRACKER, tr_global(UIStrings::KEYMAP_TOGGLE_TRACKER()),
        constants.HOTKEY_DEFAULT_TOGGLE_TRACKER_NATIVE_CODE(), tr_global(UIStrings::HOTKEY_TOGGLE_TRACKER_TOOLTIP_TITLE()),
        tr_global(UIStrings::HOTKEY_TOGGLE_TRACKER_TOOLTIP_DESCRIPTION()));

    const _ResolvedHotkeyAccessState state = _resolveHotkeyAccessState();
    _input_access_info_box = _buildInputAccessInfoBox(state, texts);
    const bool is_warning = state.input_access_severity == QStringLiteral("warning");

    auto* layout = new QVBoxLayout();
    layout->addWidget(_tab_title_widget);
    if (_input_access_info_box != nullptr && is_warning)
        layout->addWidget(_input_access_info_box);
    const auto add_row = [&](HotkeyActionId action) {
        layout->addWidget(*_find(_hotkey_action_rows, static_cast<int>(action)));
        layout->addWidget(*_find(_hotkey_action_conflict_labels, static_cast<int>(action)));
    };
    layout->addWidget(_general_header);
    add_row(HotkeyActionId::TOGGLE_TRACKER);
    add_row(HotkeyActionId::QUICK_RECALIBRATION);
    add_row(HotkeyActionId::OPEN_TRAY);
    add_row(HotkeyActionId::TOGGLE_EYE_TRACKING_OVERLAY);
    layout->addWidget(_in_game_camera_header);
    add_row(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ACTIVE);
    add_row(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ZEROED);
    add_row(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED);
    add_row(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED);
    layout->addWidget(_productivity_and_privacy_header);
    add_row(HotkeyActionId::MOUSE_WARPING);
    add_row(HotkeyActionId::TOGGLE_PRIVACY_VIEW);
    if (_input_access_info_box != nullptr && !is_warning)
        layout->addWidget(_input_access_info_box);
    _bottom_spacing = new QWidget(this);
    _bottom_spacing->setObjectName("SettingsTabBottomSpacing");
    layout->addWidget(_bottom_spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
}

HotkeyActionBoxWidget* HotkeysSettingsWidget::_buildHotKeyRowForAction(HotkeyActionId action_id,
                                                                       const QString& action_name,
                                                                       const LocalizedUIStrings& localized_ui_strings,
                                                                       int default_hotkey_native_code,
                                                                       const QString& tooltip_title,
                                                                       const QString& tooltip_description)
{
    auto* editor = new HotkeyActionEditorWidget(static_cast<int>(action_id), default_hotkey_native_code,
                                                tr_global(UIStrings::HOTKEY_NONE()),
                                                localized_ui_strings.hotkey_label_widget_ui_strings,
                                                localized_ui_strings.modifiable_hotkey_widget_ui_strings, this,
                                                MAX_BINDINGS_PER_ACTION);
    auto* box = new HotkeyActionBoxWidget(action_name, editor, tooltip_title, tooltip_description, this);
    box->setProperty("visibleHotkeysCount", editor->visibleHotkeysCount());
    connect(box, &HotkeyActionBoxWidget::toolTipNeedsUpdate, this, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    connect(editor, &HotkeyActionEditorWidget::toolTipNeedsUpdate, this, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    connect(editor, &HotkeyActionEditorWidget::hotkeyChanged, this, &HotkeysSettingsWidget::_onAnyHotkeyChanged,
            Qt::DirectConnection);
    connect(editor, &HotkeyActionEditorWidget::visibleHotkeysChanged, box,
            &HotkeyActionBoxWidget::setVisibleBindingCount, Qt::DirectConnection);
    auto* conflict_label = new QLabel(QString(), this);
    conflict_label->setObjectName("ConflictLabel");
    conflict_label->hide();
    _hotkey_action_conflict_labels.emplace_back(action_id, conflict_label);
    _hotkey_action_editor_widgets.emplace_back(action_id, editor);
    _action_names.emplace_back(action_id, action_name);
    return box;
}

void HotkeysSettingsWidget::updateWithUserSettings(const HotkeysSettingsConfig& hotkey_settings_config)
{
    const bool block_signals_previous_status = blockSignals(true);
    try {
        for (const auto& [action, editor] : _hotkey_action_editor_widgets)
            editor->setHotkeys(hotkey_settings_config.hotkeys(action));
    } catch (...) {
        blockSignals(block_signals_previous_status);
        throw;
    }
    blockSignals(block_signals_previous_status);
    _hideAllConflicts();
}

HotkeysSettingsConfig HotkeysSettingsWidget::getUserSettingsConfig() const
{
    const auto of = [this](HotkeyActionId action) {
        for (const auto& [candidate, editor] : _hotkey_action_editor_widgets)
            if (candidate == action)
                return editor->hotkeys();
        return HotkeyActionHotkeys(HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION,
                                   HOTKEY_INVALID_SPECIFICATION);
    };
    return HotkeysSettingsConfig(of(HotkeyActionId::QUICK_RECALIBRATION), of(HotkeyActionId::TOGGLE_PRIVACY_VIEW),
                                 of(HotkeyActionId::OPEN_TRAY), of(HotkeyActionId::MOUSE_WARPING),
                                 of(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ACTIVE),
                                 of(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ZEROED),
                                 of(HotkeyActionId::TOGGLE_EYE_TRACKING_OVERLAY),
                                 of(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED),
                                 of(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED),
                                 of(HotkeyActionId::TOGGLE_TRACKER));
}

void HotkeysSettingsWidget::_onAnyHotkeyChanged(int changed_action_id, int changed_hotkey_id,
                                                const HotkeySpecification& changed_hotkey_specification)
{
    // A copy: the nested passes below receive references into the widgets that change under them.
    const HotkeySpecification changed = changed_hotkey_specification;
    std::optional<int> conflicting_action_id;
    for (const auto& [action_id, action_editor] : _hotkey_action_editor_widgets) {
        bool action_conflict_found = false;
        for (ModifiableHotkeyWidget* hotkey_widget : action_editor->allHotkeyWidgets()) {
            if (static_cast<int>(action_id) == changed_action_id && hotkey_widget->hotkeyId() == changed_hotkey_id)
                continue;
            if (changed == hotkey_widget->hotkeySpecification()) {
                hotkey_widget->setHotkeySpecification(HOTKEY_INVALID_SPECIFICATION);
                action_conflict_found = true;
            }
        }
        if (action_conflict_found)
            conflicting_action_id = static_cast<int>(action_id);
    }
    if (changed != HOTKEY_INVALID_SPECIFICATION && conflicting_action_id && *conflicting_action_id != changed_action_id) {
        _hideAllConflicts();
        QLabel* label = *_find(_hotkey_action_conflict_labels, changed_action_id);
        QString text = tr_global(UIStrings::HOTKEYS_CONFLICT_WITH_LOCAL_HOTKEY());
        text.replace("{}", *_find(_action_names, *conflicting_action_id));
        label->setText(text);
        label->show();
        adjustSize();
        QTimer::singleShot(CONFLICT_MESSAGE_MS, this, &HotkeysSettingsWidget::_hideAllConflicts);
    }
    emit settingsModified();
}

void HotkeysSettingsWidget::_hideAllConflicts()
{
    for (const auto& [action, label] : _hotkey_action_conflict_labels)
        label->hide();
    adjustSize();
}

bool HotkeysSettingsWidget::_isLinux() const
{
    return _access_environment().system_name.value_or(os_system_name()) == "Linux";
}

bool HotkeysSettingsWidget::_isMacOS() const
{
    return _access_environment().system_name.value_or(os_system_name()) == "Darwin";
}

_ResolvedHotkeyAccessState HotkeysSettingsWidget::_resolveHotkeyAccessState()
{
    KeyboardBackendKind backend = KeyboardBackendKind::LinuxXRecord;
    GamepadRuntimeStatus gamepad_status = GamepadRuntimeStatus::Available;
    bool non_keyboard_binding = false;
    if (GlobalHotkeysManager::instance_exists()) {
        GlobalHotkeysManager& manager = GlobalHotkeysManager::instance();
        backend = manager.active_keyboard_backend();
        gamepad_status = manager.gamepad_runtime_status();
        non_keyboard_binding = manager._has_non_keyboard_hotkey_registered();
    } else {
        // Only a settings window built on its own (its tests, the gallery) has no manager: nothing to advise.
        Logger::logw("HotkeysSettingsWidget: no hotkeys manager; no input-access guidance");
        return _ResolvedHotkeyAccessState{backend, gamepad_status, std::nullopt, false, false, false, false};
    }
    const bool keyboard_requires_setup = backend == KeyboardBackendKind::InApp;
    const bool gamepad_requires_setup = _isLinux() && gamepad_status != GamepadRuntimeStatus::Available
        && non_keyboard_binding;
    const bool keyboard_game_vulnerable = backend == KeyboardBackendKind::LinuxPortal;

    const bool previous_run_unavailable = _stored_flag(UserSettingsManager::KeyboardGlobalHotkeysUnavailableLastRun);
    const bool recovery_dismissed = _stored_flag(UserSettingsManager::KeyboardGlobalHotkeysRecoveryInfoDismissed);
    const bool keyboard_global_now = backend != KeyboardBackendKind::InApp;
    const bool show_recovery_confirmation = previous_run_unavailable && keyboard_global_now && !recovery_dismissed;

    UserSettingsManager::ConvertedValues updates;
    if (!keyboard_global_now) {
        updates.emplace_back(UserSettingsManager::KeyboardGlobalHotkeysUnavailableLastRun, orvel_json::Value(true));
        updates.emplace_back(UserSettingsManager::KeyboardGlobalHotkeysRecoveryInfoDismissed, orvel_json::Value(false));
    } else if (!previous_run_unavailable) {
        updates.emplace_back(UserSettingsManager::KeyboardGlobalHotkeysUnavailableLastRun, orvel_json::Value(false));
    }
    if (!updates.empty())
        _store_flags(updates);

    std::optional<QString> severity;
    if (keyboard_requires_setup)
        severity = QStringLiteral("warning");
    else if (keyboard_game_vulnerable)
        severity = QStringLiteral("recommendation");
    return _ResolvedHotkeyAccessState{backend,
                                      gamepad_status,
                                      severity,
                                      show_recovery_confirmation && !severity.has_value(),
                                      keyboard_requires_setup,
                                      gamepad_requires_setup,
                                      keyboard_game_vulnerable};
}

InputAccessInfoBoxWidget* HotkeysSettingsWidget::_buildInputAccessInfoBox(const _ResolvedHotkeyAccessState& state,
                                                                          const LocalizedUIStrings& localized_ui_strings)
{
    if (state.input_access_severity) {
        InputAccessInfoBoxWidget::Options options;
        options.learn_more_text = tr_global(UIStrings::HOTKEY_INPUT_ACCESS_LEARN_MORE());
        options.learn_more_callback = [this] { _openHotkeysSetupGuide(); };
        options.severity = *state.input_access_severity;
        if (_isLinux()) {
            // No input-monitoring settings page to open here: the command grants the access instead.
            try {
                if (const auto command = _linuxSetupCommand(_linux_input_package_dir(), _user_folder()))
                    options.commands = QStringList{*command};
            } catch (const std::exception& error) {
                Logger::logw("HotkeysSettingsWidget: no set-up command:", error.what());
            }
        } else {
            options.action_text = tr_global(UIStrings::HOTKEY_INPUT_ACCESS_OPEN_SYSTEM_SETTINGS());
            options.action_callback = [this] { _openMacOSInputMonitoringSettings(); };
        }
        auto* box = new InputAccessInfoBoxWidget(_inputAccessMessage(state, localized_ui_strings), options, this);
        box->setObjectName("HotkeysInputAccessInfoBox");
        return box;
    }
    if (!state.show_recovery_confirmation)
        return nullptr;
    InputAccessInfoBoxWidget::Options options;
    options.severity = QStringLiteral("info");
    options.add_close_button = true;
    options.auto_dismiss_ms = RECOVERY_INFO_AUTO_DISMISS_MS;
    auto* box = new InputAccessInfoBoxWidget(tr_global(UIStrings::HOTKEY_INPUT_ACCESS_RECOVERY()), options, this);
    box->setObjectName("HotkeysInputAccessRecoveryInfoBox");
    connect(box, &InputAccessInfoBoxWidget::closed, this, &HotkeysSettingsWidget::_onRecoveryInfoBoxClosed);
    return box;
}

QString HotkeysSettingsWidget::_inputAccessMessage(const _ResolvedHotkeyAccessState& state,
                                                   const LocalizedUIStrings& localized_ui_strings) const
{
    const GlobalHotkeysManagerUIStrings& texts = localized_ui_strings.global_hotkeys_manager_ui_strings;
    if (!_isLinux())
        return texts.macos_backend_info_no_accessibility;
    const char* gamescope = std::getenv("GAMESCOPE_WAYLAND_DISPLAY");
    if (gamescope != nullptr && *gamescope != '\0')
        return texts.linux_backend_info_gamescope;
    if (state.keyboard_backend == KeyboardBackendKind::InApp)
        return state.gamepad_requires_setup ? texts.linux_backend_info_wayland_inapp_and_gamepad
                                            : texts.linux_backend_info_wayland_inapp;
    if (state.keyboard_backend == KeyboardBackendKind::LinuxPortal)
        return state.gamepad_requires_setup ? texts.linux_backend_info_wayland_portal_and_gamepad
                                            : texts.linux_backend_info_wayland_portal;
    return texts.linux_backend_info_xrecord;
}

void HotkeysSettingsWidget::_onRecoveryInfoBoxClosed()
{
    _store_flags({{UserSettingsManager::KeyboardGlobalHotkeysRecoveryInfoDismissed, orvel_json::Value(true)},
                  {UserSettingsManager::KeyboardGlobalHotkeysUnavailableLastRun, orvel_json::Value(false)}});
}

void HotkeysSettingsWidget::_openHotkeysSetupGuide()
{
    emit hotkeySetupGuideRequested();
}

void HotkeysSettingsWidget::_openMacOSInputMonitoringSettings()
{
    emit macOSInputMonitoringSettingsRequested();
}

QString HotkeysSettingsWidget::_shellQuoted(const QString& text)
{
    QString quoted = text;
    quoted.replace("'", "'\\''");
    return "'" + quoted + "'";
}

bool HotkeysSettingsWidget::_isTrustedByRoot(const std::filesystem::path& path, std::filesystem::path* untrusted,
                                             unsigned owner_uid)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        if (untrusted != nullptr)
            *untrusted = path;
        return false;
    }
    // An image mounted read-only (an AppImage) cannot be changed by anyone.
    struct statvfs file_system {};
    if (::statvfs(absolute.c_str(), &file_system) == 0 && (file_system.f_flag & ST_RDONLY) != 0)
        return true;
    std::filesystem::path current = absolute;
    while (true) {
        struct stat status {};
        // lstat: a link is judged by its own owner, so a user's link into a root folder does not pass.
        const bool ok = ::lstat(current.c_str(), &status) == 0 && status.st_uid == owner_uid
            && ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX) != 0));
        if (!ok) {
            if (untrusted != nullptr)
                *untrusted = current;
            return false;
        }
        if (current == current.root_path())
            return true;
        current = current.parent_path();
    }
}

std::optional<QString> HotkeysSettingsWidget::_linuxSetupCommand(const std::filesystem::path& package_dir,
                                                                 const std::filesystem::path& user_folder)
{
    const std::filesystem::path script = package_dir / "setup.sh";
    std::error_code error;
    if (!std::filesystem::is_regular_file(script, error)) {
        Logger::logw("HotkeysSettingsWidget: no set-up command: the set-up script is missing:", script.string());
        return std::nullopt;
    }
    std::filesystem::path untrusted;
    if (!_isTrustedByRoot(script, &untrusted)) {
        Logger::logw("HotkeysSettingsWidget: no set-up command: others than root may change", untrusted.string());
        return std::nullopt;
    }
    const std::filesystem::path context = user_folder / LinuxInputSetup::INSTALL_FOLDER_NAME
        / LinuxInputSetup::SETUP_CONTEXT_FILENAME;
    return "sudo bash " + _shellQuoted(QString::fromStdString(script.string())) + " --context "
        + _shellQuoted(QString::fromStdString(context.string()));
}
