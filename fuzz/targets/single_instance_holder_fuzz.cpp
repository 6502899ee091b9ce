// The single-instance holder's record as a start reads it to find the running instance: a positive process id, and a
// channel only when its name fits a socket address; what is read is written back the same.
#include <sys/un.h>

#include "Common/Utils/OS/single_instance_holder.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<SingleInstanceHolder> holder = parse_single_instance_holder(orvel_fuzz::as_text(data, size));
    if (!holder)
        return 0;
    orvel_fuzz::check(holder->pid > 0, "a record of no process");
    if (holder->channel) {
        sockaddr_un address;
        socklen_t length = 0;
        orvel_fuzz::check(single_instance_channel_address(*holder->channel, address, length),
                          "a channel that fits no socket address");
    }
    orvel_fuzz::check(parse_single_instance_holder(format_single_instance_holder(*holder)) == holder,
                      "a record that does not read back as written");
    return 0;
}
