#include "Common/Utils/AtomicFile.h"

#include <cerrno>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "Common/Utils/MkstempLeftovers.h"
#include "Common/Utils/OS/ProcessSignals.h"
#include "Common/Utils/RegularFile.h"

int FileOperations::open(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t FileOperations::read(int fd, void* data, std::size_t size)
{
    return ::read(fd, data, size);
}

ssize_t FileOperations::write(int fd, const void* data, std::size_t size)
{
    return ::write(fd, data, size);
}

int FileOperations::fsync(int fd)
{
    return ::fsync(fd);
}

int FileOperations::fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

int FileOperations::fstat(int fd, struct stat* out)
{
    return ::fstat(fd, out);
}

int FileOperations::stat(const char* path, struct stat* out)
{
    return ::stat(path, out);
}

int FileOperations::lstat(const char* path, struct stat* out)
{
    return ::lstat(path, out);
}

int FileOperations::close(int fd)
{
    return ::close(fd);
}

int FileOperations::rename(const char* from, const char* to)
{
    return ::rename(from, to);
}

int FileOperations::unlink(const char* path)
{
    return ::unlink(path);
}

int FileOperations::link(const char* from, const char* to)
{
    return ::link(from, to);
}

FileOperations& FileOperations::system()
{
    static FileOperations operations;
    return operations;
}

int write_whole(FileOperations& operations, int fd, std::string_view bytes)
{
    ignore_sigxfsz_once();
    while (!bytes.empty()) {
        const ssize_t written = operations.write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

namespace {

constexpr int RANDOM_NAME_ATTEMPTS = 100;
constexpr std::size_t RANDOM_NAME_LENGTH = 8;
constexpr std::string_view RANDOM_NAME_ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789_";
constexpr mode_t DEFAULT_NEW_FILE_MODE = 0666;   // reduced by the umask
// A device's or a FIFO's bits (0666 for /dev/zero) say nothing of who may read what is written in its place.
constexpr mode_t NOT_FROM_A_REGULAR_FILE_MODE = 0600;

[[noreturn]] void _throw_errno(const std::string& what, const std::filesystem::path& path, int error)
{
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// What stands at `path`, a link followed, when it is there and no regular file (RegularFile.h); none otherwise.
std::error_code _refusal_at(const std::filesystem::path& path, FileOperations& operations)
{
    struct stat info {};
    if (operations.stat(path.c_str(), &info) != 0)
        return {};
    return regular_file::refusal(info.st_mode);
}

std::string _random_characters(std::size_t count)
{
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, RANDOM_NAME_ALPHABET.size() - 1);
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(RANDOM_NAME_ALPHABET[pick(device)]);
    return out;
}

// Owns the temporary file until it has been renamed: closes and removes it on every other way out.
class TemporaryFile
{
public:
    explicit TemporaryFile(FileOperations& operations) : _operations(operations) {}
    ~TemporaryFile()
    {
        if (_fd >= 0)
            _operations.close(_fd);
        if (!_path.empty())
            _operations.unlink(_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void create(const std::filesystem::path& folder, const std::filesystem::path& target,
                const AtomicWriteOptions& options, mode_t mode)
    {
        if (options.temp_prefix.empty()) {
            const std::filesystem::path path = target.string() + ".tmp";
            // A stale file of an interrupted earlier write is replaced; a link there is not followed, and what is
            // no regular file is not ours to truncate (nor, for a FIFO, to wait on): it is taken away first.
            clear_stray_temporary(path, _operations);
            if (const std::error_code refused = _refusal_at(path, _operations))
                throw std::filesystem::filesystem_error("cannot create temporary file", path, refused);
            _fd = _operations.open(path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, mode);
            if (_fd < 0)
                _throw_errno("cannot create temporary file", path, errno);
            _path = path;
            struct stat info {};
            if (_operations.fstat(_fd, &info) == 0) {
                if (const std::error_code refused = regular_file::refusal(info.st_mode)) {
                    _path.clear();   // put there by someone else between the look and the open
                    throw std::filesystem::filesystem_error("cannot create temporary file", path, refused);
                }
            }
            if (const int flags = ::fcntl(_fd, F_GETFL); flags >= 0)
                ::fcntl(_fd, F_SETFL, flags & ~O_NONBLOCK);
            return;
        }
        if (options.remove_stale_temporaries)
            // A random name is never reused, so nothing else takes a killed write's file away.
            remove_leftover_temporaries(folder, options.temp_prefix, RANDOM_NAME_LENGTH, RANDOM_NAME_ALPHABET,
                                        options.temp_suffix);
        for (int attempt = 0; attempt < RANDOM_NAME_ATTEMPTS; ++attempt) {
            const std::filesystem::path path =
                folder / (options.temp_prefix + _random_characters(RANDOM_NAME_LENGTH) + options.temp_suffix);
            _fd = _operations.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
            if (_fd >= 0) {
                _path = path;
                return;
            }
            if (errno != EEXIST)
                _throw_errno("cannot create temporary file", path, errno);
        }
        _throw_errno("cannot create temporary file", folder, EEXIST);
    }

    void write_all(std::string_view bytes)
    {
        if (const int error = write_whole(_operations, _fd, bytes); error != 0)
            _throw_errno("cannot write temporary file", _path, error);
    }

    void set_mode(mode_t mode)
    {
        if (_operations.fchmod(_fd, mode) != 0)
            _throw_errno("cannot set permissions of temporary file", _path, errno);
    }

    void sync_and_close(bool sync)
    {
        if (sync && _operations.fsync(_fd) != 0)
            _throw_errno("cannot sync temporary file", _path, errno);
        const int fd = _fd;
        _fd = -1;
        if (_operations.close(fd) != 0)
            _throw_errno("cannot close temporary file", _path, errno);
    }

    void rename_over(const std::filesystem::path& target)
    {
        if (_operations.rename(_path.c_str(), target.c_str()) != 0)
            _throw_errno("cannot rename temporary file over target", target, errno);
        _path.clear();
    }

private:
    FileOperations& _operations;
    std::filesystem::path _path;   // empty once renamed
    int _fd = -1;
};

// Mode bits of an existing target, checking it can be written when asked; none when there is no target. Only a
// regular file gives its bits: what else stands there (a FIFO, a socket, a device, a link to one) is never opened
// to wait on and is replaced by an owner-only file; a folder, which the rename could not replace, is refused.
std::optional<mode_t> _existing_target_mode(const std::filesystem::path& target, bool refuse_unwritable,
                                            FileOperations& operations)
{
    struct stat info {};
    if (operations.stat(target.c_str(), &info) != 0) {
        if (!refuse_unwritable || errno == ENOENT)
            return std::nullopt;
    } else if (S_ISDIR(info.st_mode) && refuse_unwritable) {
        _throw_errno("cannot open file for writing", target, EISDIR);
    } else if (regular_file::refusal(info.st_mode)) {
        return NOT_FROM_A_REGULAR_FILE_MODE;
    } else if (!refuse_unwritable) {
        return info.st_mode & 07777;
    }
    // Not waited on should it have become a FIFO since the look; the descriptor's own kind decides.
    const int fd = operations.open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        if (errno == ENXIO)
            return NOT_FROM_A_REGULAR_FILE_MODE;   // a FIFO without a reader, or a device without its hardware
        _throw_errno("cannot open file for writing", target, errno);
    }
    const int status = operations.fstat(fd, &info);
    const int error = errno;
    operations.close(fd);
    if (status != 0)
        _throw_errno("cannot read file status", target, error);
    if (regular_file::refusal(info.st_mode))
        return NOT_FROM_A_REGULAR_FILE_MODE;
    return info.st_mode & 07777;
}

}   // namespace

void clear_stray_temporary(const std::filesystem::path& path, FileOperations& operations)
{
    struct stat info {};
    if (operations.lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))
        return;
    if (operations.unlink(path.c_str()) != 0 && errno != ENOENT)
        _throw_errno("cannot remove what stands at the temporary name", path, errno);
}

void sync_folder(const std::filesystem::path& folder, FileOperations& operations)
{
    // The new content is already in place; a folder that cannot be synced changes nothing for the caller.
    const int fd = operations.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    operations.fsync(fd);
    operations.close(fd);
}

void atomic_write_file(const std::filesystem::path& target, std::string_view bytes, const AtomicWriteOptions& options,
                       FileOperations& operations)
{
    // "x/" and "x/." name a folder, as open() takes them: the temporary beside the target would go inside it, and
    // the rename fail for a cause of its own making.
    const std::filesystem::path last = target.filename();
    if (!target.empty() && (last.empty() || last == "." || last == ".."))
        _throw_errno("cannot open file for writing", target, EISDIR);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    const auto existing_mode = _existing_target_mode(target, options.refuse_unwritable_target, operations);
    const std::optional<mode_t> mode = options.mode.has_value() ? options.mode : existing_mode;

    TemporaryFile temporary(operations);
    temporary.create(folder, target, options, mode.value_or(DEFAULT_NEW_FILE_MODE));
    if (mode.has_value())
        temporary.set_mode(*mode);   // the umask must not narrow the bits asked for
    temporary.write_all(bytes);
    temporary.sync_and_close(options.sync_to_disk);
    temporary.rename_over(target);
    if (options.sync_to_disk)
        sync_folder(folder, operations);
}
