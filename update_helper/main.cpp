// Command-line update helper started by the application.
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s probe|download-in-background|install-staged-update --application-bundle PATH\n",
                     argv[0]);
        return 2;
    }
    std::fprintf(stderr, "OrvelUpdriftUpdater: mode %s is not available on this platform\n", argv[1]);
    return 1;
}
