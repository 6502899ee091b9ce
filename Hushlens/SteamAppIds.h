#pragma once
#include <cstdint>

// The product's Steam application ids, settings of the product's identity.
// PLACEHOLDERS: the real ids are not known to this source tree; a Steam build must set both before release.
inline constexpr std::int64_t STEAM_APPID_FULL_VERSION = 0;
inline constexpr std::int64_t STEAM_APPID_DEMO_VERSION = 0;
