#pragma once
#include <map>
#include <string>
#include <variant>

#include <QString>
#include <QStringList>

// A table of named values that a product variant hands to a shared table (information, texts, constants).
// Sorted by name, so a visit runs in ascending name order.
using NamedValue = std::variant<QString, QStringList, bool, qint64>;
using NamedValues = std::map<std::string, NamedValue>;

// Names that both begin and end with "__" are the table's own bookkeeping and are never copied.
inline bool is_reserved_name(const std::string& name)
{
    return name.size() >= 4 && name.starts_with("__") && name.ends_with("__");
}

// Calls visit(name, value) for every entry of a variant's named table whose name is not reserved, in the
// table's order: how every shared table takes a variant's values over.
template <typename Table, typename Visit>
void for_each_variant_value(const Table& table, Visit visit)
{
    for (const auto& [name, value] : table) {
        if (!is_reserved_name(name))
            visit(name, value);
    }
}
