#pragma once
#include <string>

#include "Common/Utils/OS/single_instance_lock.h"

// The claim of being the one instance where its lock file cannot be used: a socket bound to a name in Linux's
// abstract namespace, which the system gives to one socket at a time and frees however the process ends. It only
// holds the name and never listens. Close-on-exec. Always Unavailable outside Linux. Not thread-safe; one owner.
class SingleInstanceNameClaim
{
public:
    using State = SingleInstanceLock::State;

    // Tries once, without waiting. An empty name is Unavailable.
    explicit SingleInstanceNameClaim(std::string name);
    ~SingleInstanceNameClaim();
    SingleInstanceNameClaim(const SingleInstanceNameClaim&) = delete;
    SingleInstanceNameClaim& operator=(const SingleInstanceNameClaim&) = delete;

    State state() const { return _state; }
    // From HeldElsewhere, tries once more; true when the claim is now held here.
    bool retry();

    // "@" and the name, as the system's socket lists show it.
    std::string description() const;
    // Why the name cannot be had at all: the system's reason; empty otherwise.
    const std::string& failure() const { return _failure; }

private:
    void _try_bind();

    std::string _name;
    int _fd = -1;   // owned; bound while Held
    State _state = State::Unavailable;
    std::string _failure;
};
