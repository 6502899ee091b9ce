#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// The SDK contract file "orv_comms.json": how a client finds the running application, how to start it and which
// copies of the client library the application staged. Readers are tolerant; the contract readers tell a file they
// cannot use in one line, once per change of what stands there. The writer replaces the file atomically. Shared by
// the client library and the application side.
namespace corvane::orvel_eye_tracker {

enum class SdkLaunchMethodKind : int32_t { URI = 0, EXECUTABLE = 1, APP_BUNDLE = 2 };

struct SdkLaunchMethod {
    SdkLaunchMethodKind kind = SdkLaunchMethodKind::URI;
    std::string target;
    std::vector<std::string> argv;
    bool operator==(const SdkLaunchMethod&) const = default;
};

struct SdkRuntimeVariant {
    std::string os;
    std::string arch;
    std::string crt;
    std::string path;
    bool operator==(const SdkRuntimeVariant&) const = default;
};

struct SdkContract {
    int32_t schema_version = 4;
    std::string comms1_endpoint;
    std::string comms1_alt_endpoint;
    std::string comms2_endpoint;
    std::string comms2_alt_endpoint;
    bool force_alt_endpoints = false;
    std::vector<SdkLaunchMethod> launch_methods;
    std::vector<SdkRuntimeVariant> runtime_variants;
    bool operator==(const SdkContract&) const = default;
};

inline constexpr const char* SDK_CONTRACT_FILE_NAME = "orv_comms.json";
inline constexpr const char* SDK_CONTRACT_LOGGER = "ORVEL_SDK_CONTRACT";

// The per-user application folder for the running system, where a game looks for the contract; an empty path when
// HOME is unset, empty or relative.
std::filesystem::path get_orvel_local_app_data_dir();
std::filesystem::path get_orvel_local_app_data_dir_for_system(const std::string& system_name);
// ORV_COMMS_FILE when set and not empty, else the per-user folder's contract file, else empty.
std::filesystem::path get_sdk_contract_file_path();

// None for a file that is no contract, told in one line per change of what stands there; silently none where no
// file stands.
std::optional<SdkContract> read_sdk_contract();
std::vector<SdkRuntimeVariant> read_sdk_runtime_variants();   // silent
// Parses contract text; the tolerant rules of the reader.
std::optional<SdkContract> parse_sdk_contract(const std::string& bytes);
// The contract in the regular file at `path`, silently none otherwise: the application reads what its last run
// left before it writes its own.
std::optional<SdkContract> read_sdk_contract_file(const std::filesystem::path& path);

// Reads the contract only when the file itself (not a link) is a regular file owned by `owner` and not
// writable by group or others: the launcher starts what it names. A refused file is told as read_sdk_contract
// tells one.
std::optional<SdkContract> read_trusted_sdk_contract(uid_t owner);

// Writes the contract file in `folder`, the application's user folder (which the folder above names for a game
// with the same HOME), whatever this process's HOME says; false, logged, when `folder` is empty or relative.
// Throws nlohmann::json::type_error for a string that is not UTF-8.
bool write_sdk_contract(const std::filesystem::path& folder, const SdkContract& contract);

// The serialised document, as written to the file.
std::string serialize_sdk_contract(const SdkContract& contract);

// File-system calls of the writer, replaceable so tests can fail each step.
struct SdkContractFileOps {
    std::function<int(const char* path, mode_t mode)> mkdir;
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<std::string()> temporary_suffix;   // appended to "<target>.tmp."

    static SdkContractFileOps system();
};

// Writes `target` through a temporary beside it, first removing what earlier writes killed midway left there: one
// writer at a time.
bool write_sdk_contract_to(const std::filesystem::path& target, const SdkContract& contract,
                           const SdkContractFileOps& ops);

}   // namespace corvane::orvel_eye_tracker
