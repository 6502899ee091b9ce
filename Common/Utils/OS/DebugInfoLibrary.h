#pragma once
#include <string>

#include <elfutils/libdw.h>
#include <elfutils/libdwfl.h>

// elfutils' libdw, loaded when the first stack is symbolised rather than with the program: only a freeze report
// needs it, and it and its decompressors are three of the libraries the loader would map at start.
// Any thread may ask; the library is loaded once and never unloaded.
struct DebugInfoLibrary {
    decltype(&dwfl_begin) begin;
    decltype(&dwfl_end) end;
    decltype(&dwfl_linux_proc_report) linux_proc_report;
    decltype(&dwfl_report_end) report_end;
    decltype(&dwfl_addrmodule) addrmodule;
    decltype(&dwfl_module_addrname) module_addrname;
    decltype(&dwfl_module_addrdie) module_addrdie;
    decltype(&dwfl_module_getsrc) module_getsrc;
    decltype(&dwfl_lineinfo) lineinfo;
    decltype(&dwfl_module_info) module_info;
    decltype(&dwarf_getscopes) getscopes;
    decltype(&dwarf_getscopes_die) getscopes_die;
    decltype(&dwarf_tag) tag;
    decltype(&dwarf_attr) attr;
    decltype(&dwarf_formudata) formudata;
    decltype(&dwarf_getsrcfiles) getsrcfiles;
    decltype(&dwarf_filesrc) filesrc;
    Dwfl_Callbacks callbacks;   // the library's own finders of a live process's files
};

// The file the loader asks for; the system's own search finds it, as it found the libraries linked at build time.
inline constexpr const char* DEBUG_INFO_LIBRARY_FILE = "libdw.so.1";

// The loaded library, or null with the reason in `error` ("the debug information library cannot be loaded: ...").
// The first failure is also written as one line to the standard error stream, which is the log file in the
// application. A failure is final for the process.
const DebugInfoLibrary* debug_info_library(std::string& error);

namespace stack_capturer_testing {

// Makes the next debug_info_library() load `file` instead (a missing one shows the failure); empty: the usual file.
void use_debug_info_library(const std::string& file);

}   // namespace stack_capturer_testing
