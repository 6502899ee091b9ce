#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <string>

#include "Common/GUI/Utils/ApplicationFont.h"
#include "tests/Hushlens/GUI/QuickSetupFixture.h"

namespace {

struct TitlesCase
{
    const char* name;
    PanelIndex panel;
    const char* title;
    // As the label renders it: tags gone, <br> a line break, the line feed after it nothing.
    const char* subtitle_plain;
};

class QuickSetupTitlesTest : public QuickSetupTest, public ::testing::WithParamInterface<TitlesCase>
{
};

TEST_P(QuickSetupTitlesTest, ShowsTheStepsTitleAndItsRenderedSubtitle)
{
    QuickSetupIndex index;
    QuickSetupTitles titles(&index);
    index.setPanelIndex(GetParam().panel);
    EXPECT_EQ(titles.titleLabel()->text().toStdString(), GetParam().title);
    QTextDocument document;
    document.setHtml(titles.subtitleLabel()->text());
    EXPECT_EQ(document.toPlainText().toStdString(), GetParam().subtitle_plain);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupTitlesTest, ::testing::Values(
    TitlesCase{"CameraSetup", PanelIndex::CAMERA_SETUP, "Choose Your Camera",
               "Select the camera you want to use for tracking."},
    TitlesCase{"CameraPlacement", PanelIndex::CAMERA_PLACEMENT, "Position Camera",
               "Place your camera at the top or bottom center of the screen you want to calibrate (for example, your "
               "main gaming display).\nClick the matching camera icon below to confirm. We compensate if your camera "
               "is not perfectly centered."},
    TitlesCase{"CameraTilt", PanelIndex::CAMERA_TILT, "Adjust Camera Tilt",
               "Select the tilt of your camera. For a built-in webcam, select No tilt."},
    TitlesCase{"Calibration", PanelIndex::CALIBRATION_START, "Start Calibration",
               "Follow the instructions on the next screen to calibrate."},
    TitlesCase{"Recenter", PanelIndex::RECENTER, "Recenter Tracking",
               "To recenter, press and hold the hotkey while tracking is active. A center point will appear. Look at "
               "the point and then release.\nThis is how you recenter the Immersive Camera during gameplay!"},
    TitlesCase{"Done", PanelIndex::DONE, "\u2705 Zevarez Is Ready!",
               "To use the Immersive Camera feature, start or restart your game to control the in-game camera with "
               "your eye and head movements.\nA few exceptions (e.g. Star Citizen, F1, Farming Simulator) require a "
               "quick in-game setting change."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuickSetupTitlesBuildTest, ShowsTheCurrentStepBeforeAnySignalAndFollowsMovesBack)
{
    orvel_test::ensure_thin_windows_info();
    QuickSetupIndex index;
    QuickSetupTitles titles(&index);
    EXPECT_EQ(titles.titleLabel()->text(), "Choose Your Camera");
    EXPECT_EQ(titles.subtitleLabel()->text(), "Select the camera you want to use for tracking.");
    EXPECT_EQ(titles.titleLabel()->objectName(), "TitleLabel");
    EXPECT_EQ(titles.subtitleLabel()->objectName(), "SubtitleLabel");
    EXPECT_EQ(titles.subtitleLabel()->textFormat(), Qt::RichText);
    EXPECT_EQ(titles.titleLabel()->textFormat(), Qt::AutoText);
    EXPECT_TRUE(titles.subtitleLabel()->openExternalLinks());
    EXPECT_EQ(titles.titleLabel()->alignment(), Qt::AlignCenter);

    index.setPanelIndex(PanelIndex::CAMERA_TILT);
    index.previous();
    EXPECT_EQ(titles.titleLabel()->text(), "Position Camera");
}

// The mark is a colour emoji: drawn, it has green pixels; a missing glyph is a box in the text's own colour.
TEST(QuickSetupTitlesBuildTest, TheDoneTitlesCheckMarkIsDrawnFromTheEmojiFont)
{
    orvel_test::ensure_thin_windows_info();
    if (!QFontDatabase::families().contains(QString::fromLatin1(ApplicationFont::EMOJI_FAMILY)))
        GTEST_SKIP() << "no " << ApplicationFont::EMOJI_FAMILY << " here";
    QuickSetupIndex index;
    index.setPanelIndex(PanelIndex::DONE);
    QuickSetupTitles titles(&index);
    titles.resize(900, 120);
    const QStringList families = titles.titleLabel()->font().families();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_EQ(families.first(), QApplication::font().families().value(0, QApplication::font().family()))
        << "the text keeps the application's font";
    const QImage image = titles.titleLabel()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            green += pixel.alpha() > 200 && pixel.green() > pixel.red() + 40 && pixel.green() > pixel.blue() + 80;
        }
    EXPECT_GT(green, 20);
}

TEST(QuickSetupTitlesBuildTest, TheSubtitleRendersBoldWhereTheTextSaysSo)
{
    orvel_test::ensure_thin_windows_info();
    QuickSetupIndex index;
    index.setPanelIndex(PanelIndex::CAMERA_TILT);
    QuickSetupTitles titles(&index);
    QTextDocument document;
    document.setHtml(titles.subtitleLabel()->text());
    const QTextCursor found = document.find("No tilt");
    ASSERT_FALSE(found.isNull());
    EXPECT_GT(found.charFormat().fontWeight(), QFont::Normal);
}

}   // namespace
