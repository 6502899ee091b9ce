// Entry point of the application program.
#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include "Hushlens/Runtime/PackageTree.h"
#include "Hushlens/Variant/Tandel/AppVariantOrvelStandalone.h"
#include "Hushlens/Variant/Tandel/AppVariantPrepare.h"

namespace {

int g_signal_fds[2] = {-1, -1};

void _onTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; the event loop does the rest.
    [[maybe_unused]] const auto written = ::write(g_signal_fds[0], &byte, 1);
}

// SIGTERM and SIGINT end the event loop normally, so the process exits with status 0.
void _installTerminationHandler(QApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signal_fds) != 0) {
        std::perror("OrvelEyeTracker: socketpair");
        return;
    }
    auto* notifier = new QSocketNotifier(g_signal_fds[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(g_signal_fds[1], &byte, 1);
        QApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = _onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

}   // namespace

int main(int argc, char* argv[])
{
    // Before anything else: a misplaced packaged build stops here, before any window, log or setting exists.
    try {
        PackageTree::RUNTIME_PACKAGE_KIND();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "OrvelEyeTracker: %s\n", error.what());
        return 1;
    }
    PackageTree::configure_macos_packaged_core_path();

    // Info first, then the user folder and the log; the variant shell's tables before any Qt object exists.
    try {
        AppVariantPrepare::prepare(true, false, "OrvelEyeTracker");
        AppVariantOrvelStandalone::register_resources();
        AppVariantOrvelStandalone::load();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "OrvelEyeTracker: start failed: %s\n", error.what());
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    _installTerminationHandler(app);
    std::fprintf(stderr, "OrvelEyeTracker: started\n");
    const int status = QApplication::exec();
    std::fprintf(stderr, "OrvelEyeTracker: stopped\n");
    return status;
}
