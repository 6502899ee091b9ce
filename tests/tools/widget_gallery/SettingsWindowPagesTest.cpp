// The gallery's settings-window pages show the window as the application's start leaves it: at its size, on the tab
// the page names, with no tab marked as changed by an edit nobody made.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

struct SettingsWindowCase {
    const char* page;
    const char* current_tab;   // the text of the tab button that is on ("&&" shows as "&")
};

class SettingsWindowPagesTest : public ::testing::TestWithParam<SettingsWindowCase> {};

TEST_P(SettingsWindowPagesTest, ShowTheWindowUneditedOnItsTab)
{
    orvel_test::ScratchFolder scratch;
    const std::string file = (scratch / "page.png").string();
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.environment["HOME"] = scratch.path().string();
    options.environment["XDG_CONFIG_HOME"] = (scratch / "config").string();
    options.environment["XDG_DATA_HOME"] = (scratch / "data").string();
    options.timeout = std::chrono::seconds(30);
    // Placed by hand: the page's own size, whatever the screen (the offscreen one is smaller).
    const auto result =
        orvel_test::run_child(WIDGET_GALLERY, {"--page", GetParam().page, "--pos", "0,0", "--grab", file}, options);
    ASSERT_FALSE(result.timed_out) << "the page did not grab: a question nobody answers?";
    ASSERT_EQ(result.exit_code, 0) << result.err;

    const QJsonArray widgets =
        QJsonDocument::fromJson(QByteArray::fromStdString(orvel_test::ScratchFolder::read_file(file + ".json"))).array();
    ASSERT_FALSE(widgets.isEmpty());
    const QJsonObject window = widgets.first().toObject();
    EXPECT_EQ(window.value("class").toString(), "SettingsDialog");
    EXPECT_EQ(window.value("width").toInt(), 1280);
    EXPECT_EQ(window.value("height").toInt(), 720);
    QStringList tabs_on;
    for (const QJsonValue& value : widgets) {
        const QJsonObject widget = value.toObject();
        if (widget.value("class").toString() != "ToolTipCapablePushButton")
            continue;
        const QString text = widget.value("text").toString();
        EXPECT_FALSE(text.endsWith(" *")) << "tab \"" << text.toStdString() << "\" shows an edit nobody made";
        if (widget.value("checked").toBool())
            tabs_on.append(text);
    }
    EXPECT_EQ(tabs_on.join(" | ").toStdString(), GetParam().current_tab);
}

INSTANTIATE_TEST_SUITE_P(Pages, SettingsWindowPagesTest,
                         ::testing::Values(SettingsWindowCase{"settings-dialog", "Zevarez"},
                                           SettingsWindowCase{"system-page", "System"},
                                           SettingsWindowCase{"software-update-section", "System"},
                                           SettingsWindowCase{"software-update-available", "System"},
                                           SettingsWindowCase{"software-update-downloading", "System"},
                                           SettingsWindowCase{"about-page", "About"},
                                           SettingsWindowCase{"hotkeys-page", "Hotkeys"},
                                           SettingsWindowCase{"productivity-page", "Productivity && Privacy"}),
                         [](const auto& info) {
                             std::string name = info.param.page;
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}   // namespace
