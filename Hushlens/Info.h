#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

#include "Hushlens/NamedValues.h"
#include "Hushlens/Variant/ColorTable.h"

// The product's identity: names, version, build id, window titles, web addresses by role, branding flags and the
// colour table. Filled once on the start-up thread (initialize, then initialize_colors_module); read-only after,
// from any thread.
class Info
{
public:
    Info() = delete;

    // Copies every declared entry that the table holds, by name and in ascending name order; other names are
    // ignored. A value of the wrong kind is logged and leaves the entry as it was.
    static void initialize(const NamedValues& module);

    // Makes the common table the application's colour table and writes every variant colour over it, in place.
    static void initialize_colors_module(ColorTable& variant_stylesheet_colors_module,
                                         ColorTable& common_stylesheet_colors_module);

    static bool is_initialized();
    static bool has_colors();
    // The merged common table itself. Throws std::logic_error before initialize_colors_module.
    static ColorTable& Colors();

    // By-name reading of a declared entry; no value for a name Info does not declare.
    static std::optional<NamedValue> value_of(std::string_view name);
    static std::vector<std::string> declared_names();

#define ORVEL_INFO_TEXT(n, d) static const QString& n();
#define ORVEL_INFO_TEXT_LIST(n) static const QStringList& n();
#define ORVEL_INFO_BOOL(n, d) static bool n();
#include "Hushlens/InfoEntries.def"
#undef ORVEL_INFO_TEXT
#undef ORVEL_INFO_TEXT_LIST
#undef ORVEL_INFO_BOOL

    // Declared values back, no colour table, not initialised.
    static void reset_for_testing();
};
