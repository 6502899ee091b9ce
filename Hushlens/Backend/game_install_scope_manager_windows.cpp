// The host's own scope: its NPClient registration, how it is recognised and rewritten, and the module folders.
#include "Hushlens/Backend/game_install_scope_manager.h"

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/game_connection_runtime_assets.h"

namespace fs = std::filesystem;

namespace {

QString _forward_slash_text(const fs::path& path)
{
    QString text = QString::fromStdString(path.string());
    text.replace('\\', '/');
    return text;
}

// A registered text taken as a path: a trailing separator does not count as a last component.
fs::path _registered_parent_folder(const QString& registered)
{
    QString text = registered.trimmed();
    text.replace('\\', '/');
    while (text.size() > 1 && text.endsWith('/'))
        text.chop(1);
    return fs::path(text.toStdString()).parent_path();
}

}   // namespace

GameInstallScopeConfig GameInstallScopeManager::_windows_system_install_scope(std::optional<NPClientInterfaceMode> intended_mode)
{
    const NPClientInterfaceMode mode = intended_mode.value_or(_windows_intended_npclient_interface_mode());
    const bool matches = _windows_npclient_registration_matches_intent(mode);
    return GameInstallScopeConfig(WINDOWS_SYSTEM_INSTALL_SCOPE_ID, GameInstallScopeSource::WINDOWS,
                                  GameInstallScopeTargetType::SHARED, _translate_ui_string("Your system"),
                                  _translate_ui_string("Changes affect games using the Windows system TrackIR connection."),
                                  {}, {}, {}, {}, mode, GameInstallScopeManagedState::MANAGED,
                                  matches ? GameInstallScopeReadinessStatus::READY
                                          : GameInstallScopeReadinessStatus::NEEDS_SETUP);
}

NPClientInterfaceMode GameInstallScopeManager::_windows_intended_npclient_interface_mode()
{
    if (_windows_npclient_mode_provider) {
        try {
            return _windows_npclient_mode_provider();
        } catch (const std::exception& failure) {
            Logger::logd("GameInstallScopeManager: failed to read Windows NPClient intent: "
                         + QString::fromUtf8(failure.what()));
        }
    }
    if (const auto registered = _actual_windows_npclient_interface_mode_from_registry())
        return *registered;
    return _default_npclient_mode_for_new_install_scopes;
}

bool GameInstallScopeManager::_windows_npclient_registration_matches_intent(NPClientInterfaceMode intended_mode)
{
    const std::optional<NPClientInterfaceMode> registered = _actual_windows_npclient_interface_mode_from_registry();
    if (intended_mode == NPClientInterfaceMode::NOT_INSTALLED)
        return !registered && !_get_windows_npclient_registry_value().has_value();
    return registered == intended_mode;
}

std::optional<NPClientInterfaceMode> GameInstallScopeManager::_actual_windows_npclient_interface_mode_from_registry()
{
    const std::optional<QString> value = _get_windows_npclient_registry_value();
    if (!value)
        return std::nullopt;
    const QString normalized = _normalize_npclient_registry_path(*value);
    if (_runtime_assets_manager != nullptr
        && normalized == _normalize_npclient_registry_path(
               _forward_slash_text(_runtime_assets_manager->optimized_npclient_modules_path())))
        return NPClientInterfaceMode::OPTIMIZED;
    std::vector<fs::path> candidates;
    if (_runtime_assets_manager != nullptr)
        candidates.push_back(_runtime_assets_manager->compatibility_npclient_modules_path());
    candidates.push_back(GameConnectionRuntimeAssetsManager::windows_opentrack_modules_path(_opentrack_program_files_install_path));
    const fs::path registered_parent = _registered_parent_folder(*value);
    if (!registered_parent.empty() && _are_required_windows_compatibility_files_present(registered_parent))
        candidates.push_back(GameConnectionRuntimeAssetsManager::windows_opentrack_modules_path(registered_parent));
    for (const fs::path& candidate : candidates) {
        if (normalized == _normalize_npclient_registry_path(_forward_slash_text(candidate)))
            return NPClientInterfaceMode::COMPATIBILITY;
    }
    return std::nullopt;
}

fs::path GameInstallScopeManager::_windows_compatibility_provider_path_for_registration()
{
    if (const std::optional<QString> value = _get_windows_npclient_registry_value()) {
        const fs::path registered_parent = _registered_parent_folder(*value);
        if (!registered_parent.empty() && _are_required_windows_compatibility_files_present(registered_parent))
            return registered_parent;
    }
    if (_are_required_windows_compatibility_files_present(_opentrack_program_files_install_path))
        return _opentrack_program_files_install_path;
    return _runtime_assets_manager != nullptr ? _runtime_assets_manager->compatibility_opentrack_path() : fs::path();
}

GameInstallScopeOperationOutcome GameInstallScopeManager::_configure_windows_system_npclient_interface(
    const GameInstallScopeConfig& install_scope, NPClientInterfaceMode npclient_mode)
{
    const std::optional<QString> previous = _get_windows_npclient_registry_value();
    bool written = false;
    if (npclient_mode == NPClientInterfaceMode::NOT_INSTALLED) {
        written = _remove_windows_npclient_registry_value();
    } else if (npclient_mode == NPClientInterfaceMode::OPTIMIZED) {
        const fs::path optimized = _runtime_assets_manager != nullptr
            ? _runtime_assets_manager->optimized_npclient_modules_path() : fs::path();
        written = _set_windows_npclient_registry_path(_forward_slash_text(optimized) + "/");
    } else {
        written = _write_windows_npclient_registry_path(_windows_compatibility_provider_path_for_registration());
    }
    const std::optional<QString> current = _get_windows_npclient_registry_value();
    const bool matches = _windows_npclient_registration_matches_intent(npclient_mode);
    const bool success = written && matches;
    return {install_scope, success, _normalized_windows_registry_values_match(previous, current), false,
            success ? QString() : QString("Windows NPClient registry does not match the requested interface mode")};
}

bool GameInstallScopeManager::_write_windows_npclient_registry_path(const fs::path& opentrack_installation_path)
{
    try {
        return _set_windows_npclient_registry_path(_get_windows_npclient_registry_value_for_path(opentrack_installation_path));
    } catch (const std::exception& failure) {
        Logger::logd("GameInstallScopeManager: failed to set Windows NPClient registry path: "
                     + QString::fromUtf8(failure.what()));
        return false;
    }
}

QString GameInstallScopeManager::_get_windows_npclient_registry_value_for_path(const fs::path& opentrack_installation_path)
{
    return _forward_slash_text(GameConnectionRuntimeAssetsManager::windows_opentrack_modules_path(opentrack_installation_path))
        + "/";
}

QString GameInstallScopeManager::_normalize_npclient_registry_path(const QString& path)
{
    QString text = path.trimmed();
    text.replace('/', '\\');
    while (text.endsWith('\\'))
        text.chop(1);
    return text.toLower();
}

bool GameInstallScopeManager::_normalized_windows_registry_values_match(const std::optional<QString>& first,
                                                                        const std::optional<QString>& second)
{
    if (!first || !second)
        return !first && !second;
    return _normalize_npclient_registry_path(*first) == _normalize_npclient_registry_path(*second);
}

std::optional<QString> GameInstallScopeManager::_get_windows_npclient_registry_value()
{
    return _windows_npclient_registry->value();
}

bool GameInstallScopeManager::_set_windows_npclient_registry_path(const QString& path)
{
    return _windows_npclient_registry->set_value(path);
}

bool GameInstallScopeManager::_remove_windows_npclient_registry_value()
{
    return _windows_npclient_registry->remove_value();
}

bool GameInstallScopeManager::_are_required_windows_compatibility_files_present(const fs::path& base_path)
{
    try {
        for (const fs::path& file : _required_windows_compatibility_file_paths(base_path)) {
            std::error_code error;
            if (!fs::exists(file, error) || error)
                return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<fs::path> GameInstallScopeManager::_required_windows_compatibility_file_paths(const fs::path& base_path)
{
    return GameConnectionRuntimeAssetsManager::windows_compatibility_runtime_file_paths(base_path);
}

fs::path GameInstallScopeManager::_npclient_modules_path_for_mode(NPClientInterfaceMode npclient_mode)
{
    if (_runtime_assets_manager == nullptr)
        return {};
    if (npclient_mode == NPClientInterfaceMode::COMPATIBILITY)
        return _runtime_assets_manager->compatibility_npclient_modules_path();
    return _runtime_assets_manager->optimized_npclient_modules_path();
}
