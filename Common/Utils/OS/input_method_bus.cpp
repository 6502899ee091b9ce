#include "Common/Utils/OS/input_method_bus.h"

#include <cctype>
#include <charconv>
#include <string_view>

namespace input_method_bus {
namespace {

constexpr std::string_view ADDRESS_KEY = "IBUS_ADDRESS=";
constexpr std::string_view PID_KEY = "IBUS_DAEMON_PID=";

bool _is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view _trimmed(std::string_view text)
{
    while (!text.empty() && _is_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && _is_space(text.back()))
        text.remove_suffix(1);
    return text;
}

// A number as Qt's toInt() reads one: spaces around it and a sign allowed; anything else, or too large, is 0.
int _pid_of(std::string_view text)
{
    text = _trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

}   // namespace

bool requested(const char* qt_im_module)
{
    if (qt_im_module == nullptr)
        return false;
    std::string_view name(qt_im_module);
    name = name.substr(0, name.find(':'));
    constexpr std::string_view IBUS = "ibus";
    if (name.size() != IBUS.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != IBUS[i])
            return false;
    return true;
}

std::string address_file(const char* address_file, const char* wayland_display, const char* x_display,
    const std::string& config_folder, const std::string& machine_id)
{
    if (address_file != nullptr)
        return address_file;
    std::string host = "unix";
    std::string display_number;
    if (wayland_display != nullptr) {
        display_number = wayland_display;
    } else {
        const std::string display = x_display != nullptr ? x_display : "";
        const std::size_t colon = display.find(':');
        if (colon != std::string::npos && colon > 0)
            host = display.substr(0, colon);
        const std::size_t number_at = colon == std::string::npos ? 0 : colon + 1;
        const std::size_t dot = display.find('.', number_at);
        display_number = dot != std::string::npos && dot > 0 ? display.substr(number_at, dot - number_at)
                                                             : display.substr(number_at);
    }
    return config_folder + "/ibus/bus/" + machine_id + "-" + host + "-" + display_number;
}

std::optional<std::string> address_named(const std::string& text, const std::function<bool(int pid)>& runs)
{
    std::string address;
    int pid = -1;
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = _trimmed(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.starts_with('#'))
            continue;
        if (line.starts_with(ADDRESS_KEY))
            address = std::string(line.substr(ADDRESS_KEY.size()));
        if (line.starts_with(PID_KEY))
            pid = _pid_of(line.substr(PID_KEY.size()));
    }
    if (address.empty() || pid < 0 || !runs(pid))
        return std::nullopt;
    return address;
}

}   // namespace input_method_bus
