#include "corvane/modules/module_file.h"

#include <dlfcn.h>

#include <filesystem>

namespace corvane::modules {

std::vector<std::string> module_candidates(const std::string& file_for_testing, const char* file_name,
                                           const char* build_file)
{
    if (!file_for_testing.empty())
        return {file_for_testing};
    std::vector<std::string> files;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        files.push_back((program.parent_path() / file_name).string());
    if (build_file != nullptr && (files.empty() || files.front() != build_file))
        files.push_back(build_file);
    return files;
}

std::optional<OpenedModule> open_module(const std::string& file, const char* entry, std::string& reasons)
{
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        reasons += "; " + file + ": no such file";
        return std::nullopt;
    }
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = ::dlerror();
        reasons += "; " + file + ": " + (why != nullptr ? why : "cannot be loaded");
        return std::nullopt;
    }
    return OpenedModule{handle, ::dlsym(handle, entry)};
}

void refuse_module(const OpenedModule& module, const std::string& file, const std::string& why, std::string& reasons)
{
    reasons += "; " + file + ": " + why;
    ::dlclose(module.handle);
}

}   // namespace corvane::modules
