#pragma once
#include <memory>

namespace corvane::network {

// A sub-message that a message kept from frame to frame carries on some frames only. While absent it waits
// detached, so bringing it back allocates nothing after its first use; whoever brings it back sets every field
// it uses, so the bytes are those of a sub-message made anew.
template <class Part>
class KeptMessagePart
{
public:
    template <class Parent>
    Part* present(Parent* parent, bool (Parent::*has)() const, void (Parent::*set_allocated)(Part*),
                  Part* (Parent::*get)())
    {
        if (!(parent->*has)() && _spare)
            (parent->*set_allocated)(_spare.release());
        return (parent->*get)();
    }

    template <class Parent>
    void absent(Parent* parent, bool (Parent::*has)() const, Part* (Parent::*release)())
    {
        if ((parent->*has)())
            _spare.reset((parent->*release)());
    }

private:
    std::unique_ptr<Part> _spare;
};

}   // namespace corvane::network
