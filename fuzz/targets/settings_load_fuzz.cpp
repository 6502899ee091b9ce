// The settings file as the store reads it at start-up, in both forms: the input as the bytes of a plain
// "settings.json" and of a masked "settings.bin". Whatever the bytes, the store keeps registered kinds, the bytes
// a save writes read back to the same values, and content it cannot use leaves every property at its default
// (load() then moves the file aside rather than leave it to be overwritten).
#include <QCoreApplication>

#include "Common/Utils/Template.h"
#include "fuzz/FuzzQuietLog.h"
#include "fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;
using orvel_json::Value;

class FuzzSettingsStore : public TemplateSettingsManager
{
public:
    explicit FuzzSettingsStore(const fs::path& path) : TemplateSettingsManager(path.string(), "Fuzz", "1")
    {
        _add("enabled", true);
        _add("volume", 3);
        _add("speed", 0.5);
        _add("name", "camera");
        _add("hotkeys", Value::array({"F1", "F2"}));
        Value window = Value::object();
        window["x"] = 10;
        window["title"] = "main";
        _add("window", window);
        _add("legacy_key", 1, {}, true);
    }
};

// One store per form, made once: a store's constructor makes its folder, and nothing else here touches a file.
FuzzSettingsStore& _store(const std::string& file_name)
{
    static FuzzSettingsStore plain(orvel_fuzz::scratch_folder() / "settings" / "settings.json");
    static FuzzSettingsStore masked(orvel_fuzz::scratch_folder() / "settings" / "settings.bin");
    return file_name == "settings.bin" ? masked : plain;
}

void _load_one(const std::string& file_name, const std::string& bytes)
{
    FuzzSettingsStore& store = _store(file_name);
    static const Value defaults = _store("settings.json")._property_values_dictionary();   // both forms alike

    store.setProperties(defaults, false, false);
    const auto ids = store._load_bytes(bytes);
    const Value loaded = store._property_values_dictionary();
    for (const auto& [id, value] : loaded.items())
        orvel_fuzz::check(orvel_json::kind_of(value) == orvel_json::kind_of(defaults[id]),
                          "a loaded property changed its kind");
    if (!ids) {
        // Unusable content (load() moves such a file aside): every property at its default.
        orvel_fuzz::check(loaded == defaults, "refused content changed properties");
        return;
    }

    const std::string saved = store._file_bytes();
    store.setProperties(defaults, false, false);
    orvel_fuzz::check(store._load_bytes(saved).has_value(), "saved settings do not load");
    orvel_fuzz::check(orvel_json::dump(store._property_values_dictionary()) == orvel_json::dump(loaded),
                      "saved settings read back differently");
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "settings_load_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    orvel_fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(orvel_fuzz::as_text(data, size));
    _load_one("settings.json", bytes);
    _load_one("settings.bin", bytes);
    return 0;
}
