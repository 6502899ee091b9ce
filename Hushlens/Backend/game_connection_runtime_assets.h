#pragma once
#include <string>

// One staged client runtime library variant, as the client API controller publishes it to SDK clients.
struct OrvelSdkRuntimeVariant
{
    std::string os;
    std::string arch;
    std::string crt;
    std::string path;   // Windows variants carry the Wine drive form

    bool operator==(const OrvelSdkRuntimeVariant&) const = default;
};
