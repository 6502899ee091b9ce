#pragma once
#include <filesystem>

namespace orvel_test {

// The next read of the file now at `path` fails with EIO, as a disk or a network share that hiccups once makes it;
// later reads and every other file read as usual. The test binary's own read (and renameat2) stand in for the
// system's.
void fail_next_read_of(const std::filesystem::path& path);
// Whether that read is still to come (and no longer, once asked).
bool next_read_still_to_fail();
// The next rename that must not replace its target (a file moved aside) fails with EIO.
void fail_next_rename_aside();

}   // namespace orvel_test
