#include "Hushlens/GUI/SettingsConstants.h"

#include <memory>
#include <stdexcept>

#include "Hushlens/NamedValues.h"

namespace {

using Table = std::map<std::string, std::any, std::less<>>;

std::unique_ptr<Table>& _slot()
{
    static std::unique_ptr<Table> table;
    return table;
}

Table& _table()
{
    std::unique_ptr<Table>& table = _slot();
    if (!table)
        table = std::make_unique<Table>();
    return *table;
}

}   // namespace

void SettingsConstants::replace_with_variant_constants(const SettingsConstantValues& variant_constants)
{
    Table& table = _table();
    for_each_variant_value(variant_constants, [&table](const std::string& name, const std::any& value) {
        table.insert_or_assign(name, value);
    });
}

void SettingsConstants::ensure_built()
{
    _table();
}

bool SettingsConstants::contains(std::string_view name)
{
    return _table().find(name) != _table().end();
}

const std::any& SettingsConstants::value(std::string_view name)
{
    const auto it = _table().find(name);
    if (it == _table().end())
        throw std::logic_error("SettingsConstants: no entry " + std::string(name));
    return it->second;
}

std::vector<std::string> SettingsConstants::names()
{
    std::vector<std::string> out;
    for (const auto& [name, value] : _table())
        out.push_back(name);
    return out;
}

void SettingsConstants::reset_for_testing()
{
    _slot().reset();
}
