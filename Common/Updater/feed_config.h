#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct ConfigIni;

// Where the software update feed lives, the access token it needs and how often automatic checks run.
// Pure functions of their arguments: nothing is stored, logged or fetched, so any thread may call them.

// The public feed; the host is a product setting (ORVEL_UPDATE_FEED_BASE_URL).
extern const std::string_view DEFAULT_PUBLIC_FEED_BASE_URL;
inline constexpr std::int64_t DEFAULT_UPDATE_CHECK_INTERVAL_MINUTES = 1440;
// The largest whole number of minutes whose milliseconds fit a signed 32-bit timer interval.
inline constexpr std::int64_t MAX_UPDATE_CHECK_INTERVAL_MINUTES = 35791;

inline constexpr std::string_view REDACTED_SAS_TOKEN = "<redacted-sas-token>";
inline constexpr std::string_view REDACTED_SAS_SIGNATURE = "<redacted-sas-signature>";

// Immutable; construction takes any values, the normalisation is update_feed_config_from_config_ini's.
class UpdateFeedConfig
{
public:
    UpdateFeedConfig() = default;
    UpdateFeedConfig(std::string feed_base_url, std::string sas_token = {},
                     std::int64_t check_interval_minutes = DEFAULT_UPDATE_CHECK_INTERVAL_MINUTES);

    const std::string& feed_base_url() const { return _feed_base_url; }
    const std::string& sas_token() const { return _sas_token; }
    std::int64_t check_interval_minutes() const { return _check_interval_minutes; }

    UpdateFeedConfig with_feed_base_url(std::string value) const;
    UpdateFeedConfig with_sas_token(std::string value) const;
    UpdateFeedConfig with_check_interval_minutes(std::int64_t value) const;

    // The address to fetch: an "http://" or "https://" address as it is, anything else joined to the base
    // with one "/"; then the token merged in. Throws std::invalid_argument for an address the URL splitter
    // refuses (unbalanced square brackets in the authority) when there is a token.
    std::string build_url(std::string_view relative_or_absolute_url) const;
    // build_url with the token, every sig value and the password of a user part hidden, for log lines.
    std::string build_url_for_logging(std::string_view relative_or_absolute_url) const;

    bool operator==(const UpdateFeedConfig&) const = default;

private:
    std::string _feed_base_url{DEFAULT_PUBLIC_FEED_BASE_URL};
    std::string _sas_token;
    std::int64_t _check_interval_minutes = DEFAULT_UPDATE_CHECK_INTERVAL_MINUTES;
};

template <>
struct std::hash<UpdateFeedConfig> {
    std::size_t operator()(const UpdateFeedConfig& config) const noexcept;
};

// `url` with the token merged into its query; unchanged for an empty token or an address that already carries
// its own `sig` parameter. Throws std::invalid_argument as build_url does.
std::string append_sas_token(std::string_view url, std::string_view sas_token);

// `text` with the token (with and without its leading "?"), every `sig` query value and the password of every
// address's user part replaced by markers.
std::string redact_sas_token_from_text(std::string_view text, std::string_view sas_token);

UpdateFeedConfig update_feed_config_from_config_ini(const ConfigIni& config_ini);
