// orvel_test_env PROGRAM [ARGUMENT...]: runs PROGRAM without the developer's desktop session (TestEnvironment.h), for
// the tests that are scripts, as the test mains do for the test programs. Answers 127 when PROGRAM cannot be run.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tests/support/TestEnvironment.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    orvel_test::leave_the_developers_session();
    ::execvp(argv[1], argv + 1);
    std::fprintf(stderr, "%s: cannot run %s: %s\n", argv[0], argv[1], std::strerror(errno));
    return 127;
}
