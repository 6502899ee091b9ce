#include "Hushlens/UIStrings.h"

#include <any>
#include <memory>
#include <stdexcept>

#include <QCoreApplication>
#include <QtGlobal>

#include "Hushlens/Info.h"
#include "Hushlens/NamedValues.h"

namespace {

struct TypedMapItem {
    UIStringMapItem item;
    std::any key;
};

struct Table {
    std::map<std::string, UIStringValue, std::less<>> values;
    std::vector<std::string> order;
    // The maps once more with their typed keys, for the typed accessors.
    std::map<std::string, std::vector<std::any>, std::less<>> map_keys;

    void set(const std::string& name, UIStringValue value)
    {
        const auto [it, added] = values.insert_or_assign(name, std::move(value));
        if (added)
            order.push_back(name);
    }

    const UIStringValue& get(std::string_view name) const
    {
        const auto it = values.find(name);
        if (it == values.end())
            throw std::logic_error("UIStrings: no entry " + std::string(name));
        return it->second;
    }

    const QString& text(std::string_view name) const
    {
        const QString* found = std::get_if<QString>(&get(name));
        if (found == nullptr)
            throw std::logic_error("UIStrings: entry " + std::string(name) + " is a map");
        return *found;
    }

    const QString& map_text(std::string_view map, std::string_view member) const
    {
        const auto* items = std::get_if<std::vector<UIStringMapItem>>(&get(map));
        if (items != nullptr) {
            for (const UIStringMapItem& item : *items) {
                if (item.member == member)
                    return item.text;
            }
        }
        throw std::logic_error("UIStrings: map " + std::string(map) + " has no " + std::string(member));
    }
};

class MapBuilder
{
public:
    template <typename Key>
    void add(Key key, const char* member, const QString& text)
    {
        _items.push_back(UIStringMapItem{member, text});
        _keys.emplace_back(key);
    }

    void store(Table& table, const char* name)
    {
        table.set(name, std::move(_items));
        table.map_keys.insert_or_assign(name, std::move(_keys));
    }

private:
    std::vector<UIStringMapItem> _items;
    std::vector<std::any> _keys;
};

std::unique_ptr<Table> _build()
{
    if (!Info::is_initialized())
        qFatal("UIStrings: built before Info.initialize; composed texts would read \"None\"");
    auto table = std::make_unique<Table>();
    Table& t = *table;
#define ORVEL_UI_LIT(s) +QString::fromUtf8(s)
#define ORVEL_UI_REF(n) +t.text(#n)
#define ORVEL_UI_INFO_PIECE(e) +Info::e()
#define ORVEL_UI_MAP_PIECE(m, member) +t.map_text(#m, #member)
#define ORVEL_UI_MAP_ENTRY(key, member, n) builder.add(key, #member, t.text(#n));
#define ORVEL_UI_MAP_TEXT(key, member, s) builder.add(key, #member, QString::fromUtf8(s));
#define ORVEL_UI_TEXT(n, s) t.set(#n, QString::fromUtf8(s));
#define ORVEL_UI_INFO(n, e) t.set(#n, Info::e());
#define ORVEL_UI_COMPOSED(n, ...) t.set(#n, QString() __VA_ARGS__);
#define ORVEL_UI_ALIAS(n, o) t.set(#n, t.text(#o));
#define ORVEL_UI_MAP(n, K, ...) \
    {                           \
        MapBuilder builder;     \
        __VA_ARGS__             \
        builder.store(t, #n);   \
    }
#include "Hushlens/UIStringsTable.def"
#undef ORVEL_UI_TEXT
#undef ORVEL_UI_INFO
#undef ORVEL_UI_COMPOSED
#undef ORVEL_UI_ALIAS
#undef ORVEL_UI_MAP
#undef ORVEL_UI_MAP_TEXT
#undef ORVEL_UI_MAP_ENTRY
#undef ORVEL_UI_MAP_PIECE
#undef ORVEL_UI_INFO_PIECE
#undef ORVEL_UI_REF
#undef ORVEL_UI_LIT
    return table;
}

std::unique_ptr<Table>& _slot()
{
    static std::unique_ptr<Table> table;
    return table;
}

Table& _table()
{
    std::unique_ptr<Table>& table = _slot();
    if (!table)
        table = _build();
    return *table;
}

template <typename Key>
std::map<Key, QString> _typed_map(const char* name)
{
    Table& t = _table();
    std::map<Key, QString> out;
    const auto* items = std::get_if<std::vector<UIStringMapItem>>(&t.get(name));
    const auto keys = t.map_keys.find(name);
    if (items == nullptr || keys == t.map_keys.end())
        throw std::logic_error(std::string("UIStrings: entry ") + name + " is not a map");
    for (std::size_t i = 0; i < items->size() && i < keys->second.size(); ++i)
        out.emplace(std::any_cast<Key>(keys->second[i]), (*items)[i].text);
    return out;
}

}   // namespace

void UIStrings::replace_with_variant_ui_strings(const NamedTexts& variant_ui_strings_module)
{
    Table& t = _table();
    for_each_variant_value(variant_ui_strings_module,
                           [&t](const std::string& name, const QString& text) { t.set(name, text); });
}

void UIStrings::ensure_built()
{
    _table();
}

bool UIStrings::contains(std::string_view name)
{
    return _table().values.find(name) != _table().values.end();
}

QString UIStrings::text(std::string_view name)
{
    return _table().text(name);
}

const std::vector<UIStringMapItem>& UIStrings::map_items(std::string_view name)
{
    const auto* items = std::get_if<std::vector<UIStringMapItem>>(&_table().get(name));
    if (items == nullptr)
        throw std::logic_error("UIStrings: entry " + std::string(name) + " is not a map");
    return *items;
}

const UIStringValue& UIStrings::value(std::string_view name)
{
    return _table().get(name);
}

std::vector<std::string> UIStrings::names()
{
    return _table().order;
}

void UIStrings::reset_for_testing()
{
    _slot().reset();
}

#define ORVEL_UI_TEXT(n, s) \
    QString UIStrings::n() { return _table().text(#n); }
#define ORVEL_UI_INFO(n, e) ORVEL_UI_TEXT(n, "")
#define ORVEL_UI_COMPOSED(n, ...) ORVEL_UI_TEXT(n, "")
#define ORVEL_UI_ALIAS(n, o) ORVEL_UI_TEXT(n, "")
#define ORVEL_UI_MAP(n, K, ...) \
    std::map<K, QString> UIStrings::n() { return _typed_map<K>(#n); }
#include "Hushlens/UIStringsTable.def"
#undef ORVEL_UI_TEXT
#undef ORVEL_UI_INFO
#undef ORVEL_UI_COMPOSED
#undef ORVEL_UI_ALIAS
#undef ORVEL_UI_MAP

QString tr_global(const QString& text)
{
    return QCoreApplication::translate("global", text.toUtf8().constData());
}
