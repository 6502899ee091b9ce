#pragma once
#include <iostream>
#include <sstream>
#include <string>

namespace orvel_test {

// Captures what the library's loggers write to standard output (std::cout) while it lives.
class CapturedStdout
{
public:
    CapturedStdout() : _previous(std::cout.rdbuf(_buffer.rdbuf())) {}
    ~CapturedStdout() { std::cout.rdbuf(_previous); }
    CapturedStdout(const CapturedStdout&) = delete;
    CapturedStdout& operator=(const CapturedStdout&) = delete;

    std::string text() const { return _buffer.str(); }

private:
    std::ostringstream _buffer;
    std::streambuf* _previous;
};

}   // namespace orvel_test
