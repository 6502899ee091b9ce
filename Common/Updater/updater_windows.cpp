#include "Common/Updater/updater.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <QUrl>

#include "Hushlens/UIStrings.h"

namespace {

std::string _entry_text(const UpdateJson& value, const char* key)
{
    if (!value.is_object())
        return {};
    const auto it = value.find(key);
    return it == value.end() ? std::string() : updater::_json_text(*it);
}

std::optional<std::string> _attribute(const updater::AppcastEnclosure& enclosure, const std::string& name)
{
    const auto it = enclosure.attributes.find(name);
    return it == enclosure.attributes.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::string _namespaced(const char* local_name)
{
    return std::string(updater::UPDRIFT_XML_NAMESPACE) + " " + local_name;
}

bool _is_regular_file(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}   // namespace

namespace updater {

std::optional<std::filesystem::path> _windows_updater_helper_path(const PackageTree::PackageContext& context)
{
    std::vector<std::filesystem::path> candidates{PackageTree::get_executable_dir(context)
                                                  / PackageTree::WINDOWS_UPDATER_PAYLOAD_SUBPATH
                                                  / WINDOWS_UPDATER_HELPER_NAME};
    if (context.environment)
        if (const auto sdk_root = context.environment("OCULITH_SDK_ROOT"); sdk_root && !sdk_root->empty())
            candidates.push_back(std::filesystem::path(*sdk_root) / PackageTree::WINDOWS_UPDATER_ARTIFACT_DIR_NAME
                                 / WINDOWS_UPDATER_HELPER_NAME);
    for (const auto& candidate : candidates)
        if (_is_regular_file(candidate))
            return candidate;
    return std::nullopt;
}

std::filesystem::path _copy_windows_updater_to_handoff_dir(const std::filesystem::path& helper,
                                                           const std::filesystem::path& state_dir)
{
    const std::filesystem::path source = helper.parent_path();
    std::vector<std::string> missing;
    for (const auto name : WINDOWS_UPDATER_RUNTIME_FILE_NAMES)
        if (!_is_regular_file(source / name))
            missing.emplace_back(name);
    if (!missing.empty()) {
        std::sort(missing.begin(), missing.end());
        std::string joined;
        for (const auto& name : missing)
            joined += (joined.empty() ? "" : ", ") + name;
        throw std::runtime_error("Windows updater runtime is incomplete: " + joined);
    }
    const std::filesystem::path root = state_dir / WINDOWS_UPDATER_RUNTIME_DIRECTORY_NAME;
    std::filesystem::create_directories(root);
    std::string templ = (root / "handoff-XXXXXX").string();
    if (::mkdtemp(templ.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "Unable to create the Windows updater hand-off folder");
    const std::filesystem::path folder = templ;
    try {
        for (const auto name : WINDOWS_UPDATER_RUNTIME_FILE_NAMES) {
            const auto from = source / name;
            const auto to = folder / name;
            std::filesystem::copy_file(from, to);
            std::filesystem::last_write_time(to, std::filesystem::last_write_time(from));
            std::filesystem::permissions(to, std::filesystem::status(from).permissions());
        }
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        throw;
    }
    return folder / WINDOWS_UPDATER_HELPER_NAME;
}

}   // namespace updater

std::string SoftwareUpdateController::_windows_public_ed_key() const
{
    if (!_winupdrift_public_ed_key.empty())
        return _winupdrift_public_ed_key;
    // Only a run from the source tree may take the key from its environment.
    const auto context = _package_context();
    if (context.kind != PackageTree::RuntimePackageKind::Source || !context.environment)
        return _winupdrift_public_ed_key;
    return context.environment("ORVEL_WINUPDRIFT_PUBLIC_ED_KEY").value_or("");
}

std::pair<std::filesystem::path, std::string> SoftwareUpdateController::_windows_helper_and_key() const
{
    const auto helper = updater::_windows_updater_helper_path(_package_context());
    if (!helper)
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_MISSING_WINUPDRIFT_HELPER().toStdString());
    std::string public_key = _windows_public_ed_key();
    if (public_key.empty())
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_MISSING_WINUPDRIFT_PUBLIC_KEY().toStdString());
    if (!_state_dir)
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_STAGING_STORAGE_UNAVAILABLE().toStdString());
    return {*helper, std::move(public_key)};
}

std::tuple<std::string, std::string, std::string> SoftwareUpdateController::_stage_windows_update(
    const UpdateCheckResult& check_result)
{
    const std::string appcast_path = _entry_text(check_result.platform_entry(), "appcast");
    if (appcast_path.empty())
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_MISSING_WINDOWS_APPCAST().toStdString());
    const auto [helper, public_key] = _windows_helper_and_key();
    const std::string appcast_url = _feed_config.build_url(appcast_path);
    const auto enclosure = updater::_validated_appcast_enclosure(_fetch_signed_bytes(appcast_path), check_result);

    const std::string raw_url = _attribute(enclosure, "url").value_or("");
    const std::string signature = _attribute(enclosure, _namespaced("edSignature")).value_or("");
    const std::string length = _attribute(enclosure, "length").value_or("0");
    const std::string installer_arguments = _attribute(enclosure, _namespaced("installerArguments")).value_or("/quiet");
    if (raw_url.empty() || signature.empty())
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_INVALID_WINDOWS_APPCAST().toStdString());

    const QUrl resolved = QUrl(QString::fromStdString(appcast_url)).resolved(QUrl(QString::fromStdString(raw_url)));
    std::string download_url = resolved.toString(QUrl::FullyEncoded).toStdString();
    std::string token = _feed_config.sas_token();
    token.erase(0, token.find_first_not_of('?') == std::string::npos ? token.size() : token.find_first_not_of('?'));
    if (!token.empty() && resolved.query(QUrl::FullyEncoded).toStdString().find(token) == std::string::npos)
        download_url = _feed_config.build_url(download_url);

    const std::string channel_id = check_result.channel_id();
    const UpdateApplyResult result = _run_native_updater(
        {helper.string(), "stage-update", "--download-url", download_url, "--public-ed-key", public_key,
         "--ed-signature", signature, "--staging-directory", (*_state_dir / "staged").string(), "--build-version",
         check_result.available_build_id(), "--expected-length", length},
        std::nullopt, [this, channel_id](const UpdateJson& event) { _on_native_update_stage_event(channel_id, event); });
    const std::string installer_path = _entry_text(result.details().value_or(UpdateJson::object()), "installer_path");
    if (installer_path.empty())
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_STAGED_UPDATE_MISSING().toStdString());
    return {installer_path, signature, installer_arguments};
}

UpdateApplyResult SoftwareUpdateController::_schedule_windows_staged_update(const StagedUpdate& staged_update,
                                                                            bool relaunch_application)
{
    const auto [helper, public_key] = _windows_helper_and_key();
    const auto copied_helper = updater::_copy_windows_updater_to_handoff_dir(helper, *_state_dir);

    std::vector<std::string> command{copied_helper.string(),
                                     "schedule-staged-install",
                                     "--staged-installer",
                                     staged_update.artifact_path(),
                                     "--application-process-id",
                                     std::to_string(::getpid()),
                                     "--public-ed-key",
                                     public_key,
                                     "--ed-signature",
                                     staged_update.ed_signature(),
                                     "--installer-arguments",
                                     staged_update.installer_arguments().empty() ? std::string("/quiet")
                                                                                 : staged_update.installer_arguments(),
                                     "--handoff-log",
                                     (*_state_dir / updater::WINDOWS_UPDATE_HANDOFF_LOG_FILE_NAME).string()};
    if (relaunch_application) {
        command.insert(command.end(), {"--application-executable", _application_executable_path.string(),
                                       "--relaunch-application"});
    }
    const UpdateApplyResult result = _run_native_updater(command);
    return UpdateApplyResult(result.started(), UIStrings::SOFTWARE_UPDATES_STATUS_INSTALLER_HANDOFF().toStdString(),
                             result.event(), relaunch_application, result.details());
}
