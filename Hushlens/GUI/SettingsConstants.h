#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// Range and default of one slider-backed setting.
class SliderConstants
{
public:
    SliderConstants(double minimum_value, double maximum_value, double default_value)
        : _minimum_value(minimum_value)
        , _maximum_value(maximum_value)
        , _default_value(default_value)
    {
    }

    double minimum_value() const { return _minimum_value; }
    double maximum_value() const { return _maximum_value; }
    double default_value() const { return _default_value; }

    bool operator==(const SliderConstants&) const = default;

private:
    double _minimum_value;
    double _maximum_value;
    double _default_value;
};

using SettingsConstantValue =
    std::variant<std::int64_t, double, SliderConstants, std::vector<std::int64_t>, std::vector<std::string>>;
// A variant's overrides, applied in order.
using SettingsConstantValues = std::vector<std::pair<std::string, SettingsConstantValue>>;

// One table of settings constants: slider ranges and defaults, immersive camera slider records, tilt choices,
// profile tags, hotkey numbers and default hotkeys. Entries are typed and looked up by name.
class SettingsConstantsTable
{
public:
    // Sets every entry up in order for the given default-hotkey platform ("win32", "linux", "darwin"). Throws
    // std::invalid_argument when the translation limits disagree or a default hotkey cannot be mapped.
    static SettingsConstantsTable build(std::string_view platform_key);

    // Writes each named value over the entry of that name, or adds it; names that both begin and end with "__" are
    // skipped, and a value whose kind differs from the entry's is refused with a warning. Derived entries (tilt
    // texts, curve shape constants, exponent and importance defaults) are not recomputed.
    void replace_with_variant_constants(const SettingsConstantValues& variant_settings_constants_module);

    bool contains(std::string_view name) const;
    // Throws std::logic_error for a name the table does not hold: a fault of the reader.
    const SettingsConstantValue& value(std::string_view name) const;
    template <typename T>
    const T& get(std::string_view name) const
    {
        const T* typed = std::get_if<T>(&value(name));
        if (typed == nullptr)
            _throw_wrong_kind(name);
        return *typed;
    }
    // Set-up order; added names last.
    const std::vector<std::string>& names() const { return _order; }

#define ORVEL_SC_RANGE(p, a, b, c)                                                           \
    std::int64_t p##_MINIMUM_VALUE() const { return get<std::int64_t>(#p "_MINIMUM_VALUE"); } \
    std::int64_t p##_MAXIMUM_VALUE() const { return get<std::int64_t>(#p "_MAXIMUM_VALUE"); } \
    std::int64_t p##_DEFAULT_VALUE() const { return get<std::int64_t>(#p "_DEFAULT_VALUE"); }
#define ORVEL_SC_SLIDER(n, a, b, c) \
    const SliderConstants& n() const { return get<SliderConstants>(#n); }
#define ORVEL_SC_INT(n) \
    std::int64_t n() const { return get<std::int64_t>(#n); }
#define ORVEL_SC_INT_LIST(n) \
    const std::vector<std::int64_t>& n() const { return get<std::vector<std::int64_t>>(#n); }
#define ORVEL_SC_TEXT_LIST(n) \
    const std::vector<std::string>& n() const { return get<std::vector<std::string>>(#n); }
#define ORVEL_SC_TRANSLATION_CHECK()
#include "Hushlens/GUI/SettingsConstantsTable.def"
#undef ORVEL_SC_RANGE
#undef ORVEL_SC_SLIDER
#undef ORVEL_SC_INT
#undef ORVEL_SC_INT_LIST
#undef ORVEL_SC_TEXT_LIST
#undef ORVEL_SC_TRANSLATION_CHECK

    // The translation limits must agree (legacy OpenTrack settings rely on it); throws std::invalid_argument.
    static void check_translation_limits(const SettingsConstantsTable& table);

private:
    SettingsConstantsTable() = default;
    void _set(const std::string& name, SettingsConstantValue value);
    [[noreturn]] static void _throw_wrong_kind(std::string_view name);

    std::map<std::string, SettingsConstantValue, std::less<>> _values;
    std::vector<std::string> _order;
};

// The application's two tables: the built-in one, which the defaults and presets read and nothing overrides, and the
// live one, which the variant overrides once at start and the store and the tabs read. Built on first use on the
// start-up thread; only read afterwards.
class SettingsConstants
{
public:
    SettingsConstants() = delete;

    static const SettingsConstantsTable& builtin();
    static const SettingsConstantsTable& live();

    // The variant's overrides, into the live table only.
    static void replace_with_variant_constants(const SettingsConstantValues& variant_settings_constants_module);

    static void ensure_built();
    static void reset_for_testing();
};
