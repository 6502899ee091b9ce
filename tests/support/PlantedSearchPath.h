#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "tests/support/ScratchFolder.h"

// PATH values with an empty or relative entry, which would look in the working folder, and a working folder with a
// program planted where those entries point. Each row's `path` names the absolute folders by "HAS" (holds the real
// program) and "LACKS" (holds none).
namespace orvel_test {

struct PlantedSearchPathRow {
    std::string name;
    std::string path;
    bool real_found;   // whether the lookup must answer HAS's program; otherwise nothing
};

inline void PrintTo(const PlantedSearchPathRow& row, std::ostream* out)
{
    *out << row.name;
}

inline std::vector<PlantedSearchPathRow> planted_search_path_rows()
{
    return {
        { "DotFirst", ".:HAS", true },
        { "EmptyFirst", ":HAS", true },
        { "RelativeFolderFirst", "planted:HAS", true },
        { "EmptyLast", "LACKS:", false },
        { "DotOnly", ".", false },
        { "RelativeFolderOnly", "LACKS:planted", false },
    };
}

// Below `root`: work/NAME and work/planted/NAME (the planted programs, which leave work/planted-ran), has/NAME (the
// real one, `real_script`) and an empty lacks/. While it lives the working folder is work/.
class PlantedSearchPath
{
public:
    PlantedSearchPath(const ScratchFolder& root, const std::string& name, const std::string& real_script)
        : _root(root.path())
        , _name(name)
    {
        const std::string planted = "#!/bin/sh\n: > '" + (_root / "work/planted-ran").string() + "'\n";
        _executable(root.write_file("work/" + name, planted));
        _executable(root.write_file("work/planted/" + name, planted));
        _executable(root.write_file("has/" + name, real_script));
        std::filesystem::create_directories(_root / "lacks");
        _working.emplace(_root / "work");
    }

    std::string path_value(const PlantedSearchPathRow& row) const
    {
        std::string value = row.path;
        for (const auto& [word, folder] : { std::pair<std::string, std::string> { "HAS", has().string() },
                 std::pair<std::string, std::string> { "LACKS", (_root / "lacks").string() } }) {
            if (const auto at = value.find(word); at != std::string::npos)
                value.replace(at, word.size(), folder);
        }
        return value;
    }

    std::filesystem::path has() const { return _root / "has"; }
    std::filesystem::path real_program() const { return has() / _name; }
    bool planted_ran() const { return std::filesystem::exists(_root / "work/planted-ran"); }
    // What a lookup must answer for `row`.
    std::optional<std::filesystem::path> expected(const PlantedSearchPathRow& row) const
    {
        return row.real_found ? std::optional<std::filesystem::path>(real_program()) : std::nullopt;
    }

private:
    static void _executable(const std::filesystem::path& file) { ::chmod(file.c_str(), 0755); }

    std::filesystem::path _root;
    std::string _name;
    std::optional<ScopedWorkingFolder> _working;
};

}   // namespace orvel_test
