#include "Hushlens/Info.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/ProductSettings.h"

namespace {

struct InfoValues {
#define ORVEL_INFO_TEXT(n, d) QString n = QString::fromUtf8(d);
#define ORVEL_INFO_TEXT_LIST(n) QStringList n;
#define ORVEL_INFO_BOOL(n, d) bool n = d;
#include "Hushlens/InfoEntries.def"
#undef ORVEL_INFO_TEXT
#undef ORVEL_INFO_TEXT_LIST
#undef ORVEL_INFO_BOOL
    ColorTable* colors = nullptr;
    bool initialized = false;
};

InfoValues& _values()
{
    static InfoValues values;
    return values;
}

template <typename T>
void _assign(const char* name, T& target, const NamedValue& value)
{
    if (const T* typed = std::get_if<T>(&value))
        target = *typed;
    else
        Logger::logw("Info.initialize: value of the wrong kind for", name, "ignored");
}

struct Binding {
    std::function<void(const NamedValue&)> set;
    std::function<NamedValue()> get;
};

// The declared names; Colors is declared too but only the colour merge sets it.
const std::map<std::string, Binding, std::less<>>& _bindings()
{
    static const std::map<std::string, Binding, std::less<>> bindings = {
#define ORVEL_INFO_ENTRY(n, T)                                                 \
    {#n, Binding{[](const NamedValue& v) { _assign<T>(#n, _values().n, v); }, \
                 [] { return NamedValue(_values().n); }}},
#define ORVEL_INFO_TEXT(n, d) ORVEL_INFO_ENTRY(n, QString)
#define ORVEL_INFO_TEXT_LIST(n) ORVEL_INFO_ENTRY(n, QStringList)
#define ORVEL_INFO_BOOL(n, d) ORVEL_INFO_ENTRY(n, bool)
#include "Hushlens/InfoEntries.def"
#undef ORVEL_INFO_TEXT
#undef ORVEL_INFO_TEXT_LIST
#undef ORVEL_INFO_BOOL
#undef ORVEL_INFO_ENTRY
    };
    return bindings;
}

}   // namespace

void Info::initialize(const NamedValues& module)
{
    for (const auto& [name, binding] : _bindings()) {
        if (is_reserved_name(name))
            continue;
        const auto given = module.find(name);
        if (given != module.end())
            binding.set(given->second);
    }
    _values().initialized = true;
}

void Info::initialize_colors_module(ColorTable& variant_stylesheet_colors_module,
                                    ColorTable& common_stylesheet_colors_module)
{
    _values().colors = &common_stylesheet_colors_module;
    for (const ColorTable::Entry& entry : variant_stylesheet_colors_module.entries()) {
        if (!is_reserved_name(entry.name))
            common_stylesheet_colors_module.set(entry.name, entry.value);
    }
}

bool Info::is_initialized()
{
    return _values().initialized;
}

bool Info::has_colors()
{
    return _values().colors != nullptr;
}

ColorTable& Info::Colors()
{
    if (_values().colors == nullptr)
        throw std::logic_error("Info.Colors: read before initialize_colors_module");
    return *_values().colors;
}

std::optional<NamedValue> Info::value_of(std::string_view name)
{
    const auto it = _bindings().find(name);
    if (it == _bindings().end())
        return std::nullopt;
    return it->second.get();
}

std::vector<std::string> Info::declared_names()
{
    std::vector<std::string> names;
#define ORVEL_INFO_TEXT(n, d) names.emplace_back(#n);
#define ORVEL_INFO_TEXT_LIST(n) names.emplace_back(#n);
#define ORVEL_INFO_BOOL(n, d) names.emplace_back(#n);
#include "Hushlens/InfoEntries.def"
#undef ORVEL_INFO_TEXT
#undef ORVEL_INFO_TEXT_LIST
#undef ORVEL_INFO_BOOL
    names.emplace_back("Colors");
    return names;
}

#define ORVEL_INFO_TEXT(n, d) \
    const QString& Info::n() { return _values().n; }
#define ORVEL_INFO_TEXT_LIST(n) \
    const QStringList& Info::n() { return _values().n; }
#define ORVEL_INFO_BOOL(n, d) \
    bool Info::n() { return _values().n; }
#include "Hushlens/InfoEntries.def"
#undef ORVEL_INFO_TEXT
#undef ORVEL_INFO_TEXT_LIST
#undef ORVEL_INFO_BOOL

void Info::reset_for_testing()
{
    _values() = InfoValues{};
}
