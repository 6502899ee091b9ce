// Probe subcommands for the product identity: texts, colours, information values, resources, share addresses.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <set>

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <nlohmann/json.hpp>

#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Common/variant_app_color_definitions.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "Hushlens/Variant/Tandel/AppVariant.h"
#include "Hushlens/Variant/Tandel/variant_app_color_definitions.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"
#include "tools/orvel_probe/ProbeCommands.h"

namespace {

std::string _json_text(const QString& text)
{
    return nlohmann::json(text.toStdString()).dump();
}

void _print_entries(const ColorTable& table)
{
    for (const ColorTable::Entry& entry : table.entries())
        std::printf("%s %s %s\n", entry.name.c_str(), entry.placeholder.c_str(), entry.value.toUtf8().constData());
}

}   // namespace

int probe_uistrings(const ProbeArguments& arguments)
{
    bool with_variant = true;
    std::set<std::string> wanted;
    for (const std::string& argument : arguments) {
        if (argument == "--no-variant")
            with_variant = false;
        else
            wanted.insert(argument);
    }
    Info::initialize(AppInfo());
    UIStrings::ensure_built();
    if (with_variant)
        UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
    for (const std::string& name : wanted) {
        if (!UIStrings::contains(name)) {
            std::fprintf(stderr, "uistrings: no entry %s\n", name.c_str());
            return 1;
        }
    }
    for (const std::string& name : UIStrings::names()) {
        if (!wanted.empty() && !wanted.contains(name))
            continue;
        const UIStringValue& value = UIStrings::value(name);
        if (const QString* text = std::get_if<QString>(&value)) {
            std::printf("%s\t%s\n", name.c_str(), _json_text(*text).c_str());
            continue;
        }
        for (const UIStringMapItem& item : std::get<std::vector<UIStringMapItem>>(value))
            std::printf("%s[%s]\t%s\n", name.c_str(), item.member.c_str(), _json_text(item.text).c_str());
    }
    return 0;
}

int probe_colors(const ProbeArguments& arguments)
{
    const std::string which = arguments.empty() ? "" : arguments.front();
    if (which == "--common") {
        _print_entries(CommonStyleSheetColors());
    } else if (which == "--variant") {
        _print_entries(variant_tandel::StylesheetColors());
    } else if (which == "--merged") {
        Info::initialize_colors_module(variant_tandel::StylesheetColors(), CommonStyleSheetColors());
        _print_entries(Info::Colors());
    } else {
        std::fputs("usage: orvel_probe colors --common|--variant|--merged\n", stderr);
        return 2;
    }
    return 0;
}

int probe_info(const ProbeArguments& arguments)
{
    if (arguments.size() != 1) {
        std::fputs("usage: orvel_probe info NAME\n", stderr);
        return 2;
    }
    Info::initialize(AppInfo());
    const auto value = Info::value_of(arguments.front());
    if (!value.has_value()) {
        std::fprintf(stderr, "info: Info declares no entry %s\n", arguments.front().c_str());
        return 1;
    }
    if (const QString* text = std::get_if<QString>(&*value)) {
        std::printf("%s\n", text->toUtf8().constData());
    } else if (const QStringList* list = std::get_if<QStringList>(&*value)) {
        nlohmann::json array = nlohmann::json::array();
        for (const QString& item : *list)
            array.push_back(item.toStdString());
        std::printf("%s\n", array.dump().c_str());
    } else if (const bool* flag = std::get_if<bool>(&*value)) {
        std::printf("%s\n", *flag ? "true" : "false");
    } else {
        std::printf("%lld\n", static_cast<long long>(std::get<qint64>(*value)));
    }
    return 0;
}

int probe_resources(const ProbeArguments& arguments)
{
    AppVariant::register_resources();
    if (arguments.size() == 1 && arguments.front() == "--list") {
        QStringList paths;
        for (const char* folder : {":/Icons", ":/Stylesheets", ":/Translations"}) {
            QDirIterator it(QString::fromLatin1(folder), QDir::Files);
            while (it.hasNext())
                paths << it.next();
        }
        paths.sort();
        for (const QString& path : paths) {
            const bool zlib = QResource(path).compressionAlgorithm() == QResource::ZlibCompression;
            std::printf("%s\t%s\n", path.toUtf8().constData(), zlib ? "zlib" : "none");
        }
        return 0;
    }
    if (arguments.size() == 2 && arguments.front() == "--cat") {
        QFile file(QString::fromStdString(arguments[1]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "resources: cannot open %s\n", arguments[1].c_str());
            return 1;
        }
        const QByteArray bytes = file.readAll();
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
        return 0;
    }
    std::fputs("usage: orvel_probe resources --list | --cat PATH\n", stderr);
    return 2;
}

int probe_share_url(const ProbeArguments& arguments)
{
    static const std::map<std::string, std::string> TEMPLATES = {
        {"twitter", "SHARE_ON_TWITTER_URL"}, {"facebook", "SHARE_ON_FACEBOOK_URL"}, {"reddit", "SHARE_ON_REDDIT_URL"}};
    const auto found = arguments.size() == 2 ? TEMPLATES.find(arguments.front()) : TEMPLATES.end();
    if (found == TEMPLATES.end()) {
        std::fputs("usage: orvel_probe share-url twitter|facebook|reddit WEBSITE\n", stderr);
        return 2;
    }
    const QUrl url = fill_share_url(variant_ui_strings().at(found->second), QString::fromStdString(arguments[1]));
    if (!url.isValid()) {
        std::fprintf(stderr, "share-url: invalid address: %s\n", url.errorString().toUtf8().constData());
        return 1;
    }
    std::printf("%s\n", url.toString(QUrl::FullyEncoded).toUtf8().constData());
    return 0;
}
