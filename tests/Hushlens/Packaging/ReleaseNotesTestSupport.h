#pragma once
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Hushlens/Packaging/release_notes.h"

namespace release_notes_test {

// The text of the release-notes failure a call raises, or "" when it succeeds.
inline std::string failure_of(const std::function<void()>& call)
{
    try {
        call();
    } catch (const release_notes::ReleaseNotesError& error) {
        return error.what();
    }
    return {};
}

inline QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

}   // namespace release_notes_test
