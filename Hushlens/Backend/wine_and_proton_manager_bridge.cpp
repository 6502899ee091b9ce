// The Wine service that starts the OpenTrack compatibility bridge inside a prefix: written, read back and removed
// through `wine reg`.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <cctype>
#include <cstring>
#include <limits>

#include "Common/Utils/AsciiCase.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"

namespace wine_and_proton_manager {

namespace {

std::string _add_failure(const std::string_view value_name, const CompletedCommand& completed)
{
    return "wine reg add for " + std::string(BRIDGE_SERVICE_KEY) + "\\" + std::string(value_name) + " failed (rc="
        + std::to_string(completed.returncode) + "): " + _command_failure_detail(completed);
}

// int(text, 0): a sign, a base prefix, single underscores between digits; decimal without leading zeros.
std::optional<long long> _python_int_base_zero(const std::string& raw)
{
    std::string text(py_text::strip(raw));
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.erase(0, 1);
    }
    int base = 10;
    if (text.size() >= 2 && text[0] == '0' && std::strchr("xXoObB", text[1]) != nullptr) {
        base = ascii_lower(text[1]) == 'x' ? 16
            : ascii_lower(text[1]) == 'o'  ? 8
                                                                        : 2;
        text.erase(0, 2);
        if (!text.empty() && text[0] == '_')
            text.erase(0, 1);
    }
    if (text.empty() || text.front() == '_' || text.back() == '_' || text.find("__") != std::string::npos)
        return std::nullopt;
    std::string digits;
    for (const char c : text) {
        if (c != '_')
            digits.push_back(c);
    }
    if (base == 10 && digits.size() > 1 && digits[0] == '0' && digits.find_first_not_of('0') != std::string::npos)
        return std::nullopt;
    long long value = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= base)
            return std::nullopt;
        if (value > (std::numeric_limits<long long>::max() - digit) / base)
            return std::nullopt;
        value = value * base + digit;
    }
    return negative ? -value : value;
}

}   // namespace

std::string _bridge_service_argument_for_mode(NPClientInterfaceMode npclient_mode)
{
    return std::string(npclient_mode == NPClientInterfaceMode::COMPATIBILITY ? BRIDGE_SERVICE_BRIDGE_ARGUMENT
                                                                             : BRIDGE_SERVICE_PRESENCE_ARGUMENT);
}

std::string _bridge_service_image_path(const fs::path& service_opentrack_dir, NPClientInterfaceMode npclient_mode)
{
    return std::string("\"").append(_host_path_to_wine_z_drive(service_opentrack_dir / "opentrack.exe")) + "\" "
        + _bridge_service_argument_for_mode(npclient_mode);
}

fs::path _compatibility_opentrack_dir_from_modules_dir(const fs::path& npclient_modules_dir)
{
    if (ascii_lowered(npclient_modules_dir.filename().string()) == "modules")
        return npclient_modules_dir.parent_path();
    return npclient_modules_dir;
}

std::optional<std::string> _write_bridge_service_registration(const fs::path& pfx_path, const fs::path& wine_binary,
                                                              const fs::path& service_opentrack_dir,
                                                              NPClientInterfaceMode npclient_mode)
{
    const std::string image_path = _bridge_service_image_path(service_opentrack_dir, npclient_mode);
    const std::string key(BRIDGE_SERVICE_KEY);
    const std::vector<std::pair<std::string_view, std::string>> texts = {
        {BRIDGE_SERVICE_IMAGE_PATH_VALUE_NAME, image_path},
        {BRIDGE_SERVICE_OBJECT_NAME_VALUE_NAME, std::string(BRIDGE_SERVICE_OBJECT_NAME)},
        {BRIDGE_SERVICE_DISPLAY_NAME_VALUE_NAME, std::string(BRIDGE_SERVICE_DISPLAY_NAME)},
        {BRIDGE_SERVICE_DESCRIPTION_VALUE_NAME, std::string(BRIDGE_SERVICE_DESCRIPTION)},
    };
    for (const auto& [name, data] : texts) {
        const CompletedCommand completed = _write_registry_value(pfx_path, wine_binary, key, std::string(name), data);
        if (completed.returncode != 0)
            return _add_failure(name, completed);
    }
    const std::vector<std::pair<std::string_view, std::string_view>> dwords = {
        {BRIDGE_SERVICE_TYPE_VALUE_NAME, BRIDGE_SERVICE_TYPE_WIN32_OWN_PROCESS},
        {BRIDGE_SERVICE_START_VALUE_NAME, BRIDGE_SERVICE_START_AUTO},
        {BRIDGE_SERVICE_ERROR_CONTROL_VALUE_NAME, BRIDGE_SERVICE_ERROR_CONTROL_NORMAL},
    };
    for (const auto& [name, data] : dwords) {
        const CompletedCommand completed =
            _write_registry_dword_value(pfx_path, wine_binary, key, std::string(name), std::string(data));
        if (completed.returncode != 0)
            return _add_failure(name, completed);
    }
    return std::nullopt;
}

bool _registry_dword_values_match(const std::optional<std::string>& current_value, const std::string& expected_value)
{
    if (!current_value)
        return false;
    const auto current = _python_int_base_zero(*current_value);
    const auto expected = _python_int_base_zero(expected_value);
    if (current && expected)
        return *current == *expected;
    return ascii_lowered(*current_value) == ascii_lowered(expected_value);
}

bool _query_bridge_service_registration_matches(const fs::path& pfx_path, const fs::path& wine_binary,
                                                const fs::path& service_opentrack_dir,
                                                NPClientInterfaceMode npclient_mode)
{
    const std::string key(BRIDGE_SERVICE_KEY);
    const std::string expected = _bridge_service_image_path(service_opentrack_dir, npclient_mode);
    const auto image_path =
        _query_registry_value(pfx_path, wine_binary, key, std::string(BRIDGE_SERVICE_IMAGE_PATH_VALUE_NAME));
    if (!_registry_value_reads_back_as(image_path, expected)) {
        Logger::logd("WineCompat: bridge service ImagePath mismatch after write: expected=" + _quoted_value(expected)
                     + ", found="
                     + _quoted_value(image_path ? std::optional(_printed_registry_value_text(*image_path))
                                                : std::nullopt));
        return false;
    }
    for (const auto& [name, data] : {std::pair{BRIDGE_SERVICE_TYPE_VALUE_NAME, BRIDGE_SERVICE_TYPE_WIN32_OWN_PROCESS},
                                     std::pair{BRIDGE_SERVICE_START_VALUE_NAME, BRIDGE_SERVICE_START_AUTO}}) {
        const auto current = _query_registry_dword_value(pfx_path, wine_binary, key, std::string(name));
        if (!_registry_dword_values_match(current, std::string(data))) {
            Logger::logd("WineCompat: bridge service DWORD mismatch after write: value_name=" + std::string(name)
                         + ", expected=" + _quoted_value(std::string(data)) + ", found=" + _quoted_value(current));
            return false;
        }
    }
    return true;
}

std::optional<std::string> _remove_bridge_service_registration(const fs::path& pfx_path, const fs::path& wine_binary)
{
    const std::string key(BRIDGE_SERVICE_KEY);
    // Only reg's own answer says the key is absent; a runner that cannot run is left to fail the delete.
    const CompletedCommand queried = _run_wine_reg(pfx_path, wine_binary, {"query", key});
    if (queried.returncode != 0 && !_runner_could_not_run(queried))
        return std::nullopt;
    const CompletedCommand completed = _delete_registry_key(pfx_path, wine_binary, key);
    if (completed.returncode == 0)
        return std::nullopt;
    if (_failure_names_a_missing_entry(completed))
        return std::nullopt;
    return "wine reg delete for " + key + " failed (rc=" + std::to_string(completed.returncode)
        + "): " + _command_failure_detail(completed);
}

}   // namespace wine_and_proton_manager
