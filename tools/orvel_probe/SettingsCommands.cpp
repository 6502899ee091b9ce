// Subcommands for the JSON module, the tolerant coercions and the settings store.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "Common/Utils/Json.h"
#include "Common/Utils/JsonFileUtils.h"
#include "Common/Utils/Template.h"
#include "tools/orvel_probe/ProbeCommands.h"
#include "tools/orvel_probe/ProbeOptionValues.h"

namespace {

using orvel_json::Value;

struct JsonOptions {
    orvel_json::WriteOptions write;
    std::optional<std::string> prefix;
    std::vector<std::string> positional;
};

JsonOptions _parse_json_options(const ProbeArguments& arguments, bool with_prefix)
{
    JsonOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--ensure-ascii") {
            options.write.ensure_ascii = true;
        } else if (argument == "--sort-keys") {
            options.write.sort_keys = true;
        } else if (argument == "--trailing-newline") {
            options.write.trailing_newline = true;
        } else if (argument == "--indent" && i + 1 < arguments.size()) {
            options.write.indent = static_cast<int>(probe_whole(argument, arguments[++i], 0, 64));
        } else if (with_prefix && argument == "--prefix" && i + 1 < arguments.size()) {
            options.prefix = arguments[++i];
        } else if (argument.starts_with("--")) {
            throw ProbeUsageError("unknown or incomplete option " + argument);
        } else {
            options.positional.push_back(argument);
        }
    }
    if (options.positional.size() != 1)
        throw ProbeUsageError("expected one path");
    return options;
}

Value _read_stdin_json()
{
    const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    return orvel_json::parse(text);
}

Value _read_stdin_object()
{
    Value document = _read_stdin_json();
    if (!document.is_object())
        throw std::invalid_argument("standard input must hold a JSON object");
    return document;
}

void _print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// A store of whatever properties the caller registers.
class ProbeSettingsStore : public TemplateSettingsManager, public SingletonMetaClass<ProbeSettingsStore>
{
    friend class SingletonMetaClass<ProbeSettingsStore>;

public:
    using SingletonMetaClass<ProbeSettingsStore>::instance;

private:
    explicit ProbeSettingsStore(const std::string& path) : TemplateSettingsManager(path, "Probe", "1") {}
};

ProbeSettingsStore& _store_with(const std::string& path, const Value& defaults)
{
    ProbeSettingsStore& store = ProbeSettingsStore::instance(path);
    for (const auto& [property_id, value] : defaults.items())
        store._add(property_id, value);
    return store;
}

}   // namespace

int probe_json_format(const ProbeArguments& arguments)
{
    const JsonOptions options = _parse_json_options(arguments, false);
    _print(orvel_json::dump(JsonFileUtils::read_json_file(options.positional.front()), options.write));
    return 0;
}

int probe_json_write(const ProbeArguments& arguments)
{
    const JsonOptions options = _parse_json_options(arguments, true);
    if (!options.prefix.has_value())
        throw ProbeUsageError("json-write needs --prefix P");
    JsonFileUtils::atomic_write_json_file(options.positional.front(), _read_stdin_json(), *options.prefix,
                                          options.write.indent, options.write.ensure_ascii, options.write.sort_keys,
                                          options.write.trailing_newline);
    return 0;
}

int probe_settings_save(const ProbeArguments& arguments)
{
    if (arguments.size() != 1)
        throw ProbeUsageError("usage: settings-save PATH");
    _store_with(arguments.front(), _read_stdin_object()).save();
    return 0;
}

int probe_settings_load(const ProbeArguments& arguments)
{
    if (arguments.size() != 1)
        throw ProbeUsageError("usage: settings-load PATH");
    ProbeSettingsStore& store = _store_with(arguments.front(), _read_stdin_object());
    std::string out;
    for (const auto& property_id : store.load())
        out += property_id + "\n";
    out += "--\n" + store.to_string() + "\n";
    _print(out);
    return 0;
}

int probe_coerce(const ProbeArguments& arguments)
{
    if (arguments.size() < 2 || arguments.size() > 3)
        throw ProbeUsageError("usage: coerce bool|int|float|str|list_str VALUE [DEFAULT]");
    const std::string& kind = arguments[0];
    const Value value = probe_json("VALUE", arguments[1]);
    const std::optional<Value> default_value =
        arguments.size() == 3 ? std::optional<Value>(probe_json("DEFAULT", arguments[2])) : std::nullopt;
    auto need = [&](bool ok) {
        if (!ok)
            throw ProbeUsageError("DEFAULT is not of the kind " + kind + " answers");
    };
    Value result;
    if (kind == "bool") {
        need(!default_value || default_value->is_boolean());
        result = JsonFileUtils::coerce_bool(value, default_value ? default_value->get<bool>() : false);
    } else if (kind == "int") {
        need(!default_value || orvel_json::kind_of(*default_value) == orvel_json::Kind::Integer);
        result = JsonFileUtils::coerce_int(value, default_value ? default_value->get<std::int64_t>() : 0);
    } else if (kind == "float") {
        need(!default_value || default_value->is_number());
        result = JsonFileUtils::coerce_float(value, default_value ? default_value->get<double>() : 0.0);
    } else if (kind == "str") {
        need(!default_value || default_value->is_string());
        result = JsonFileUtils::coerce_str(value, default_value ? default_value->get<std::string>() : std::string());
    } else if (kind == "list_str") {
        std::optional<std::vector<std::string>> list;
        if (default_value && !default_value->is_null()) {
            need(default_value->is_array());
            list.emplace();
            for (const auto& element : *default_value) {
                need(element.is_string());
                list->push_back(element.get<std::string>());
            }
        }
        result = JsonFileUtils::coerce_list_str(value, list);
    } else {
        throw ProbeUsageError("unknown coercion " + kind);
    }
    _print(orvel_json::dump(result) + "\n");
    return 0;
}
