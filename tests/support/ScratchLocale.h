#pragma once
#include <clocale>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace orvel_test {

// A locale (UTF-8 unless another charset is named) made this process's for the object's life, as Qt makes the user's
// at every start. The packages carry the locales' sources only, so each is compiled once a process into a scratch
// folder; failure() says why one could not be made (a machine without localedef or the locale's source).
class ScratchLocale
{
public:
    explicit ScratchLocale(const std::string& language, const std::string& charset = "UTF-8")
    {
        const std::string name = language + "." + charset;
        const std::optional<std::string> folder = _compiled(language, charset, name);
        if (!folder)
            return;
        if (const char* path = std::getenv("LOCPATH"))
            _previous_path = path;
        _previous = std::setlocale(LC_ALL, nullptr);
        ::setenv("LOCPATH", folder->c_str(), 1);
        _active = std::setlocale(LC_ALL, name.c_str()) != nullptr;
        if (!_active) {
            _failure = "the C library refused the locale " + name + " compiled into " + *folder;
            _restore();
        }
    }
    ~ScratchLocale()
    {
        if (_active)
            _restore();
    }
    ScratchLocale(const ScratchLocale&) = delete;
    ScratchLocale& operator=(const ScratchLocale&) = delete;

    const std::optional<std::string>& failure() const { return _failure; }

private:
    std::optional<std::string> _compiled(const std::string& language, const std::string& charset,
                                         const std::string& name)
    {
        static std::unique_ptr<ScratchFolder> folder;
        static std::map<std::string, std::string> failures;   // by locale name
        if (const auto failed = failures.find(name); failed != failures.end()) {
            _failure = failed->second;
            return std::nullopt;
        }
        if (!folder)
            folder = std::make_unique<ScratchFolder>();
        if (!std::filesystem::exists(*folder / name)) {
            const ChildResult made
                = run_child("localedef", { "-i", language, "-f", charset, (*folder / name).string() });
            if (made.exit_code != 0 || !std::filesystem::exists(*folder / name)) {
                _failure = failures[name] = "localedef could not compile " + name + ": " + made.err;
                return std::nullopt;
            }
        }
        return folder->path().string();
    }

    void _restore()
    {
        if (_previous_path)
            ::setenv("LOCPATH", _previous_path->c_str(), 1);
        else
            ::unsetenv("LOCPATH");
        std::setlocale(LC_ALL, _previous.c_str());
    }

    std::string _previous = "C";
    std::optional<std::string> _previous_path;
    std::optional<std::string> _failure;
    bool _active = false;
};

}   // namespace orvel_test
