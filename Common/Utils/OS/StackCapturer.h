#pragma once
#include <optional>
#include <string>
#include <vector>

struct StackFrame {
    std::string file;       // source file, or the module when no line information is available
    int line = 0;           // 0 when unknown
    std::string function;   // demangled where possible
};

// Reads the call stack of one thread (the GUI thread) from another thread.
class StackCapturer
{
public:
    virtual ~StackCapturer() = default;

    // Outermost call first, innermost last; none when the stack cannot be obtained.
    virtual std::optional<std::vector<StackFrame>> capture() = 0;

    // Loads what capture() needs, on the capturing thread before the first capture: a thread frozen inside the
    // dynamic loader must not hold up its own report.
    virtual void prepare() {}
};
