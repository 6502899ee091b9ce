#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Finds and opens a module that a program loads on first use. Reasons are appended as "; FILE: reason", so that a
// caller names every file it tried. Any thread.
namespace corvane::modules {

// Where a module named `file_name` is looked for: `file_for_testing` alone when it is given, else beside the program
// first (as it is installed), then `build_file` where the build tree made it (null: nowhere else).
std::vector<std::string> module_candidates(const std::string& file_for_testing, const char* file_name,
                                           const char* build_file);

struct OpenedModule
{
    void* handle = nullptr;
    void* entry = nullptr;   // the entry's address; null when the module has none
};

// `file` opened (never closed once its table is taken: its code runs for as long as what it made), with the address
// of `entry`; no value, with the reason appended to `reasons`, when it is missing or cannot be loaded.
std::optional<OpenedModule> open_module(const std::string& file, const char* entry, std::string& reasons);

// Closes a module whose table the caller refused, appending why to `reasons`.
void refuse_module(const OpenedModule& module, const std::string& file, const std::string& why, std::string& reasons);

// The table of one module, loaded on the first call and kept for the life of the process (or until `use_file`).
template <typename Api>
class ModuleTable
{
public:
    using Load = const Api* (*)(const std::string& file, std::string& reasons);   // null: refused, reason appended
    using Describe = std::string (*)(const std::string& reasons);                 // the error of a failed load

    struct Loaded
    {
        const Api* api = nullptr;
        std::string error;          // when there is no table
        bool just_failed = false;   // this call tried and failed: the caller logs it once
    };

    Loaded get(const char* file_name, const char* build_file, Load load, Describe describe)
    {
        std::lock_guard held(_lock);
        Loaded loaded;
        if (!_tried) {
            _tried = true;
            std::string reasons;
            for (const std::string& file : module_candidates(_file_for_testing, file_name, build_file)) {
                _api = load(file, reasons);
                if (_api != nullptr)
                    break;
            }
            if (_api == nullptr) {
                _error = describe(reasons);
                loaded.just_failed = true;
            }
        }
        loaded.api = _api;
        loaded.error = _error;
        return loaded;
    }

    // Loads from `file` alone from now on (empty: where the program finds it); forgets the table loaded so far.
    void use_file(const std::string& file)
    {
        std::lock_guard held(_lock);
        _file_for_testing = file;
        _tried = false;
        _api = nullptr;
        _error.clear();
    }

private:
    std::mutex _lock;   // guards everything below
    std::string _file_for_testing;
    bool _tried = false;
    const Api* _api = nullptr;
    std::string _error;
};

}   // namespace corvane::modules
