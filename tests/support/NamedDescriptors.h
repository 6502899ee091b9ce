#pragma once
#include <map>
#include <string>

#include "Common/Utils/AtomicFile.h"

namespace orvel_test {

// File operations that know the path each open descriptor was opened by, so that a test can fail or note a step
// of one file (its flush, say) by its name.
class NamedDescriptors : public FileOperations
{
public:
    int open(const char* path, int flags, mode_t mode) override
    {
        const int fd = FileOperations::open(path, flags, mode);
        if (fd >= 0)
            _paths[fd] = path;
        return fd;
    }
    int close(int fd) override
    {
        _paths.erase(fd);
        return FileOperations::close(fd);
    }

protected:
    std::string path_of(int fd) const
    {
        const auto found = _paths.find(fd);
        return found != _paths.end() ? found->second : std::string();
    }

private:
    std::map<int, std::string> _paths;
};

}   // namespace orvel_test
