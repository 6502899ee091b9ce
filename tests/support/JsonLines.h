#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace orvel_test {

// A program's output of one JSON document a line, each line parsed (a line that is not JSON throws).
inline std::vector<nlohmann::json> json_lines(const std::string& out)
{
    std::vector<nlohmann::json> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(nlohmann::json::parse(out.substr(start, end - start)));
    return lines;
}

}   // namespace orvel_test
