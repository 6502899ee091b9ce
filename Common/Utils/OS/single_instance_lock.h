#pragma once
#include <string>

// The claim of being the one instance: an exclusive flock on a file in the user folder (single_instance_lock_path),
// held while the object lives and let go by the system however the process ends. Close-on-exec, so programs this
// process starts never hold it. The file is never removed: a start that opened it before the removal would lock a
// file nobody else finds. Not thread-safe; one owner.
class SingleInstanceLock
{
public:
    enum class State {
        Held,            // this object holds the claim
        HeldElsewhere,   // another open of the file holds it: another process, or another object here
        Unavailable,     // no file to lock (see failure())
    };

    // Tries once, without waiting. An empty path is Unavailable.
    explicit SingleInstanceLock(std::string path);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    State state() const { return _state; }
    // From HeldElsewhere, tries once more; true when the claim is now held here.
    bool retry();

    const std::string& path() const { return _path; }
    // Why there is no file to lock: the path and the system's reason; empty otherwise.
    const std::string& failure() const { return _failure; }

private:
    void _open();
    void _try_lock();

    std::string _path;
    int _fd = -1;   // owned; open while Held or HeldElsewhere
    State _state = State::Unavailable;
    std::string _failure;
};
