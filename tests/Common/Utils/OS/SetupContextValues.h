#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

// The KEY=VALUE lines of a Linux set-up context file, each value without its surrounding double quotes.
inline std::map<std::string, std::string> setup_context_values(const std::filesystem::path& file)
{
    std::map<std::string, std::string> values;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        std::string value = line.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        values[line.substr(0, equals)] = value;
    }
    return values;
}
