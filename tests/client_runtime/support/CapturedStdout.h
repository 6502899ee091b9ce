#pragma once
#include <iostream>
#include <mutex>
#include <streambuf>
#include <string>

namespace orvel_test {

// Captures what the library's loggers write to standard output (std::cout) while it lives. The library's
// threads may write while the test reads, so the buffer takes a lock.
class CapturedStdout
{
public:
    CapturedStdout() : _previous(std::cout.rdbuf(&_buffer)) {}
    ~CapturedStdout() { std::cout.rdbuf(_previous); }
    CapturedStdout(const CapturedStdout&) = delete;
    CapturedStdout& operator=(const CapturedStdout&) = delete;

    std::string text() const { return _buffer.text(); }

private:
    class LockedBuffer : public std::streambuf
    {
    public:
        std::string text() const
        {
            std::lock_guard held(_lock);
            return _text;
        }

    protected:
        int_type overflow(int_type c) override
        {
            if (c != traits_type::eof()) {
                std::lock_guard held(_lock);
                _text.push_back(traits_type::to_char_type(c));
            }
            return c;
        }
        std::streamsize xsputn(const char* s, std::streamsize n) override
        {
            std::lock_guard held(_lock);
            _text.append(s, static_cast<size_t>(n));
            return n;
        }

    private:
        mutable std::mutex _lock;
        std::string _text;
    };

    LockedBuffer _buffer;
    std::streambuf* _previous;
};

}   // namespace orvel_test
