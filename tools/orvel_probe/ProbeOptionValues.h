#pragma once
#include <cstdio>
#include <stdexcept>
#include <string>

#include "Common/Utils/Json.h"
#include "tools/tool_args/ToolArgs.h"

// A word a subcommand cannot take: the probe ends with it, its usage and status 2, having run nothing.
class ProbeUsageError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// A number given to `option`, read as every tool reads one (ToolArgs.h): a word that is no finite number from `low`
// to `high` is a ProbeUsageError naming the option.
inline double probe_number(const std::string& option, const std::string& text, double low, double high)
{
    if (const auto value = tool_args::number(text, low, high))
        return *value;
    char range[64];
    std::snprintf(range, sizeof range, "%g to %g", low, high);
    throw ProbeUsageError(option + " needs a number from " + range + ", not " + text);
}

inline long long probe_whole(const std::string& option, const std::string& text, long long low, long long high)
{
    if (const auto value = tool_args::whole(text, low, high))
        return *value;
    throw ProbeUsageError(
        option + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", not " + text);
}

// A JSON value given as a word on the command line: a word that is no JSON is a ProbeUsageError naming `what`.
inline orvel_json::Value probe_json(const std::string& what, const std::string& text)
{
    std::string error;
    if (auto value = orvel_json::try_parse(text, &error))
        return std::move(*value);
    throw ProbeUsageError(what + " needs a JSON value, not " + text + " (" + error + ")");
}
