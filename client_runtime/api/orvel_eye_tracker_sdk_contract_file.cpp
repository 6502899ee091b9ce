#include "client_runtime/api/orvel_eye_tracker_sdk_contract_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "client_runtime/api/system_name.h"
#include "client_runtime/framework/fork_guard.h"
#include "client_runtime/framework/logger.h"
#include "client_runtime/framework/never_destroyed.h"

namespace corvane::orvel_eye_tracker {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int TEMPORARY_NAME_ATTEMPTS = 64;

std::optional<std::string> _json_string_value(const json& object, const char* key)
{
    if (!object.is_object())
        return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    std::string value = found->get<std::string>();
    if (value.empty())
        return std::nullopt;
    return value;
}

std::optional<json> _parse_root(const std::string& bytes)
{
    // One value is read; whatever follows it is left unread (a non-strict read, as a stream's >> does). A refused
    // file is reported by the result rather than an exception.
    json root;
    nlohmann::detail::json_sax_dom_parser<json> builder(root, false);
    if (!json::sax_parse(bytes.begin(), bytes.end(), &builder, json::input_format_t::json, false))
        return std::nullopt;
    return root;
}

// Why a file at the contract's path was not read: empty when nothing stands there. `info` describes what stands
// there, when known.
struct Refusal {
    std::string why;
    std::optional<struct stat> info;
};

const char* _kind_name(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISLNK(mode))
        return "a link";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "of another kind";
}

std::string _not_regular(mode_t mode)
{
    return std::string("not a regular file but ") + _kind_name(mode);
}

// The whole of the regular file at `path`, opened without waiting (O_NONBLOCK) and judged on the descriptor, so a
// FIFO or a device in its place is never read. With `owner`, only the file itself (not a link), owned by `owner`
// and writable by no one else, is read.
std::optional<std::string> _read_regular(const fs::path& path, std::optional<uid_t> owner, Refusal& refusal)
{
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (owner ? O_NOFOLLOW : 0);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        const int open_error = errno;
        if (open_error == ENOENT)
            return std::nullopt;
        struct stat info {};
        if ((owner ? ::lstat(path.c_str(), &info) : ::stat(path.c_str(), &info)) == 0) {
            refusal.info = info;
            if (!S_ISREG(info.st_mode)) {
                refusal.why = _not_regular(info.st_mode);
                return std::nullopt;
            }
        }
        refusal.why = std::strerror(open_error);
        return std::nullopt;
    }
    std::string bytes;
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    if (known)
        refusal.info = info;
    if (!known) {
        refusal.why = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        refusal.why = _not_regular(info.st_mode);
    } else if (owner && info.st_uid != *owner) {
        refusal.why = "owned by uid " + std::to_string(info.st_uid) + ", not " + std::to_string(*owner);
    } else if (owner && (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        refusal.why = std::string("writable by group or others (mode ") + mode + ")";
    } else {
        char buffer[8192];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                refusal.why = std::string("read failed: ") + std::strerror(errno);
            if (got <= 0)
                break;
            bytes.append(buffer, static_cast<size_t>(got));
        }
    }
    ::close(fd);
    if (!refusal.why.empty())
        return std::nullopt;
    return bytes;
}

std::optional<std::string> _read_file(const fs::path& path)
{
    if (path.empty())
        return std::nullopt;
    Refusal ignored;
    return _read_regular(path, std::nullopt, ignored);
}

// Tells why the contract file was not used once per change of what stands there (its kind, mode, owner, size and
// time) or of the reason: a game's reader retries every second, and its log is the game's.
class RefusalLog
{
public:
    explicit RefusalLog(const char* use) : _use(use) {}

    void refused(const fs::path& path, const Refusal& refusal)
    {
        std::string key = path.string() + '\n' + refusal.why;
        if (const auto& i = refusal.info) {
#ifdef __APPLE__
            const timespec& time = i->st_mtimespec;
#else
            const timespec& time = i->st_mtim;
#endif
            key += '\n' + std::to_string(i->st_dev) + ':' + std::to_string(i->st_ino) + ':' + std::to_string(i->st_mode)
                   + ':' + std::to_string(i->st_uid) + ':' + std::to_string(i->st_size) + ':'
                   + std::to_string(time.tv_sec) + '.' + std::to_string(time.tv_nsec);
        }
        {
            std::lock_guard held(_lock);
            if (key == _told)
                return;
            _told = std::move(key);
        }
        ORV_LOG_ERROR(SDK_CONTRACT_LOGGER, "SDK contract: %s not used%s: %s", path.c_str(), _use,
                      refusal.why.c_str());
    }

    // What was refused no longer stands there: the same refusal later is told again.
    void forget()
    {
        std::lock_guard held(_lock);
        _told.clear();
    }

    bool hold_across_fork()
    {
        return framework::fork_guard::hold_across_fork(_lock, framework::fork_guard::Depth::LEAF);
    }

private:
    const char* const _use;
    std::mutex _lock;
    std::string _told;   // guarded by _lock; empty: nothing told
};

// The request thread reads the contract until the last handle goes, which may be after the host's exit has begun
// running static destructors: the logs are made once and never destroyed.
RefusalLog& _reader_refusals()
{
    static framework::NeverDestroyed<RefusalLog> log("");
    return log.get();
}

RefusalLog& _launcher_refusals()
{
    static framework::NeverDestroyed<RefusalLog> log(" to launch");
    return log.get();
}

// Made as the library loads, before a thread of the host can read the contract.
[[maybe_unused]] const bool g_reader_refusals_held_across_fork = _reader_refusals().hold_across_fork();
[[maybe_unused]] const bool g_launcher_refusals_held_across_fork = _launcher_refusals().hold_across_fork();

std::vector<SdkRuntimeVariant> _parse_runtime_variants(const json& root)
{
    std::vector<SdkRuntimeVariant> variants;
    if (!root.is_object())
        return variants;
    const auto runtime = root.find("runtime");
    if (runtime == root.end() || !runtime->is_object())
        return variants;
    const auto list = runtime->find("variants");
    if (list == runtime->end() || !list->is_array())
        return variants;
    for (const json& element : *list) {
        auto os = _json_string_value(element, "os");
        auto arch = _json_string_value(element, "arch");
        auto crt = _json_string_value(element, "crt");
        auto path = _json_string_value(element, "path");
        if (os && arch && crt && path)
            variants.push_back({*os, *arch, *crt, *path});
    }
    return variants;
}

std::optional<SdkLaunchMethodKind> _kind_from_text(const std::string& text)
{
    if (text == "uri")
        return SdkLaunchMethodKind::URI;
    if (text == "executable")
        return SdkLaunchMethodKind::EXECUTABLE;
    if (text == "app_bundle")
        return SdkLaunchMethodKind::APP_BUNDLE;
    return std::nullopt;
}

const char* _kind_text(SdkLaunchMethodKind kind)
{
    switch (kind) {
    case SdkLaunchMethodKind::URI:
        return "uri";
    case SdkLaunchMethodKind::EXECUTABLE:
        return "executable";
    case SdkLaunchMethodKind::APP_BUNDLE:
        return "app_bundle";
    }
    return "uri";
}

std::vector<SdkLaunchMethod> _parse_launch_methods(const json& variant)
{
    std::vector<SdkLaunchMethod> methods;
    const auto launch = variant.find("launch");
    if (launch == variant.end() || !launch->is_object())
        return methods;
    const auto list = launch->find("methods");
    if (list == launch->end() || !list->is_array())
        return methods;
    for (const json& element : *list) {
        if (!element.is_object())
            continue;
        const auto kind_text = _json_string_value(element, "kind");
        const auto target = _json_string_value(element, "target");
        if (!kind_text || !target)
            continue;
        const auto kind = _kind_from_text(*kind_text);
        if (!kind)
            continue;
        SdkLaunchMethod method{*kind, *target, {}};
        const auto argv = element.find("argv");
        if (argv != element.end() && argv->is_array()) {
            for (const json& argument : *argv)
                if (argument.is_string())
                    method.argv.push_back(argument.get<std::string>());
        }
        methods.push_back(std::move(method));
    }
    return methods;
}

std::optional<SdkContract> _contract_from_root(const json& root)
{
    if (!root.is_object())
        return std::nullopt;
    const auto variants = root.find("schema_variants");
    if (variants == root.end() || !variants->is_array())
        return std::nullopt;
    std::optional<SdkContract> retained;
    for (const json& variant : *variants) {
        if (!variant.is_object())
            continue;
        const auto version = variant.find("schema_version");
        if (version == variant.end() || !version->is_number_integer())
            continue;
        const bool is_four = version->is_number_unsigned() ? version->get<uint64_t>() == 4
                                                             : version->get<int64_t>() == 4;
        if (!is_four)
            continue;
        auto c1 = _json_string_value(variant, "comms1_endpoint");
        auto c1_alt = _json_string_value(variant, "comms1_alt_endpoint");
        auto c2 = _json_string_value(variant, "comms2_endpoint");
        auto c2_alt = _json_string_value(variant, "comms2_alt_endpoint");
        const auto force = variant.find("force_alt_endpoints");
        if (!c1 || !c1_alt || !c2 || !c2_alt || force == variant.end() || !force->is_boolean())
            continue;
        SdkContract candidate;
        candidate.schema_version = 4;
        candidate.comms1_endpoint = *c1;
        candidate.comms1_alt_endpoint = *c1_alt;
        candidate.comms2_endpoint = *c2;
        candidate.comms2_alt_endpoint = *c2_alt;
        candidate.force_alt_endpoints = force->get<bool>();
        candidate.launch_methods = _parse_launch_methods(variant);
        if (!retained || candidate.schema_version > retained->schema_version)
            retained = std::move(candidate);
    }
    if (!retained)
        return std::nullopt;
    retained->runtime_variants = _parse_runtime_variants(root);
    return retained;
}

constexpr std::string_view RANDOM_SUFFIX_DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t RANDOM_SUFFIX_LENGTH = 12;

std::string _random_suffix()
{
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, RANDOM_SUFFIX_DIGITS.size() - 1);
    std::string suffix(RANDOM_SUFFIX_LENGTH, '0');
    for (char& c : suffix)
        c = RANDOM_SUFFIX_DIGITS[pick(engine)];
    return suffix;
}

// The application is the contract's one writer (games only read it, and their marker has a name of its own), so a
// temporary of this writer's form is a killed write's: never reused, it would stay for good. Only our own regular
// files are removed.
void _remove_stale_temporaries(const fs::path& target)
{
    const std::string prefix = target.filename().string() + ".tmp.";
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    for (fs::directory_iterator entries(folder, error), end; !error && entries != end; entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (name.size() != prefix.size() + RANDOM_SUFFIX_LENGTH || !name.starts_with(prefix)
            || name.find_first_not_of(RANDOM_SUFFIX_DIGITS, prefix.size()) != std::string::npos)
            continue;
        struct stat info {};
        if (::lstat(entries->path().c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            ::unlink(entries->path().c_str());
    }
}

void _log_contract(const char* text)
{
    ORV_LOG_ERROR(SDK_CONTRACT_LOGGER, "%s", text);
}

// Creates every missing folder on the way to `folder` with owner-only rights; `failed` names the one that could not
// be made.
bool _create_folders(const fs::path& folder, const SdkContractFileOps& ops, int& error, fs::path& failed)
{
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (ops.mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            error = errno;
            failed = partial;
            return false;
        }
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = ENOTDIR;
        failed = folder;
        return false;
    }
    return true;
}

// 0, or why not all of `text` was written (a write that takes nothing counts as the device's failure).
int _write_all(int fd, const std::string& text, const SdkContractFileOps& ops)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ops.write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        done += static_cast<size_t>(written);
    }
    return 0;
}

std::optional<SdkContract> _read_and_tell(const fs::path& path, std::optional<uid_t> owner, RefusalLog& refusals)
{
    if (path.empty())
        return std::nullopt;
    Refusal refusal;
    const std::optional<std::string> bytes = _read_regular(path, owner, refusal);
    if (!bytes) {
        if (refusal.why.empty())
            refusals.forget();   // nothing there: the application has not written it yet
        else
            refusals.refused(path, refusal);
        return std::nullopt;
    }
    const auto root = _parse_root(*bytes);
    std::optional<SdkContract> contract = root ? _contract_from_root(*root) : std::nullopt;
    if (!contract) {
        refusal.why = root ? "no schema version 4 variant with every endpoint" : "not JSON";
        refusals.refused(path, refusal);
        return std::nullopt;
    }
    refusals.forget();
    return contract;
}

}   // namespace

fs::path get_orvel_local_app_data_dir_for_system(const std::string& system_name)
{
    // A relative HOME would have a game look below its working folder, where no application writes.
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home != '/')
        return {};
    if (system_name == "Darwin")
        return fs::path(home) / "Library/Application Support" / "Orvel Eye Zevarez";
    // Linux: the application's own user folder, so a native game finds the running application.
    return fs::path(home) / ".local/share" / "Orvel Eye Zevarez";
}

fs::path get_orvel_local_app_data_dir()
{
    return get_orvel_local_app_data_dir_for_system(current_system_name());
}

fs::path get_sdk_contract_file_path()
{
    const char* overridden = std::getenv("ORV_COMMS_FILE");
    if (overridden != nullptr && *overridden != '\0')
        return fs::path(overridden);
    const fs::path folder = get_orvel_local_app_data_dir();
    if (folder.empty())
        return {};
    return folder / SDK_CONTRACT_FILE_NAME;
}

std::optional<SdkContract> parse_sdk_contract(const std::string& bytes)
{
    const auto root = _parse_root(bytes);
    if (!root)
        return std::nullopt;
    return _contract_from_root(*root);
}

std::optional<SdkContract> read_sdk_contract_file(const fs::path& path)
{
    const auto bytes = _read_file(path);
    if (!bytes)
        return std::nullopt;
    return parse_sdk_contract(*bytes);
}

std::optional<SdkContract> read_sdk_contract()
{
    return _read_and_tell(get_sdk_contract_file_path(), std::nullopt, _reader_refusals());
}

std::vector<SdkRuntimeVariant> read_sdk_runtime_variants()
{
    const auto bytes = _read_file(get_sdk_contract_file_path());
    if (!bytes)
        return {};
    const auto root = _parse_root(*bytes);
    if (!root)
        return {};
    return _parse_runtime_variants(*root);
}

std::optional<SdkContract> read_trusted_sdk_contract(uid_t owner)
{
    // The checks run on the opened file itself, so the file cannot be swapped between check and read.
    return _read_and_tell(get_sdk_contract_file_path(), owner, _launcher_refusals());
}

std::string serialize_sdk_contract(const SdkContract& contract)
{
    json methods = json::array();
    for (const SdkLaunchMethod& method : contract.launch_methods) {
        json entry = {{"kind", _kind_text(method.kind)}, {"target", method.target}};
        if (!method.argv.empty())
            entry["argv"] = method.argv;
        methods.push_back(std::move(entry));
    }
    json variant = {
        {"schema_version", 4},
        {"comms1_endpoint", contract.comms1_endpoint},
        {"comms1_alt_endpoint", contract.comms1_alt_endpoint},
        {"comms2_endpoint", contract.comms2_endpoint},
        {"comms2_alt_endpoint", contract.comms2_alt_endpoint},
        {"force_alt_endpoints", contract.force_alt_endpoints},
        {"launch", {{"methods", std::move(methods)}}},
    };
    json root = json::object();
    root["schema_variants"] = json::array({std::move(variant)});
    if (!contract.runtime_variants.empty()) {
        json variants = json::array();
        for (const SdkRuntimeVariant& v : contract.runtime_variants)
            variants.push_back({{"os", v.os}, {"arch", v.arch}, {"crt", v.crt}, {"path", v.path}});
        root["runtime"] = {{"variants", std::move(variants)}};
    }
    // Strict: a string that is not UTF-8 throws before anything is written.
    return root.dump(2, ' ', false, json::error_handler_t::strict);
}

SdkContractFileOps SdkContractFileOps::system()
{
    SdkContractFileOps ops;
    ops.mkdir = [](const char* path, mode_t mode) { return ::mkdir(path, mode); };
    ops.open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); };
    ops.write = [](int fd, const void* data, size_t size) { return ::write(fd, data, size); };
    ops.fsync = [](int fd) { return ::fsync(fd); };
    ops.close = [](int fd) { return ::close(fd); };
    ops.rename = [](const char* from, const char* to) { return ::rename(from, to); };
    ops.temporary_suffix = _random_suffix;
    return ops;
}

bool write_sdk_contract_to(const fs::path& target, const SdkContract& contract, const SdkContractFileOps& ops)
{
    const std::string text = serialize_sdk_contract(contract);

    const fs::path folder = target.parent_path();
    int error = 0;
    fs::path failed;
    if (!folder.empty() && !_create_folders(folder, ops, error, failed)) {
        ORV_LOG_ERROR(SDK_CONTRACT_LOGGER, "SDK contract: failed to create parent directory %s: %s", failed.c_str(),
                      std::strerror(error));
        return false;
    }

    _remove_stale_temporaries(target);

    // A fresh name, never an existing file or link: O_EXCL and O_NOFOLLOW, owner-only from the start.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS && fd < 0; ++attempt) {
        temporary = target.string() + ".tmp." + ops.temporary_suffix();
        fd = ops.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int open_error = errno;
        ORV_LOG_ERROR(SDK_CONTRACT_LOGGER, "SDK contract: failed to open temp file %s for writing: %s",
                      temporary.c_str(), std::strerror(open_error));
        return false;
    }

    // The first step's failure is the one told.
    int write_error = _write_all(fd, text, ops);
    // The mode asked at the open is narrowed by the umask; the contract is the owner's to read and write whatever
    // the mask, or games of this account could not read it.
    if (write_error == 0 && ::fchmod(fd, 0600) != 0)
        write_error = errno;
    if (write_error == 0 && ops.fsync(fd) != 0)
        write_error = errno;
    if (ops.close(fd) != 0 && write_error == 0)
        write_error = errno;
    if (write_error != 0) {
        ::unlink(temporary.c_str());
        ORV_LOG_ERROR(SDK_CONTRACT_LOGGER, "SDK contract: write failed for %s: %s", temporary.c_str(),
                      std::strerror(write_error));
        return false;
    }
    if (ops.rename(temporary.c_str(), target.c_str()) != 0) {
        const int rename_error = errno;
        ::unlink(temporary.c_str());
        ORV_LOG_ERROR(SDK_CONTRACT_LOGGER, "SDK contract: rename of %s to %s failed: %s", temporary.c_str(),
                      target.c_str(), std::strerror(rename_error));
        return false;
    }
    // The rename is durable only once the folder itself is synced; the file is in place either way.
    const int folder_fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd >= 0) {
        ops.fsync(folder_fd);
        ::close(folder_fd);
    }
    return true;
}

bool write_sdk_contract(const fs::path& folder, const SdkContract& contract)
{
    if (folder.empty() || !folder.is_absolute()) {
        _log_contract("SDK contract path could not be resolved");
        return false;
    }
    return write_sdk_contract_to(folder / SDK_CONTRACT_FILE_NAME, contract, SdkContractFileOps::system());
}

}   // namespace corvane::orvel_eye_tracker
