#include "Common/Backend/client_endpoint_folder.h"

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "Common/Utils/OS/private_folder.h"

namespace {

constexpr std::size_t LONGEST_ENDPOINT_NAME = sizeof("/comms1") - 1;

std::string _folder_for(const std::string& base, const std::string& user_folder)
{
    return (std::filesystem::path(base) / ("orvel-" + fnv1a_hex(user_folder))).string();
}

}   // namespace

bool client_endpoint_paths_fit(const std::string& folder)
{
    return !folder.empty() && folder.size() + LONGEST_ENDPOINT_NAME <= CLIENT_ENDPOINT_PATH_MAXIMUM;
}

ClientEndpointFolder choose_client_endpoint_folder(const std::string& user_folder)
{
    return choose_client_endpoint_folder(user_folder, std::getenv("XDG_RUNTIME_DIR"), "/tmp");
}

ClientEndpointFolder choose_client_endpoint_folder(const std::string& user_folder, const char* runtime_folder,
                                                   const std::string& short_base)
{
    if (client_endpoint_paths_fit(user_folder))
        return {user_folder, {}};
    std::string why_not;
    if (runtime_folder != nullptr && is_private_folder(runtime_folder)) {
        const std::string folder = _folder_for(runtime_folder, user_folder);
        if (client_endpoint_paths_fit(folder) && make_private_folder(folder, why_not))
            return {folder, {}};
    }
    const std::string base = (std::filesystem::path(short_base) / ("orvel-eye-tracker-" + std::to_string(::geteuid())))
                                 .string();
    const std::string folder = _folder_for(base, user_folder);
    if (!client_endpoint_paths_fit(folder))
        return {{}, "no folder for the endpoints fits a socket address: " + folder};
    if (!make_private_folder(base, why_not) || !make_private_folder(folder, why_not))
        return {{}, why_not};
    return {folder, {}};
}
