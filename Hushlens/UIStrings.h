#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QString>

#include "Common/Backend/backend_api_definitions.h"
#include "Hushlens/GUI/APIDefinitions.h"

// One display text of an enumeration member (or truth value) of a UI strings map.
struct UIStringMapItem {
    std::string member;   // the member's name, "false" or "true" for the truth-value map
    QString text;
};
using UIStringValue = std::variant<QString, std::vector<UIStringMapItem>>;
using NamedTexts = std::map<std::string, QString>;

// The table of user-visible texts, by name. Built once on first use (Info must be filled by then), with composed
// texts, aliases and maps fixed at that moment; the variant then replaces or adds texts. Built and changed on the
// start-up thread, only read afterwards. The table holds source texts: show them through tr_global().
class UIStrings
{
public:
    UIStrings() = delete;

    // Sets each named text, replacing or adding it; names that both begin and end with "__" are skipped.
    // Nothing is recomposed.
    static void replace_with_variant_ui_strings(const NamedTexts& variant_ui_strings_module);

    // Builds the table now if nothing has used it yet.
    static void ensure_built();

    // By-name reading. Reading a name the table does not hold, or a map as a text, is a fault of the reader:
    // it throws std::logic_error.
    static bool contains(std::string_view name);
    static QString text(std::string_view name);
    static const std::vector<UIStringMapItem>& map_items(std::string_view name);
    static const UIStringValue& value(std::string_view name);
    // Table order; names the variant added come last, in the order they were added.
    static std::vector<std::string> names();

#define ORVEL_UI_TEXT(n, t) static QString n();
#define ORVEL_UI_INFO(n, e) static QString n();
#define ORVEL_UI_COMPOSED(n, ...) static QString n();
#define ORVEL_UI_ALIAS(n, o) static QString n();
#define ORVEL_UI_MAP(n, K, ...) static std::map<K, QString> n();
#include "Hushlens/UIStringsTable.def"
#undef ORVEL_UI_TEXT
#undef ORVEL_UI_INFO
#undef ORVEL_UI_COMPOSED
#undef ORVEL_UI_ALIAS
#undef ORVEL_UI_MAP

    // Forgets the table, so the next use builds it again from the current Info.
    static void reset_for_testing();
};

// What a reader shows for a table text: its translation in the context "global", at display time.
QString tr_global(const QString& text);
