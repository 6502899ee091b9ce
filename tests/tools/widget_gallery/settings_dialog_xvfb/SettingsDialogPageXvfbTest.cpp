#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ShellQuote.h"
#include "tests/support/WindowWait.h"

namespace {

std::string _run(const std::string& program, const std::vector<std::string>& arguments)
{
    const auto result = orvel_test::run_child(program, arguments);
    EXPECT_EQ(result.exit_code, 0) << program << ": " << result.err;
    return result.out;
}

// Window coordinates of the tab buttons, in column order, from a grab of the same page on this X server.
std::vector<QPoint> _tabButtonCentres()
{
    QTemporaryDir dir;
    const std::string png = dir.filePath("settings-dialog.png").toStdString();
    _run("/usr/bin/env", {"QT_QPA_PLATFORM=xcb", WIDGET_GALLERY, "--page", "settings-dialog", "--grab", png});
    QFile file(QString::fromStdString(png + ".json"));
    std::vector<QPoint> centres;
    if (!file.open(QIODevice::ReadOnly))
        return centres;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject widget = value.toObject();
        if (widget["class"].toString() == "ToolTipCapablePushButton")
            centres.emplace_back(widget["x"].toInt() + widget["width"].toInt() / 2,
                                 widget["y"].toInt() + widget["height"].toInt() / 2);
    }
    return centres;
}

// The gallery's settings window on this test's X server; its lines are read until it quits by itself.
class SettingsDialogGallery
{
public:
    SettingsDialogGallery()
    {
        const std::string command = std::string("env QT_QPA_PLATFORM=xcb ") + orvel_test::shell_quoted(WIDGET_GALLERY)
                                    + " --page settings-dialog --pos 0,0 --quit-after-ms "
                                    + std::to_string(orvel_test::load_scaled_ms(6000)) + " 2>&1";
        _pipe = ::popen(command.c_str(), "r");
    }
    ~SettingsDialogGallery()
    {
        if (_pipe != nullptr)
            ::pclose(_pipe);
    }

    // Lines holding `text`, until `until` appears (included) or the gallery ends.
    std::vector<std::string> linesUntil(const std::string& text, const std::string& until)
    {
        std::vector<std::string> found;
        char buffer[2048];
        while (_pipe != nullptr && std::fgets(buffer, sizeof buffer, _pipe) != nullptr) {
            const std::string line(buffer);
            if (line.find(text) != std::string::npos)
                found.push_back(line.substr(0, line.find_last_not_of('\n') + 1));
            if (!until.empty() && line.find(until) != std::string::npos)
                break;
        }
        return found;
    }

private:
    FILE* _pipe = nullptr;
};

// A move with --sync to where the pointer already is would wait for ever: each call goes somewhere new.
void _click(const std::string& window, QPoint at)
{
    _run("/usr/bin/xdotool", {"mousemove", "--window", window, "--sync", std::to_string(at.x()), std::to_string(at.y()),
                              "click", "1"});
}

TEST(SettingsDialogPageXvfbTest, ATabClickReportsItsTabOnceAndEscapeLeavesTheWindowOpen)
{
    const std::vector<QPoint> buttons = _tabButtonCentres();
    ASSERT_EQ(buttons.size(), 9u);
    SettingsDialogGallery gallery;
    const std::string window = orvel_test::wait_for_window({.name_pattern = "^Gallery: settings-dialog$"});
    ASSERT_FALSE(window.empty());

    const std::string toggled = "signal SettingsTabSelectionWidget.selectedTabToggled(";
    _click(window, buttons[1]);   // Immersive Camera, id 5
    _run("/usr/bin/xdotool", {"click", "1"});   // the same button again, already on: nothing
    _run("/usr/bin/xdotool", {"key", "--window", window, "Escape"});
    _click(window, buttons[8]);   // About, id 3: only a window still open hears it
    const std::vector<std::string> lines = gallery.linesUntil(toggled, toggled + "3)");
    EXPECT_EQ(lines, (std::vector<std::string>{toggled + "5)", toggled + "3)"}));
}

}   // namespace
