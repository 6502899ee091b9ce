#pragma once
#include <string>

// The running operating system's name as the platform branches compare it: "Windows", "Darwin" or "Linux"
// (another uname name is passed on unchanged).
std::string os_system_name();
