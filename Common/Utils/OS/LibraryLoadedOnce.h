#pragma once
#include <dlfcn.h>
#include <unistd.h>

#include <mutex>
#include <string>

// The function table of a system library that the program loads on first use instead of linking: loaded on the
// first call and kept for the life of the process (or until `use_file`); a failure is final and is written once as
// one line to the standard error stream, which is the log file in the application. Any thread.
template <typename Table>
class LibraryLoadedOnce
{
public:
    // Fills the table from the file; an empty text when it could, else the reason it could not. Runs under the lock.
    using Load = std::string (*)(const std::string& file, Table& table);

    // `file`: what the loader asks for; `failure`: what an error starts with ("the ... library cannot be loaded");
    // `logger`: the name the line starts with.
    LibraryLoadedOnce(const char* file, const char* failure, const char* logger, Load load)
        : _file(file), _failure(failure), _logger(logger), _load(load)
    {
    }

    // The table, or null with "<failure>: <reason>" in `error`.
    const Table* get(std::string& error)
    {
        std::string failure;
        {
            std::lock_guard held(_lock);
            if (!_tried) {
                _tried = true;
                const std::string reason = _load(_file_for_testing.empty() ? _file : _file_for_testing, _table);
                _loaded = reason.empty();
                _error = _loaded ? std::string() : _failure + ": " + reason;
                failure = _error;
            }
            error = _error;
            if (_loaded)
                return &_table;
        }
        if (!failure.empty()) {
            const std::string line = _logger + ": " + failure + "\n";
            [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
        }
        return nullptr;
    }

    // Loads `file` on the next call instead (empty: the usual file), forgetting what was loaded so far.
    void use_file(const std::string& file)
    {
        std::lock_guard held(_lock);
        _file_for_testing = file;
        _tried = false;
        _loaded = false;
        _table = Table{};
        _error.clear();
    }

private:
    const std::string _file;
    const std::string _failure;
    const std::string _logger;
    const Load _load;
    std::mutex _lock;   // guards everything below
    std::string _file_for_testing;
    bool _tried = false;
    Table _table{};
    bool _loaded = false;
    std::string _error;
};

// Looks `name` up in the loaded library; appends it to `missing` (comma-separated) when it is not there.
template <typename Function>
void resolve_library_function(void* handle, const char* name, Function& function, std::string& missing)
{
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    if (function == nullptr)
        missing += (missing.empty() ? "" : ", ") + std::string(name);
}
