#include "corvane/modules/module_file.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

namespace corvane::modules {

namespace {

// Why `file` is a library cut short (a copy or an update that did not finish), or no value. The loader maps each
// loaded segment from the file without looking at its size, and the first page it touches past the end kills the
// process with a bus error; what else is wrong with a file the loader says itself.
std::optional<std::string> _cut_short(const std::string& file)
{
    struct Descriptor {
        int fd;
        ~Descriptor()
        {
            if (fd >= 0)
                ::close(fd);
        }
    };
    const Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat info {};
    if (in.fd < 0 || ::fstat(in.fd, &info) != 0)
        return std::nullopt;
    const auto size = static_cast<std::uint64_t>(info.st_size);
    ElfW(Ehdr) header {};
    if (::pread(in.fd, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header)
        || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_phentsize != sizeof(ElfW(Phdr)))
        return std::nullopt;
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    const auto table_bytes = static_cast<ssize_t>(segments.size() * sizeof(ElfW(Phdr)));
    if (::pread(in.fd, segments.data(), static_cast<std::size_t>(table_bytes), static_cast<off_t>(header.e_phoff))
        != table_bytes)
        return std::nullopt;
    std::uint64_t needed = 0;
    for (const ElfW(Phdr)& segment : segments) {
        if (segment.p_type == PT_LOAD && segment.p_offset + segment.p_filesz > needed)
            needed = segment.p_offset + segment.p_filesz;
    }
    if (needed <= size)
        return std::nullopt;
    return "the file is cut short (" + std::to_string(size) + " of " + std::to_string(needed) + " bytes)";
}

}   // namespace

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
    if (const std::optional<std::string> cut = _cut_short(file)) {
        reasons += "; " + file + ": " + *cut;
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
