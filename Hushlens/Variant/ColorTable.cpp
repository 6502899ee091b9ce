#include "Hushlens/Variant/ColorTable.h"

#include <stdexcept>

const QString& ColorTable::value(std::string_view name) const
{
    const auto it = _values.find(name);
    if (it == _values.end())
        throw std::out_of_range("ColorTable.value: no entry " + std::string(name));
    return it->second;
}

bool ColorTable::contains(std::string_view name) const
{
    return _values.find(name) != _values.end();
}

void ColorTable::set(const std::string& name, const QString& value)
{
    _values.insert_or_assign(name, value);
}

std::vector<ColorTable::Entry> ColorTable::entries() const
{
    std::vector<Entry> out;
    out.reserve(_values.size());
    for (const auto& [name, value] : _values)
        out.push_back(Entry{name, "@" + name, value});
    return out;
}
