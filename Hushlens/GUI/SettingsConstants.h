#pragma once
#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Named settings constants for the variant to override.
using SettingsConstantValues = std::map<std::string, std::any>;

// The table of settings constants (slider ranges and defaults, hotkey defaults, tag lists and the like), looked up
// by name, so that a replaced entry is what every later reader sees. Built on first use on the start-up thread;
// only read after the variant loading.
class SettingsConstants
{
public:
    SettingsConstants() = delete;

    // Sets every entry of the variant's table, replacing or adding it; names that both begin and end with "__"
    // are skipped. Logs nothing, catches nothing.
    static void replace_with_variant_constants(const SettingsConstantValues& variant_constants);

    static void ensure_built();
    static bool contains(std::string_view name);
    // Reading a name the table does not hold is a fault of the reader: std::logic_error.
    static const std::any& value(std::string_view name);
    template <typename T>
    static const T& get(std::string_view name)
    {
        return std::any_cast<const T&>(value(name));
    }
    static std::vector<std::string> names();

    static void reset_for_testing();
};
