// The packaging step's command line: prepares the packaged and the global release notes, or renders one view.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "Hushlens/Packaging/release_notes.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

using namespace release_notes;

const char* USAGE =
    "usage: orvel-release-notes bundled --source S --dest D --version V --whats-new-version W [--translations DIR]\n"
    "       orvel-release-notes global --source S --dest D --version V [--translations DIR]\n"
    "       orvel-release-notes render --source S --dest FILE [--distribution X] [--os Y] [--locale L]\n";

int _usage()
{
    std::fputs(USAGE, stderr);
    return 2;
}

// Options of one command: each given at most once, each known to the command.
std::optional<std::map<std::string, std::string>> _parse(int argc, char* argv[], const std::set<std::string>& known,
                                                          const std::set<std::string>& required)
{
    std::map<std::string, std::string> options;
    for (int i = 2; i < argc; i += 2) {
        const std::string name = argv[i];
        if (known.count(name) == 0 || i + 1 >= argc || options.count(name) > 0)
            return std::nullopt;
        options[name] = argv[i + 1];
    }
    for (const auto& name : required) {
        if (options.count(name) == 0)
            return std::nullopt;
    }
    return options;
}

std::optional<QString> _text(const std::map<std::string, std::string>& options, const std::string& name)
{
    const auto found = options.find(name);
    if (found == options.end())
        return std::nullopt;
    return QString::fromStdString(found->second);
}

std::optional<std::filesystem::path> _path(const std::map<std::string, std::string>& options, const std::string& name)
{
    const auto found = options.find(name);
    if (found == options.end())
        return std::nullopt;
    return std::filesystem::path(found->second);
}

int _run(const std::string& command, const std::map<std::string, std::string>& options)
{
    const std::filesystem::path source = options.at("--source");
    const std::filesystem::path dest = options.at("--dest");
    if (command == "bundled") {
        prepare_bundled_release_notes(source, dest, *_text(options, "--version"), *_text(options, "--whats-new-version"),
                                      _path(options, "--translations"));
    } else if (command == "global") {
        prepare_global_release_notes(source, dest, *_text(options, "--version"), _path(options, "--translations"));
    } else {
        // The renderer writes the locale unescaped into the document, so only known locales get that far.
        const QString locale = _text(options, "--locale").value_or(DEFAULT_RELEASE_NOTES_LOCALE);
        if (!RELEASE_NOTES_LOCALES.contains(locale))
            throw ReleaseNotesError("Unsupported release-note locale: " + quoted(locale));
        render_release_notes_file(source, dest, _text(options, "--distribution"), _text(options, "--os"), locale);
    }
    return 0;
}

int _run_tool(int argc, char* argv[])
{
    if (argc < 2)
        return _usage();
    const std::string command = argv[1];
    std::optional<std::map<std::string, std::string>> options;
    if (command == "bundled")
        options = _parse(argc, argv, {"--source", "--dest", "--version", "--whats-new-version", "--translations"},
                         {"--source", "--dest", "--version", "--whats-new-version"});
    else if (command == "global")
        options = _parse(argc, argv, {"--source", "--dest", "--version", "--translations"},
                         {"--source", "--dest", "--version"});
    else if (command == "render")
        options = _parse(argc, argv, {"--source", "--dest", "--distribution", "--os", "--locale"},
                         {"--source", "--dest"});
    if (!options)
        return _usage();
    try {
        return _run(command, *options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

}   // namespace

int main(int argc, char* argv[])
{
    return tool_args::checked_output_status("orvel-release-notes", _run_tool(argc, argv));
}
