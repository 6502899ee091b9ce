#pragma once
#include <string_view>

#include <re2/re2.h>

// Patterns over outside input. RE2 runs in linear time with a bounded stack whatever the text, where std::regex
// recurses per character. Texts are matched as bytes (Latin-1 mode), so every byte stands for itself, as it did
// for std::regex over char. `[[:space:]]` is the set `\s` meant there: space, \t, \n, \v, \f and \r.
namespace byte_pattern {

// A bad pattern shows in ok(); nothing is printed, also when a long text makes RE2 leave its DFA for the NFA.
inline RE2::Options options(bool case_sensitive = true)
{
    RE2::Options result;
    result.set_encoding(RE2::Options::EncodingLatin1);
    result.set_log_errors(false);
    result.set_case_sensitive(case_sensitive);
    return result;
}

inline re2::StringPiece piece(std::string_view text)
{
    return re2::StringPiece(text.data(), text.size());
}

}   // namespace byte_pattern
