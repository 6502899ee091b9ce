#include "Common/Utils/OS/DebugInfoLibrary.h"

#include "Common/Utils/OS/LibraryLoadedOnce.h"

namespace {

// Fills `library` from the file, or gives the reason it cannot.
std::string _load(const std::string& file, DebugInfoLibrary& library)
{
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = ::dlerror();
        return reason != nullptr ? reason : file + ": cannot be loaded";
    }
    std::string missing;
    resolve_library_function(handle, "dwfl_begin", library.begin, missing);
    resolve_library_function(handle, "dwfl_end", library.end, missing);
    resolve_library_function(handle, "dwfl_linux_proc_report", library.linux_proc_report, missing);
    resolve_library_function(handle, "dwfl_report_end", library.report_end, missing);
    resolve_library_function(handle, "dwfl_addrmodule", library.addrmodule, missing);
    resolve_library_function(handle, "dwfl_module_addrname", library.module_addrname, missing);
    resolve_library_function(handle, "dwfl_module_addrdie", library.module_addrdie, missing);
    resolve_library_function(handle, "dwfl_module_getsrc", library.module_getsrc, missing);
    resolve_library_function(handle, "dwfl_lineinfo", library.lineinfo, missing);
    resolve_library_function(handle, "dwfl_module_info", library.module_info, missing);
    resolve_library_function(handle, "dwarf_getscopes", library.getscopes, missing);
    resolve_library_function(handle, "dwarf_getscopes_die", library.getscopes_die, missing);
    resolve_library_function(handle, "dwarf_tag", library.tag, missing);
    resolve_library_function(handle, "dwarf_attr", library.attr, missing);
    resolve_library_function(handle, "dwarf_formudata", library.formudata, missing);
    resolve_library_function(handle, "dwarf_getsrcfiles", library.getsrcfiles, missing);
    resolve_library_function(handle, "dwarf_filesrc", library.filesrc, missing);
    resolve_library_function(handle, "dwfl_linux_proc_find_elf", library.callbacks.find_elf, missing);
    resolve_library_function(handle, "dwfl_standard_find_debuginfo", library.callbacks.find_debuginfo, missing);
    if (!missing.empty()) {
        ::dlclose(handle);
        return file + ": lacks " + missing;
    }
    return {};
}

LibraryLoadedOnce<DebugInfoLibrary>& _library()
{
    static LibraryLoadedOnce<DebugInfoLibrary> library(DEBUG_INFO_LIBRARY_FILE,
                                                       "the debug information library cannot be loaded",
                                                       "LinuxStackCapturer", &_load);
    return library;
}

}   // namespace

const DebugInfoLibrary* debug_info_library(std::string& error)
{
    return _library().get(error);
}

namespace stack_capturer_testing {

void use_debug_info_library(const std::string& file)
{
    _library().use_file(file);
}

}   // namespace stack_capturer_testing
