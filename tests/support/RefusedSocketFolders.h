#pragma once
#include <filesystem>
#include <vector>

namespace orvel_test {

// While it lives, a socket file bound in one of `folders` (or below) is refused with `error`, as a vfat, exFAT or
// FUSE mount refuses one (EPERM, EOPNOTSUPP); everything else the folders hold works as before. Any thread's bind
// is judged, libzmq's too, in a test program that exports its bind ("LINKER:--export-dynamic-symbol=bind"): libzmq,
// loaded at run time, finds the program's bind only among its dynamic symbols.
class RefusedSocketFolders
{
public:
    RefusedSocketFolders(std::vector<std::filesystem::path> folders, int error);
    ~RefusedSocketFolders();
    RefusedSocketFolders(const RefusedSocketFolders&) = delete;
    RefusedSocketFolders& operator=(const RefusedSocketFolders&) = delete;

    int refused() const;   // binds refused so far
};

}   // namespace orvel_test
