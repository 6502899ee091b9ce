// A stand-in for the application that the launcher starts: it reports what it was started with.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <dirent.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "client_runtime/api/orvel_eye_tracker_utils.h"

namespace {

nlohmann::json _open_descriptors()
{
    nlohmann::json fds = nlohmann::json::array();
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr)
        return fds;
    const int own = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const int fd = std::atoi(entry->d_name);
        if (fd != own)
            fds.push_back(fd);
    }
    ::closedir(dir);
    return fds;
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "exe-path") {
        std::cout << corvane::orvel_eye_tracker::get_current_process_executable_path().string();
        return 0;
    }
    const char* report = std::getenv("ORV_LAUNCH_REPORT");
    if (report == nullptr || *report == '\0')
        return 2;
    nlohmann::json out;
    out["argv"] = nlohmann::json::array();
    for (int i = 0; i < argc; ++i)
        out["argv"].push_back(argv[i]);
    out["fds"] = _open_descriptors();
    out["pid"] = ::getpid();
    out["sid"] = ::getsid(0);
    out["ppid"] = ::getppid();
    // Written whole, then renamed, so the test never reads half a report.
    const std::string temporary = std::string(report) + ".part";
    {
        std::ofstream file(temporary, std::ios::binary);
        file << out.dump();
    }
    std::filesystem::rename(temporary, report);
    return 0;
}
