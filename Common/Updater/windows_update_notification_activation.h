#pragma once
#include <string>
#include <string_view>
#include <vector>

// The activation URI that a click on a Windows update notification hands to a new process.
inline constexpr std::string_view WINDOWS_UPDATE_NOTIFICATION_URI_SCHEME = "orvel-eye-tracker-update";

// The first argument after the program name whose lower-case form starts with the scheme and "://",
// unchanged; "" when there is none.
std::string windows_update_notification_activation_uri(const std::vector<std::string>& arguments);
