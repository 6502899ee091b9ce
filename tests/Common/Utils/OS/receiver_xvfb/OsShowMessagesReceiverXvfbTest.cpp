#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

#include "tests/native/corvane/input/xvfb/XvfbServer.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace {

std::string run(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        out += buffer;
    if (pipe != nullptr)
        ::pclose(pipe);
    return out;
}

// The application on Xvfb: the show-request receiver is an X window of its own.
class OsShowMessagesReceiverXvfbTest : public orvel_test::ScratchHomeTest
{
protected:
    void TearDown() override
    {
        _application.terminate();
        if (!_application.waitForFinished(orvel_test::load_scaled_ms(30000))) {
            _application.kill();
            _application.waitForFinished();
        }
    }

    void start(const std::string& display)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("DISPLAY", QString::fromStdString(display));
        environment.insert("OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT);
        _application.setProcessEnvironment(environment);
        _application.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _application.setStandardOutputFile(QProcess::nullDevice());
        _application.start(ORVEL_APPLICATION_PATH, {});
        ASSERT_TRUE(_application.waitForStarted());
    }

    // The 1 x 1 override-redirect window titled with the product name, as xwininfo describes it (Qt's own client
    // leader window is 1 x 1 too); empty when none appeared in time.
    std::string receiver_window(std::string& id)
    {
        const int limit_ms = orvel_test::load_scaled_ms(20000);
        QElapsedTimer elapsed;
        elapsed.start();
        while (_application.state() == QProcess::Running && elapsed.elapsed() < limit_ms) {
            std::istringstream ids(run("xdotool search --name '^Orvel Eye Zevarez$' 2>/dev/null"));
            for (std::string window; std::getline(ids, window);) {
                const std::string info = run("xwininfo -id " + window + " 2>/dev/null");
                if (info.find("Width: 1\n") != std::string::npos && info.find("Height: 1\n") != std::string::npos &&
                    info.find("Override Redirect State: yes") != std::string::npos) {
                    id = window;
                    return info;
                }
            }
            _application.waitForFinished(200);
        }
        return {};
    }

    QProcess _application;
};

TEST_F(OsShowMessagesReceiverXvfbTest, TheApplicationOwnsAnUnmappedOverrideRedirectWindowWithTheSvgIcon)
{
    XvfbServer x;
    ASSERT_TRUE(x.running());
    start(x.display);
    std::string id;
    const std::string info = receiver_window(id);
    ASSERT_FALSE(info.empty()) << "no 1 x 1 override-redirect window titled \"Orvel Eye Zevarez\" appeared";
    EXPECT_NE(info.find("Map State: IsUnMapped"), std::string::npos) << info;
    const std::string icon = run("xprop -id " + id + " _NET_WM_ICON 2>/dev/null");
    std::set<std::string> sizes;
    static const std::regex size(R"(Icon \((\d+ x \d+)\))");
    for (auto it = std::sregex_iterator(icon.begin(), icon.end(), size); it != std::sregex_iterator(); ++it)
        sizes.insert((*it)[1]);
    // The packaged icon file has no 128 x 128 image; the SVG is drawn at that size too.
    EXPECT_EQ(sizes.count("128 x 128"), 1u) << icon.substr(0, 300);
}

}   // namespace
