// Reads a refused contract file (ORV_COMMS_FILE) in main and again from a static object's destructor that runs
// after the reader's own statics would have been torn down (this object is built before their first use, so it is
// destroyed after them), as the request thread does while a game's exit handlers run.
// "same" reads the same file again, "changed" a changed one, "gone" none there and then a refused one again.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "client_runtime/api/orvel_eye_tracker_sdk_contract_file.h"

namespace {

using corvane::orvel_eye_tracker::read_sdk_contract;

const char* g_mode = "same";

void _write(const char* text)
{
    std::ofstream(std::getenv("ORV_COMMS_FILE"), std::ios::trunc) << text;
}

struct ReadsAtExit {
    ~ReadsAtExit()
    {
        if (std::strcmp(g_mode, "changed") == 0) {
            _write("neither is this");
        } else if (std::strcmp(g_mode, "gone") == 0) {
            std::remove(std::getenv("ORV_COMMS_FILE"));
            read_sdk_contract();
            _write("not a contract");
        }
        read_sdk_contract();
        std::printf("read during exit\n");
        std::fflush(stdout);
    }
};

ReadsAtExit reads_at_exit;

}   // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        g_mode = argv[1];
    _write("not a contract");
    read_sdk_contract();
    return 0;
}
