#include "Common/Utils/OS/os_system_name.h"

#ifndef _WIN32
#include <sys/utsname.h>
#endif

std::string os_system_name()
{
#ifdef _WIN32
    return "Windows";
#else
    utsname name{};
    return ::uname(&name) == 0 ? std::string(name.sysname) : std::string();
#endif
}
