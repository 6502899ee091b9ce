// The settings file as the store reads it at start-up, in both forms: the input as a plain "settings.json" and
// as a masked "settings.bin". Whatever the bytes, the store keeps registered kinds, a save reads back to the same
// values, and a file it cannot use is moved aside rather than left to be overwritten.
#include <QCoreApplication>

#include <fcntl.h>

#include <fstream>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/Template.h"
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

void _write(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool _only_file_is(const fs::path& folder, const fs::path& file)
{
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path() == file ? 1 : 100;
    return count == 1;
}

void _load_one(const std::string& file_name, const std::string& bytes)
{
    const fs::path folder = orvel_fuzz::scratch_folder() / "settings";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / file_name;
    _write(file, bytes);

    FuzzSettingsStore defaults(file);
    const Value default_values = defaults._property_values_dictionary();

    FuzzSettingsStore store(file);
    const std::vector<std::string> ids = store.load();
    const Value loaded = store._property_values_dictionary();
    for (const auto& [id, value] : loaded.items())
        orvel_fuzz::check(orvel_json::kind_of(value) == orvel_json::kind_of(default_values[id]),
                          "a loaded property changed its kind");

    if (ids.empty() && !fs::exists(file)) {
        // Unusable content: moved aside, every property at its default.
        orvel_fuzz::check(loaded == default_values, "a refused file changed properties");
        return;
    }
    orvel_fuzz::check(_only_file_is(folder, file), "load left or moved files beside a usable settings file");

    store.save();
    orvel_fuzz::check(_only_file_is(folder, file), "save left a temporary file");
    FuzzSettingsStore reread(file);
    reread.load();
    orvel_fuzz::check(orvel_json::dump(reread._property_values_dictionary()) == orvel_json::dump(loaded),
                      "saved settings read back differently");
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "settings_load_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    // The store's error lines for every refused file would drown the run.
    static const int null_fd = ::open("/dev/null", O_WRONLY);
    Logger::set_output_fd_for_testing(null_fd);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(orvel_fuzz::as_text(data, size));
    _load_one("settings.json", bytes);
    _load_one("settings.bin", bytes);
    return 0;
}
