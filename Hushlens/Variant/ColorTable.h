#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

// A table of named style values (colours and one radius) in Qt style-sheet syntax, read and written by name.
// Filled and merged on the start-up thread before any window exists; only read afterwards.
class ColorTable
{
public:
    struct Entry {
        std::string name;
        std::string placeholder;   // "@" + name: how style-sheet text names the entry
        QString value;
        bool operator==(const Entry&) const = default;
    };

    // Throws std::out_of_range naming the entry when the table does not hold it: there is no fallback value.
    const QString& value(std::string_view name) const;
    bool contains(std::string_view name) const;
    // Replaces the entry, or adds it when the table lacks it.
    void set(const std::string& name, const QString& value);
    std::size_t size() const { return _values.size(); }

    // Every entry, sorted by name in character-code order; the list is complete before it is returned.
    std::vector<Entry> entries() const;

    // One accessor per known name (the variant's table names all of them); reading a name the table does not
    // hold throws as value() does.
#define ORVEL_COLOR(n, v) \
    const QString& n() const { return value(#n); }
#define ORVEL_COLOR_CONSTANT(n, c) ORVEL_COLOR(n, c)
#include "Hushlens/Variant/Tandel/variant_app_color_definitions.def"
#undef ORVEL_COLOR_CONSTANT
#undef ORVEL_COLOR

private:
    std::map<std::string, QString, std::less<>> _values;
};
