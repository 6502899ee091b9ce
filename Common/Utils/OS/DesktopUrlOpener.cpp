#include "Common/Utils/OS/DesktopUrlOpener.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QDesktopServices>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformservices.h>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/child_spawn.h"
#include "Common/Utils/OS/process_environment.h"
#include "Common/Utils/OS/program_search_path.h"

extern char** environ;

namespace {

// What the windows open: links, the release notes' mail link, folders.
constexpr const char* SCHEMES[] = { "http", "https", "mailto", "file" };
// setsid --fork ends once it has forked the opener.
constexpr int STARTER_WAIT_MS = 5000;

process_environment::Variables _environment_as_found()
{
    process_environment::Variables variables;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        const auto equals = text.find('=');
        if (equals != std::string_view::npos)
            variables.emplace_back(std::string(text.substr(0, equals)), std::string(text.substr(equals + 1)));
    }
    return process_environment::as_found(std::move(variables));
}

// Qt's own way, for when xdg-open cannot be started: its other openers, with this process's environment.
bool _open_as_qt_does(const QUrl& url)
{
    if (!url.isValid())
        return false;
    // Qt looks for its openers in PATH's relative entries too, below the working folder.
    const char* search_path = std::getenv("PATH");
    if (program_search_path::has_relative_entries(search_path)) {
        Logger::logw("DesktopUrlOpener.open: PATH holds a relative entry, where Qt would look for an opener too; the "
                     "address is not opened:", search_path);
        return false;
    }
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    QPlatformServices* services = integration != nullptr ? integration->services() : nullptr;
    if (services == nullptr)
        return false;
    if (url.isLocalFile() && !url.hasFragment())
        return services->openDocument(url);
    return services->openUrl(url);
}

enum class Start { Started, Refused, Unknown };   // Unknown: the opener may be running

// Waits for the starter, which only forks; past the bound it is killed. Without a pidfd (a kernel before 5.3) the
// wait is for its end.
Start _starter_outcome(pid_t pid)
{
    bool killed = false;
    int status = 0;
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        pollfd ended { pidfd, POLLIN, 0 };
        int ready = 0;
        do {
            ready = ::poll(&ended, 1, STARTER_WAIT_MS);
        } while (ready < 0 && errno == EINTR);
        ::close(pidfd);
        if (ready != 1) {
            Logger::logw("DesktopUrlOpener.open: the opener's starter did not end within", STARTER_WAIT_MS, "ms");
            ::kill(pid, SIGKILL);
            killed = true;
        }
    }
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return Start::Unknown;
    }
    if (killed)
        return Start::Unknown;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Start::Started : Start::Refused;
}

// Started as Qt starts an opener: in a session of its own, outliving this program, holding none of its
// descriptors (a camera or the single-instance lock would stay taken), and not left behind as a zombie.
Start _start_detached(const std::string& starter, const std::string& opener, const std::string& url)
{
    std::string starter_text = starter;
    std::string fork_option = "--fork";
    std::string opener_text = opener;
    std::string url_text = url;
    char* argv[] = { starter_text.data(), fork_option.data(), opener_text.data(), url_text.data(), nullptr };

    std::vector<std::string> env_texts;
    for (const auto& [name, value] : _environment_as_found())
        env_texts.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& text : env_texts)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    ChildSpawn spawn;
    spawn.path = argv[0];
    spawn.argv = argv;
    spawn.envp = envp.data();
    spawn.stdin_fd = ChildSpawn::NULL_DEVICE;
    spawn.close_other_descriptors = true;
    pid_t pid = -1;
    if (const int failed = spawn_child(spawn, pid); failed != 0) {
        Logger::logw("DesktopUrlOpener.open: cannot start", starter, "-", std::strerror(failed));
        return Start::Refused;
    }
    return _starter_outcome(pid);
}

}   // namespace

DesktopUrlOpener::DesktopUrlOpener()
{
    for (const char* scheme : SCHEMES)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

DesktopUrlOpener::~DesktopUrlOpener()
{
    for (const char* scheme : SCHEMES)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

bool DesktopUrlOpener::open(const QUrl& url)
{
    if (!url.isValid())
        return false;
    // Qt's first choice, looked for on the search path.
    const std::optional<std::string> opener = program_search_path::find_program("xdg-open");
    const std::optional<std::string> starter = program_search_path::find_program("setsid");
    if (!opener || !starter) {
        Logger::logd("DesktopUrlOpener.open: no", !opener ? "xdg-open" : "setsid",
            "on the search path; Qt opens the address");
        return _open_as_qt_does(url);
    }
    const Start start = _start_detached(*starter, *opener, url.toEncoded().toStdString());
    if (start == Start::Refused)
        return _open_as_qt_does(url);
    return start == Start::Started;
}
