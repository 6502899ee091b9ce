#include "netlink_message/netlink_message.h"

namespace netlink_message {

bool fits(const nlmsghdr* message, int left)
{
    return left >= static_cast<int>(sizeof(nlmsghdr)) && message->nlmsg_len >= sizeof(nlmsghdr)
        && message->nlmsg_len <= static_cast<unsigned int>(left);
}

}   // namespace netlink_message
