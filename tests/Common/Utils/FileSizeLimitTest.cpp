// Writers at the file size limit that a launcher, a container or `ulimit -f` sets: the write fails as a write,
// with EFBIG, and the writer keeps the previous file and says so; the process is never ended by SIGXFSZ.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/RegularFile.h"
#include "corvane/logging/module_logs.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

using orvel_test::ScratchFolder;

constexpr rlim_t LIMIT_BYTES = 4096;
const std::string OLD_CONTENT = "the previous content\n";
const std::string PAST_THE_LIMIT(2 * LIMIT_BYTES, 'x');

// Exit codes of the child, so that a failing row says what went wrong.
constexpr int KEPT = 0;
constexpr int NO_LIMIT = 2;
constexpr int NOT_REFUSED = 3;
constexpr int OTHER_REASON = 4;
constexpr int PREVIOUS_FILE_LOST = 5;

struct FileSizeLimitCase {
    const char* name;
    // Writes past the limit into `file`, which holds OLD_CONTENT; answers the write's errno, 0 when it went through.
    std::function<int(const fs::path& file)> write_past_the_limit;
    bool replaces;   // the writer puts a new file in place: the old one must then stay whole
    const char* said;   // what the standard error says about it
};

void PrintTo(const FileSizeLimitCase& row, std::ostream* out)
{
    *out << row.name;
}

class FileSizeLimitTest : public ::testing::TestWithParam<FileSizeLimitCase>
{
protected:
    // A child of its own: the limit and the signal's disposition are the process's.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    ScratchFolder _scratch;
};

// As a process started under the limit has it: SIGXFSZ at its default action, which ends the process.
int _run_under_the_limit(const FileSizeLimitCase& row, const fs::path& file)
{
    struct sigaction by_default {
    };
    by_default.sa_handler = SIG_DFL;
    sigemptyset(&by_default.sa_mask);
    rlimit limit { LIMIT_BYTES, LIMIT_BYTES };
    if (::sigaction(SIGXFSZ, &by_default, nullptr) != 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return NO_LIMIT;
    const int error = row.write_past_the_limit(file);
    if (error == 0)
        return NOT_REFUSED;
    if (error != EFBIG)
        return OTHER_REASON;
    if (row.replaces && ScratchFolder::read_file(file) != OLD_CONTENT)
        return PREVIOUS_FILE_LOST;
    return KEPT;
}

int _error_of(const std::function<void()>& write)
{
    try {
        write();
        return 0;
    } catch (const fs::filesystem_error& failure) {
        return failure.code().value();
    }
}

TEST_P(FileSizeLimitTest, TheWriteFailsAndTheProcessRunsOn)
{
    const fs::path file = _scratch.write_file("file.txt", OLD_CONTENT);
    EXPECT_EXIT(std::_Exit(_run_under_the_limit(GetParam(), file)), ::testing::ExitedWithCode(KEPT), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileSizeLimitTest,
    ::testing::Values(
        FileSizeLimitCase { "AtomicWriter",
            [](const fs::path& file) { return _error_of([&] { atomic_write_file(file, PAST_THE_LIMIT); }); }, true,
            "" },
        FileSizeLimitCase { "AtomicWriterWithRandomTemporary",
            [](const fs::path& file) {
                AtomicWriteOptions options;
                options.temp_prefix = file.string() + ".";
                return _error_of([&] { atomic_write_file(file, PAST_THE_LIMIT, options); });
            },
            true, "" },
        FileSizeLimitCase { "RegularFileWrite",
            [](const fs::path& file) {
                return _error_of([&] { regular_file::write(file, PAST_THE_LIMIT, 0644, "cannot write"); });
            },
            false, "" },
        FileSizeLimitCase { "RegularFileAppend",
            [](const fs::path& file) {
                const int fd = regular_file::open(file, O_WRONLY | O_APPEND, 0, "cannot write");
                const std::error_code error = regular_file::write_all(fd, PAST_THE_LIMIT);
                ::close(fd);
                return error.value();
            },
            false, "" },
        FileSizeLimitCase { "NativeModuleLog",
            [](const fs::path& file) {
                return corvane::logging::append_to_module_log("module", file.string(), PAST_THE_LIMIT).value();
            },
            false, "module: cannot write .*file.txt: File too large; its lines are dropped until it can" },
        FileSizeLimitCase { "ProgramLog",
            [](const fs::path& file) {
                Logger::setPath(file.string());
                Logger::setPrintToFile(true);
                Logger::logw(PAST_THE_LIMIT);
                Logger::logw("and the next line");
                return EFBIG;   // said on the standard error, looked for below
            },
            false,
            "Logger: cannot write the log file .*file.txt: File too large; log lines are lost until it can be" }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
