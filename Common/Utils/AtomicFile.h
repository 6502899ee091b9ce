#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

// The system calls an atomic write and a copy aside go through; tests derive from it to fail or record a step.
// Each call behaves like the POSIX call of the same name: -1 and errno on failure.
class FileOperations
{
public:
    virtual ~FileOperations() = default;

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* data, std::size_t size);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int fchmod(int fd, mode_t mode);
    virtual int fstat(int fd, struct stat* out);
    virtual int stat(const char* path, struct stat* out);
    virtual int lstat(const char* path, struct stat* out);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
    virtual int link(const char* from, const char* to);

    static FileOperations& system();
};

// Writes all of `bytes` to `fd` through `operations`, again after a signal or a short write: 0, or the errno of
// the write that failed (EIO for one that wrote nothing).
int write_whole(FileOperations& operations, int fd, std::string_view bytes);

// Flushes the names in `folder` (a rename, a new link) to disk; a folder that cannot be opened or synced is let be.
void sync_folder(const std::filesystem::path& folder, FileOperations& operations = FileOperations::system());

// Takes away what stands at a temporary name of the program's own when it is a link, a FIFO, a socket or a device:
// such a name is never written through nor waited on, and a save must not fail for as long as one stands there. A
// regular file (a crash's leftover) and a folder are left to the caller. Throws std::filesystem::filesystem_error
// when the name cannot be freed.
void clear_stray_temporary(const std::filesystem::path& path, FileOperations& operations = FileOperations::system());

struct AtomicWriteOptions {
    // Empty: the temporary file is "<target>.tmp", replacing whatever but a folder stands there. Otherwise it is
    // this prefix, 8 random characters of [a-z0-9_] and `temp_suffix`, created exclusively.
    std::string temp_prefix;
    std::string temp_suffix = ".json";
    // With a prefix: the regular files of ours in the folder named as this writer names its temporaries (the
    // prefix, 8 characters of that alphabet, the suffix) are removed first, what a write cut short by the end of
    // its process left. Only for a writer that no other thread or process can be running beside, in that folder.
    bool remove_stale_temporaries = false;
    // Permission bits of the new file. None: those of the existing target when it is a regular file (a link
    // followed), 0600 when something else stands there (a FIFO, a socket, a device), or the usual default under
    // the umask when there is nothing.
    std::optional<mode_t> mode;
    // An existing target is first opened for writing, untruncated and without waiting, so that a file the system
    // refuses to write fails the call (a rename would replace it anyway), leaving it as it was; so does a folder
    // there. A FIFO, a socket or a device there is not opened to wait on (RegularFile.h) and is replaced.
    bool refuse_unwritable_target = false;
    // Whether the content and the rename are flushed to disk before the call returns. Off only for a file
    // made again when it is found missing or different (a copy checked at every start): readers see the whole
    // old or the whole new file either way; a crash may lose a write that was not flushed.
    bool sync_to_disk = true;
};

// Writes `bytes` beside `target`, syncs them, renames them over the target and syncs the folder (no syncs when
// the options say so).
// The folder must exist; a target written as a folder's path ("x/", "x/.") is refused with EISDIR. Every failure
// removes the temporary file, leaves the target as it was and throws std::filesystem::filesystem_error with the
// errno and the path concerned.
void atomic_write_file(const std::filesystem::path& target, std::string_view bytes,
                       const AtomicWriteOptions& options = {}, FileOperations& operations = FileOperations::system());
