#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include <corvane/input/hotkeys.h>

#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"

class HotkeyActionBoxWidget;
class HotkeyActionEditorWidget;
class InputAccessInfoBoxWidget;
class LocalizedUIStrings;
class QLabel;
class SettingsTabSectionHeader;

// How keyboard and controller input reach the application while the hotkeys page is built.
struct _ResolvedHotkeyAccessState {
    const corvane::input::KeyboardBackendKind keyboard_backend;
    const corvane::input::GamepadRuntimeStatus gamepad_status;
    const std::optional<QString> input_access_severity;   // "warning", "recommendation" or none
    const bool show_recovery_confirmation;
    const bool keyboard_requires_setup;    // keyboard hotkeys only inside the application's windows
    const bool gamepad_requires_setup;     // a controller binding exists that cannot be read; never on macOS
    const bool keyboard_game_vulnerable;   // system-wide, through a backend some games can block
};

// The hotkeys page of the settings window: one editor row per hotkey action under three headers, a conflict
// label under each row, and at most one input-access box at the top (warning) or the bottom. A binding given to
// one action is taken from every other holder. Editors, binding widgets and the page are connected directly:
// the conflict pass re-enters its own handler while it unassigns. GUI thread only.
class HotkeysSettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    static constexpr int CONFLICT_MESSAGE_MS = 10000;
    static constexpr int RECOVERY_INFO_AUTO_DISMISS_MS = 8000;

    HotkeysSettingsWidget(LocalizedUIStrings* localized_ui_strings, QWidget* parent = nullptr);

    void initialize() override;

    // Loads with the page's signals blocked: no conflict pass, no settingsModified, conflict labels hidden.
    void updateWithUserSettings(const HotkeysSettingsConfig& hotkey_settings_config);
    // Each action's bindings as its editor holds them.
    HotkeysSettingsConfig getUserSettingsConfig() const;

    // Where the input-access guidance looks; each unset entry is the running system's. For tests and the probe.
    struct AccessEnvironment {
        std::optional<std::string> system_name;                          // "Linux", "Darwin", ...
        std::optional<std::filesystem::path> linux_input_package_dir;    // the package's own install folder
        std::optional<std::filesystem::path> user_folder;
    };
    static void _setAccessEnvironmentForTesting(AccessEnvironment environment);

    // The Linux set-up command for the package folder's script and the user's context file, each path one
    // single-quoted shell word; none (after one warning naming the path) unless the script and every folder
    // above it are trusted (see _isTrustedByRoot).
    static std::optional<QString> _linuxSetupCommand(const std::filesystem::path& package_dir,
                                                     const std::filesystem::path& user_folder);
    // The text as one POSIX shell word: single quotes, a quote written as '\''.
    static QString _shellQuoted(const QString& text);
    // True when `path` and every folder above it are owned by `owner` and not writable by group or others (a
    // sticky folder of that owner may be), or when they lie on a read-only file system. `untrusted` names the
    // first path that fails.
    static bool _isTrustedByRoot(const std::filesystem::path& path, std::filesystem::path* untrusted,
                                 unsigned owner_uid = 0);

    _ResolvedHotkeyAccessState _resolveHotkeyAccessState();
    InputAccessInfoBoxWidget* _buildInputAccessInfoBox(const _ResolvedHotkeyAccessState& state,
                                                       const LocalizedUIStrings& localized_ui_strings);
    QString _inputAccessMessage(const _ResolvedHotkeyAccessState& state,
                                const LocalizedUIStrings& localized_ui_strings) const;
    void _onRecoveryInfoBoxClosed();
    void _openHotkeysSetupGuide();
    void _openMacOSInputMonitoringSettings();

    HotkeyActionBoxWidget* _buildHotKeyRowForAction(HotkeyActionId action_id, const QString& action_name,
                                                    const LocalizedUIStrings& localized_ui_strings,
                                                    int default_hotkey_native_code,
                                                    const QString& tooltip_title = QString(),
                                                    const QString& tooltip_description = QString());
    void _onAnyHotkeyChanged(int changed_action_id, int changed_hotkey_id,
                             const HotkeySpecification& changed_hotkey_specification);
    void _hideAllConflicts();

    // In the order the rows are built (not the numeric order, not the display order).
    std::vector<std::pair<HotkeyActionId, HotkeyActionEditorWidget*>> _hotkey_action_editor_widgets;
    std::vector<std::pair<HotkeyActionId, QLabel*>> _hotkey_action_conflict_labels;
    std::vector<std::pair<HotkeyActionId, QString>> _action_names;

    // Kept for the layout and the tests.
    std::vector<std::pair<HotkeyActionId, HotkeyActionBoxWidget*>> _hotkey_action_rows;
    SettingsTabSectionHeader* _general_header = nullptr;
    SettingsTabSectionHeader* _productivity_and_privacy_header = nullptr;
    SettingsTabSectionHeader* _in_game_camera_header = nullptr;
    InputAccessInfoBoxWidget* _input_access_info_box = nullptr;
    QWidget* _bottom_spacing = nullptr;

signals:
    void hotkeySetupGuideRequested();
    void macOSInputMonitoringSettingsRequested();

private:
    bool _isLinux() const;
    bool _isMacOS() const;

    LocalizedUIStrings* _localized_ui_strings = nullptr;
};
