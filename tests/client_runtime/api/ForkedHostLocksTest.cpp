#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "client_runtime/api/orvel_eye_tracker_api_impl.h"
#include "client_runtime/api/orvel_eye_tracker_sdk_contract_file.h"
#include "client_runtime/api/orvel_eye_tracker_utils.h"
#include "client_runtime/api/system_name.h"
#include "client_runtime/framework/logger.h"
#include "tests/client_runtime/support/CapturedStdout.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

using namespace corvane::orvel_eye_tracker;
namespace logging = corvane::framework::log;

namespace {

constexpr const char* FORK_TEST_LOGGER = "fork_test_logger";

// One use of a process-wide lock of the library, as a host's thread or the library's own makes it.
struct LockCase {
    const char* name;
    void (*use)();
};

// A host forks while another of its threads is inside the library: the child, which has only the thread that
// forked, must find each of the library's process-wide locks free.
class ForkedHostLocksTest : public orvel_test::ScratchHomeTest, public ::testing::WithParamInterface<LockCase>
{
protected:
    ForkedHostLocksTest()
        : _contract("ORV_COMMS_FILE", (home() / "orv_comms.json").string())
    {
        // A contract the readers refuse (writable by others), which each read tells to the refusal log.
        const auto contract = _scratch.write_file("orv_comms.json", "{}");
        ::chmod(contract.c_str(), 0666);
        logging::SimpleLogger::init_singleton(
            FORK_TEST_LOGGER, std::make_shared<std::ofstream>("/dev/null"), logging::ERROR);
    }

    orvel_test::ScopedEnv _contract;
};

TEST_P(ForkedHostLocksTest, ChildForkedWhileAnotherThreadHoldsTheLockCanTakeIt)
{
    orvel_test::CapturedStdout refusals;   // told once, before the forks
    GetParam().use();
    std::atomic<bool> stop { false };
    std::thread using_it([&stop] {
        while (!stop.load())
            GetParam().use();
    });

    constexpr int FORKS = 1000;
    std::string report;
    for (int i = 0; i < FORKS && report.empty(); ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            GetParam().use();
            _exit(0);
        }
        if (child < 0) {
            report = "no fork";
            break;
        }
        // Polled often: the children end at once, and there are many.
        const int status = orvel_test::wait_for_exit(child, std::chrono::seconds(5), std::chrono::microseconds(200));
        if (status != 0)
            report
                = "child " + std::to_string(i + 1) + (status == -1 ? " hung" : " ended with " + std::to_string(status));
    }
    stop.store(true);
    using_it.join();
    EXPECT_EQ(report, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ForkedHostLocksTest,
    ::testing::Values(LockCase { "Logger", [] { ORV_LOG_ERROR(FORK_TEST_LOGGER, "a line"); } },
        LockCase { "SystemNameSeam", [] { testing_api::set_system_name(std::nullopt); } },
        LockCase { "LauncherSeam", [] { testing_api::set_launcher(nullptr); } },
        LockCase { "ContractOwnerSeam", [] { testing_api::set_contract_owner(std::nullopt); } },
        LockCase { "FreetrackRegistration", [] { private_ext::freetrack_get_registered_program_profile_id(); } },
        LockCase { "ContractRefusalLog", [] { read_sdk_contract(); } },
        LockCase { "LauncherContractRefusalLog", [] { read_trusted_sdk_contract(::geteuid()); } }),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

}   // namespace
