#include "Common/Updater/updater.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include <QXmlStreamReader>

#include "Common/Utils/JsonFileUtils.h"
#include "Hushlens/UIStrings.h"

namespace {

constexpr auto HANDOFF_POLL_INTERVAL = std::chrono::milliseconds(50);

std::string _entry_text(const UpdateJson& platform_entry, const char* key)
{
    if (!platform_entry.is_object())
        return {};
    const auto it = platform_entry.find(key);
    return it == platform_entry.end() ? std::string() : updater::_json_text(*it);
}

bool _is_regular_file(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A folder of our own for the hand-off file when there is no state folder: the shared temporary folder lets
// another user plant the file under a guessable name.
class PrivateHandoffFolder
{
public:
    PrivateHandoffFolder()
    {
        std::string templ = (std::filesystem::temp_directory_path() / "orvel-updrift-handoff-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "Unable to create the installation handoff folder");
        _path = templ;
    }
    ~PrivateHandoffFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    PrivateHandoffFolder(const PrivateHandoffFolder&) = delete;
    PrivateHandoffFolder& operator=(const PrivateHandoffFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The exit code of a detached helper once it has ended (-N after signal N); nullopt while it runs.
std::optional<int> _exit_code_if_ended(pid_t pid)
{
    int status = 0;
    const pid_t got = ::waitpid(pid, &status, WNOHANG);
    if (got == 0)
        return std::nullopt;
    if (got < 0)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return -1;
}

}   // namespace

namespace updater {

AppcastEnclosure _validated_appcast_enclosure(const std::string& appcast_bytes, const UpdateCheckResult& check_result)
{
    const QString ns = QString::fromUtf8(UPDRIFT_XML_NAMESPACE.data(), static_cast<qsizetype>(UPDRIFT_XML_NAMESPACE.size()));
    // The bytes outlive the reader: no copy of them.
    QXmlStreamReader reader(QByteArray::fromRawData(appcast_bytes.data(), static_cast<qsizetype>(appcast_bytes.size())));
    bool found_item = false;
    std::string build_id, display_version;
    std::optional<AppcastEnclosure> enclosure;
    int depth = 0;
    bool in_channel = false, in_item = false;
    while (!reader.atEnd() && !found_item) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const bool plain = reader.namespaceUri().isEmpty();
            if (depth == 2 && plain && reader.name() == QLatin1String("channel")) {
                in_channel = true;
            } else if (depth == 3 && in_channel && plain && reader.name() == QLatin1String("item")) {
                in_item = true;
            } else if (depth == 4 && in_item) {
                if (reader.namespaceUri() == ns && reader.name() == QLatin1String("version")) {
                    build_id = reader.readElementText(QXmlStreamReader::SkipChildElements).toStdString();
                    --depth;
                } else if (reader.namespaceUri() == ns && reader.name() == QLatin1String("shortVersionString")) {
                    display_version = reader.readElementText(QXmlStreamReader::SkipChildElements).toStdString();
                    --depth;
                } else if (plain && reader.name() == QLatin1String("enclosure") && !enclosure) {
                    AppcastEnclosure found;
                    for (const auto& attribute : reader.attributes()) {
                        const std::string name = attribute.namespaceUri().isEmpty()
                                                     ? attribute.name().toString().toStdString()
                                                     : (attribute.namespaceUri().toString() + " " + attribute.name().toString()).toStdString();
                        found.attributes[name] = attribute.value().toString().toStdString();
                    }
                    enclosure = std::move(found);
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 3 && in_item)
                found_item = true;
            if (depth == 2)
                in_channel = false;
            --depth;
        }
    }
    if (!found_item && reader.hasError())
        throw std::runtime_error("Update appcast is not valid XML: " + reader.errorString().toStdString());
    if (!found_item)
        throw std::runtime_error("Update appcast does not contain an item");
    const std::string& expected_build = check_result.available_build_id();
    const std::string& expected_version = check_result.available_version();
    if (build_id != expected_build || (!expected_version.empty() && display_version != expected_version))
        throw std::runtime_error("Update appcast release " + display_version + "+" + build_id
                                 + " does not match signed metadata " + expected_version + "+" + expected_build);
    if (!enclosure)
        throw std::runtime_error("Update appcast item does not contain an enclosure");
    return *enclosure;
}

std::optional<std::filesystem::path> _macos_updater_helper_path(const PackageTree::PackageContext& context)
{
    std::vector<std::filesystem::path> candidates;
    if (const auto contents = PackageTree::get_macos_contents_dir(context))
        candidates.push_back(*contents / PackageTree::MACOS_EXECUTABLES_DIR_NAME / MACOS_UPDATER_HELPER_NAME);
    if (context.environment)
        if (const auto sdk_root = context.environment("OCULITH_SDK_ROOT"); sdk_root && !sdk_root->empty())
            candidates.push_back(std::filesystem::path(*sdk_root) / MACOS_UPDATER_DEVELOPMENT_DIR_NAME
                                 / MACOS_UPDATER_HELPER_NAME);
    for (const auto& candidate : candidates)
        if (_is_regular_file(candidate))
            return candidate;
    return std::nullopt;
}

// Any account on the machine can read a process's command line, and only its owner its environment: a token there
// would be readable for as long as the helper runs, and the installing one waits for the application to quit.
void _hand_appcast_url_to_helper(std::vector<std::string>& command, std::optional<Environment>& env,
                                 const std::string& appcast_url, bool carries_token)
{
    if (!carries_token) {
        command.insert(command.end(), {"--appcast-url", appcast_url});
        return;
    }
    if (!env)
        env = _current_environment();
    const std::string name(MACOS_UPDATER_APPCAST_URL_ENVIRONMENT_VARIABLE);
    std::erase_if(*env, [&](const auto& entry) { return entry.first == name; });
    env->emplace_back(name, appcast_url);
}

std::optional<std::filesystem::path> _macos_application_bundle_path(const PackageTree::PackageContext& context)
{
    const auto contents = PackageTree::get_macos_contents_dir(context);
    if (!contents)
        return std::nullopt;
    const std::filesystem::path bundle = contents->parent_path();
    std::error_code error;
    if (bundle.extension() != ".app" || !std::filesystem::is_directory(bundle, error))
        return std::nullopt;
    return bundle;
}

}   // namespace updater

void SoftwareUpdateController::_stage_macos_update(const UpdateCheckResult& check_result)
{
    const std::string appcast_path = _entry_text(check_result.platform_entry(), "appcast");
    if (appcast_path.empty())
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_MISSING_MACOS_APPCAST().toStdString());
    const std::string appcast_url = _feed_config.build_url(appcast_path);
    updater::_validated_appcast_enclosure(_fetch_signed_bytes(appcast_path), check_result);

    const auto context = _package_context();
    const auto helper = updater::_macos_updater_helper_path(context);
    if (!helper)
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_MISSING_UPDRIFT_HELPER().toStdString());
    const auto bundle = updater::_macos_application_bundle_path(context);
    if (!bundle)
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_MISSING_MACOS_APP_BUNDLE().toStdString());

    std::vector<std::string> command{helper->string(), "download-in-background", "--application-bundle",
                                     bundle->string()};
    std::optional<Environment> env;
    updater::_hand_appcast_url_to_helper(command, env, appcast_url, !_feed_config.sas_token().empty());
    command.insert(command.end(), {"--timeout", std::string(updater::MACOS_UPDATER_STAGING_TIMEOUT_SECONDS)});
    const std::string channel_id = check_result.channel_id();
    const UpdateApplyResult result = _run_native_updater(
        command, env, [this, channel_id](const UpdateJson& event) { _on_native_update_stage_event(channel_id, event); });
    const std::string staged_build = _entry_text(result.details().value_or(UpdateJson::object()), "version");
    if (staged_build != check_result.available_build_id())
        throw std::runtime_error("Updrift staged build '" + staged_build + "' instead of expected build '"
                                 + check_result.available_build_id() + "'");
}

UpdateApplyResult SoftwareUpdateController::_launch_macos_staged_update(const StagedUpdate& staged_update)
{
    if (_shutdown_requested.load())
        throw updater::SoftwareUpdaterShutdown();
    const auto context = _package_context();
    const auto helper = updater::_macos_updater_helper_path(context);
    const auto bundle = updater::_macos_application_bundle_path(context);
    if (!helper)
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_MISSING_UPDRIFT_HELPER().toStdString());
    if (!bundle)
        throw std::runtime_error(UIStrings::SOFTWARE_UPDATES_STATUS_MISSING_MACOS_APP_BUNDLE().toStdString());
    const std::string appcast_url = _feed_config.build_url(_entry_text(staged_update.platform_entry(), "appcast"));

    std::optional<PrivateHandoffFolder> private_folder;
    std::filesystem::path folder;
    if (_state_dir) {
        folder = *_state_dir;
        std::filesystem::create_directories(folder);
    } else {
        private_folder.emplace();
        folder = private_folder->path();
    }
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::filesystem::path handoff = folder / ("updrift-install-handoff-" + std::to_string(::getpid()) + "-"
                                                    + std::to_string(nanoseconds) + ".json");

    // Detached: after the hand-off it must outlive the application and our stop().
    std::vector<std::string> command{helper->string(), "install-staged-update", "--application-bundle",
                                     bundle->string()};
    std::optional<Environment> env = updater::_current_environment();
    updater::_hand_appcast_url_to_helper(command, env, appcast_url, !_feed_config.sas_token().empty());
    command.insert(command.end(), {"--handoff-ready-file", handoff.string()});
    const pid_t pid = updater::_start_detached_process(command, *env);
    bool ended = false;
    try {
        const auto deadline = _steady_clock() + std::chrono::seconds(updater::MACOS_UPDATER_HANDOFF_TIMEOUT_SECONDS);
        while (!_is_regular_file(handoff)) {
            if (const auto exit_code = _exit_code_if_ended(pid)) {
                ended = true;
                throw std::runtime_error("Updrift updater exited before installation handoff with code "
                                         + std::to_string(*exit_code));
            }
            if (_shutdown_requested.load())
                throw updater::SoftwareUpdaterShutdown();
            if (_steady_clock() >= deadline)
                throw std::runtime_error("Updrift updater did not become ready to install the staged update");
            std::this_thread::sleep_for(HANDOFF_POLL_INTERVAL);
        }
        std::ifstream in(handoff, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const UpdateJson document = orvel_json::parse(text.str());
        if (!document.is_object())
            throw std::runtime_error("Updrift updater produced an invalid installation handoff");
        const auto event = document.find("event");
        if (event == document.end() || !event->is_string() || event->get<std::string>() != "install_handoff_ready")
            throw std::runtime_error("Updrift updater produced an invalid installation handoff");
    } catch (...) {
        if (!ended && !_exit_code_if_ended(pid)) {
            ::kill(pid, SIGTERM);
            // A stopped helper keeps SIGTERM pending until it runs again.
            ::kill(pid, SIGCONT);
        }
        std::error_code ignored;
        std::filesystem::remove(handoff, ignored);
        throw;
    }
    std::error_code ignored;
    std::filesystem::remove(handoff, ignored);
    return UpdateApplyResult(true, UIStrings::SOFTWARE_UPDATES_STATUS_INSTALLER_HANDOFF().toStdString(),
                             "staged_install_started", true);
}
