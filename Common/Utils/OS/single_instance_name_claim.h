#pragma once
#include <optional>
#include <string>

#include <sys/types.h>

#include "Common/Utils/OS/single_instance_lock.h"

// The claim of being the one instance where its lock file cannot be used: a socket bound to a name in Linux's
// abstract namespace, which the system gives to one socket at a time and frees however the process ends. It only
// holds the name and never listens. Close-on-exec. Always Unavailable outside Linux. Not thread-safe; one owner.
// Any account can bind the name first: a name bound by another account holds nothing of this user's, and the claim
// moves on to the next of its choices (single_instance_name_choices). A claim that finds another of its choices
// bound by this user lets its own go, so two starts that saw different names taken never both hold one.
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

    // "@" and the name held, or else the first choice, as the system's socket lists show it.
    std::string description() const;
    // Why the name cannot be had at all: the system's reason; empty otherwise.
    const std::string& failure() const { return _failure; }
    // The account that had bound the first choice, when another than this one, at the last try.
    std::optional<uid_t> other_account() const { return _other_account; }
    // The choice first tried: the name given.
    const std::string& name() const { return _name; }

private:
    void _try_bind();
    // One choice, whose owner the look before saw: true when the try ends there (held here, held by this user
    // elsewhere, or a failure).
    bool _try_bind_choice(const std::string& choice, std::optional<uid_t> seen_owner);
    bool _another_choice_is_this_users(const std::string& held) const;

    std::string _name;
    std::string _held_name;   // the choice bound while Held
    std::optional<uid_t> _other_account;
    int _fd = -1;   // owned; bound while Held
    State _state = State::Unavailable;
    std::string _failure;
};
