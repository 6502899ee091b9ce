#include <filesystem>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

orvel_test::ChildResult runGallery(const std::vector<std::string>& arguments)
{
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.timeout = std::chrono::seconds(30);
    return orvel_test::run_child(WIDGET_GALLERY, arguments, options);
}

TEST(WidgetGalleryTest, ListsItsPages)
{
    const auto result = runGallery({"--list-pages"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const QStringList pages = QString::fromStdString(result.out).split('\n', Qt::SkipEmptyParts);
    for (const char* page : {"frameless", "tray", "rows", "tooltips", "settingsrows", "infoboxes", "toggles", "buttons",
                             "switches", "sliders", "editors"})
        EXPECT_TRUE(pages.contains(page)) << page;
}

struct GrabCase {
    const char* page;
    bool translucent;             // the frameless window keeps its alpha
    const char* expected_class;   // a library class the page window shows, or none
};

class WidgetGalleryGrabTest : public ::testing::TestWithParam<GrabCase> {};

TEST_P(WidgetGalleryGrabTest, WritesPictureAndWidgetList)
{
    orvel_test::ScratchFolder scratch;
    const std::string file = (scratch / "page.png").string();
    const auto result = runGallery({"--page", GetParam().page, "--grab", file});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const QImage picture(QString::fromStdString(file));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.hasAlphaChannel(), GetParam().translucent);

    const auto json = QJsonDocument::fromJson(QByteArray::fromStdString(orvel_test::ScratchFolder::read_file(file + ".json")));
    ASSERT_TRUE(json.isArray());
    QSet<QString> classes;
    for (const auto& entry : json.array()) {
        classes.insert(entry.toObject().value("class").toString());
        const QJsonObject o = entry.toObject();
        for (const char* key : {"class", "objectName", "x", "y", "width", "height", "enabled"})
            EXPECT_TRUE(o.contains(key)) << key;
        EXPECT_TRUE(!o.value("class").toString().startsWith('Q') || o.value("class") == "QSliderNoWheelEvent");
        EXPECT_LE(o.value("x").toInt() + o.value("width").toInt(), picture.width());
    }
    if (GetParam().expected_class != nullptr) {
        EXPECT_TRUE(classes.contains(GetParam().expected_class)) << GetParam().expected_class;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, WidgetGalleryGrabTest, ::testing::Values(
    GrabCase{"frameless", true, "FramelessCustomWindow"},
    GrabCase{"tray", false, nullptr},
    GrabCase{"rows", false, "DroppableRowBoxWidgetGroupWidget"},
    GrabCase{"tooltips", false, "ToolTipCapableCustomComboBox"},
    GrabCase{"settingsrows", false, "ToolTipCapableRowBoxWidget"},
    GrabCase{"infoboxes", false, "SimpleInfoBoxWidget"},
    GrabCase{"toggles", false, "LabeledAnimatedToggle"},
    GrabCase{"buttons", false, "PushButtonWithHyperlinkIcon"},
    GrabCase{"switches", false, "ConnectedIconsSwitch"},
    GrabCase{"sliders", false, "QSliderNoWheelEvent"},
    GrabCase{"editors", false, "ComposedCombo"}),
    [](const auto& info) { return std::string(info.param.page); });

TEST(WidgetGalleryTest, PrintsLibrarySignalsAndLogLines)
{
    const auto result = runGallery({"--page", "tray", "--quit-after-ms", "300"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_NE(result.out.find("signal TrayWidget.showCalled()"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("TrayWidget._reposition: icon geometry invalid, using fallback"), std::string::npos);
}

// A grab that cannot be written whole (here a file size limit below the picture's size, as a full disk would) fails
// the run and leaves neither a cut picture nor facts beside it, on the main grab and on a page's own.
class GalleryGrabCutShortTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(GalleryGrabCutShortTest, FailsAndLeavesNoCutPicture)
{
    orvel_test::ScratchFolder scratch;
    const std::string file = (scratch / "page.png").string();
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.timeout = std::chrono::seconds(30);
    const std::string limited = "ulimit -f 4; trap '' XFSZ; exec \"$0\" \"$@\"";
    const auto result
        = orvel_test::run_child("/bin/sh", {"-c", limited, WIDGET_GALLERY, "--page", GetParam(), "--grab", file}, options);
    ASSERT_FALSE(result.timed_out);
    EXPECT_EQ(result.exit_code, 1) << result.err;
    const std::string said = result.out + result.err;
    EXPECT_NE(said.find("widget_gallery - cannot write " + file), std::string::npos) << said;
    EXPECT_NE(said.find("File too large"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file + ".json"));
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryGrabCutShortTest, ::testing::Values("toggles", "toasts"));

// The picture written and its facts refused (a folder in their place): the new picture does not stay beside the
// last grab's facts.
TEST(WidgetGalleryTest, AGrabWhoseFactsCannotBeWrittenLeavesNoPictureBehind)
{
    orvel_test::ScratchFolder scratch;
    const std::string file = (scratch / "page.png").string();
    std::filesystem::create_directories(file + ".json/held");
    const auto result = runGallery({"--page", "toggles", "--grab", file});
    EXPECT_EQ(result.exit_code, 1) << result.err;
    EXPECT_NE((result.out + result.err).find("widget_gallery - cannot write " + file + ".json"), std::string::npos)
        << result.out << result.err;
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(WidgetGalleryTest, TogglesAreGrabbedAtRestInTheirFourStates)
{
    orvel_test::ScratchFolder scratch;
    const std::string file = (scratch / "toggles.png").string();
    ASSERT_EQ(runGallery({"--page", "toggles", "--grab", file}).exit_code, 0);
    const auto json = QJsonDocument::fromJson(QByteArray::fromStdString(orvel_test::ScratchFolder::read_file(file + ".json")));
    QList<QPair<bool, bool>> states;   // (checked, enabled) of the bare toggles, which come first
    for (const auto& entry : json.array()) {
        const QJsonObject o = entry.toObject();
        if (o.value("class") == "AnimatedToggle" && states.size() < 4)
            states << qMakePair(o.value("checked").toBool(), o.value("enabled").toBool());
    }
    EXPECT_EQ(states, (QList<QPair<bool, bool>>{{false, true}, {true, true}, {false, false}, {true, false}}));
    const QImage picture(QString::fromStdString(file));
    bool plain_checked_red = false;   // the checked toggle's track at rest, not a travelling blend
    for (int y = 0; y < picture.height() && !plain_checked_red; ++y)
        for (int x = 0; x < picture.width() && !plain_checked_red; ++x)
            plain_checked_red = picture.pixelColor(x, y) == QColor("#DD0333");
    EXPECT_TRUE(plain_checked_red);
}

TEST(WidgetGalleryTest, UnknownPageFails)
{
    const auto result = runGallery({"--page", "nonexistent"});
    EXPECT_NE(result.exit_code, 0);
}

}   // namespace
