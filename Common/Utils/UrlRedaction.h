#pragma once
#include <string>
#include <string_view>

// Addresses the user gives may carry a password in their user part ("https://user:password@host/"), which libcurl
// sends as Basic auth; what the program writes about them (logs, statuses, error texts) must not.

inline constexpr std::string_view REDACTED_URL_PASSWORD = "<redacted-password>";

// `text` with the password of every "//user:password@" replaced by the marker; the user name stays, and a user part
// without a password is no secret. Linear in the text; any thread.
std::string redact_url_passwords(std::string_view text);
