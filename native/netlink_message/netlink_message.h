#pragma once
#include <linux/netlink.h>

// The netlink readers' walk over one received buffer.
namespace netlink_message {

// Whether `message` is whole within the `left` bytes that remain: what NLMSG_OK says, without its comparisons of
// signed with unsigned. A message shorter than its header or longer than what is left ends the walk.
bool fits(const nlmsghdr* message, int left);

}   // namespace netlink_message
