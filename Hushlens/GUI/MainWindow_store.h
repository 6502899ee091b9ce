#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "Common/Utils/JsonFileUtils.h"
#include "Hushlens/Backend/UserSettingsManager.h"

// Reading plain settings for the main window's files: the stored value, coerced to the kind the caller needs.
namespace main_window_store {

inline orvel_json::Value stored(UserSettingsManager& store, const std::string& property_id)
{
    const UserSettingsManager::ConvertedValue value = store.getProperty(property_id);
    if (const auto* json = std::get_if<orvel_json::Value>(&value))
        return *json;
    return {};
}

inline bool stored_bool(UserSettingsManager& store, const std::string& property_id)
{
    return JsonFileUtils::coerce_bool(stored(store, property_id));
}

inline std::int64_t stored_int(UserSettingsManager& store, const std::string& property_id)
{
    return JsonFileUtils::coerce_int(stored(store, property_id));
}

inline double stored_float(UserSettingsManager& store, const std::string& property_id)
{
    return JsonFileUtils::coerce_float(stored(store, property_id));
}

inline std::string stored_text(UserSettingsManager& store, const std::string& property_id)
{
    return JsonFileUtils::coerce_str(stored(store, property_id));
}

}   // namespace main_window_store
