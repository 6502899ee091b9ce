#include "Common/GUI/ImageTooltipWidget.h"

#include <QImage>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"
#include "tests/support/ScratchFolder.h"

namespace {

struct ScaleCase {
    const char* name;
    QSize picture;
    QSize shown;
};

class TooltipImageScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TooltipImageScaleTest, FitsTheBoxKeepingTheAspectRatio)
{
    QPixmap pixmap(GetParam().picture);
    pixmap.fill(Qt::red);
    TooltipImage image(pixmap);
    EXPECT_EQ(image.pixmap().size(), GetParam().shown);
    EXPECT_TRUE(image.text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TooltipImageScaleTest, ::testing::Values(
    ScaleCase{"WideIsReduced", {540, 293}, {270, 146}},
    ScaleCase{"SmallIsEnlarged", {135, 100}, {270, 200}},
    ScaleCase{"ExactFitIsUnchanged", {270, 293}, {270, 293}},
    ScaleCase{"IllustrationQuarter", {1080, 1172}, {270, 293}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageTooltipWidgetTest, BadPathGivesAnEmptyPictureAndKeepsTheDescription)
{
    ImageTooltipWidget tooltip("blur-intensity", "Blurs the screen", "/nonexistent/picture.png");
    tooltip.show();
    auto* picture = tooltip.findChild<TooltipImage*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->pixmap().isNull());
    auto* note = tooltip.findChild<QLabel*>("SettingsNote");
    EXPECT_EQ(note->text(), "Blurs the screen");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(tooltip.uniqueIdentifier(), "blur-intensity");
    EXPECT_FALSE(tooltip.hideDefaultTitle());
}

TEST(ImageTooltipWidgetTest, DescriptionIsAlwaysAHundredPixelsHigh)
{
    orvel_test::ScratchFolder scratch;
    QImage picture(540, 293, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString path = QString::fromStdString((scratch / "picture.png").string());
    ASSERT_TRUE(picture.save(path));
    const QString long_text = QString("A long description that wraps onto many lines. ").repeated(20);
    for (const QString& text : {QString(), long_text}) {
        ImageTooltipWidget tooltip("id", text, path);
        tooltip.show();
        auto* note = tooltip.findChild<QLabel*>("SettingsNote");
        EXPECT_EQ(note->height(), 100);
        EXPECT_TRUE(note->wordWrap());
        EXPECT_EQ(note->alignment(), Qt::AlignTop);
        EXPECT_EQ(tooltip.findChild<TooltipImage*>()->pixmap().size(), QSize(270, 146));
    }
}

// A tooltip reads its picture only while it is shown, so the settings window holds none of them until asked.
TEST(ImageTooltipWidgetTest, ReadsItsPictureOnlyWhileShown)
{
    ImageTooltipWidget tooltip("blur-intensity", "Blurs the screen", ":/Icons/blur_intensity.png");
    auto* picture = tooltip.findChild<TooltipImage*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->pixmap().isNull());
    for (int round = 0; round < 2; ++round) {
        tooltip.show();
        EXPECT_EQ(picture->pixmap().size(), QSize(270, 293)) << "round " << round;
        tooltip.hide();
        EXPECT_TRUE(picture->pixmap().isNull()) << "round " << round;
    }
}

// Shown late, the picture is the one an eagerly scaled label shows, and the layout keeps its size when it arrives.
TEST(ImageTooltipWidgetTest, LatePictureLooksAndSizesAsAnEagerOne)
{
    const QString path = ":/Icons/circle_diameter.png";
    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    auto* tooltip = new ImageTooltipWidget("circle", "A circle", path, &holder);
    layout->addWidget(tooltip);
    auto* eager = new TooltipImage(QPixmap::fromImage(QImage(path)), &holder);
    layout->addWidget(eager);
    tooltip->hide();
    holder.show();
    auto* late = tooltip->findChild<TooltipImage*>();
    const QSize hint_unread = late->sizeHint();
    const QSize minimum_unread = late->minimumSizeHint();
    tooltip->show();
    ASSERT_FALSE(late->pixmap().isNull());
    EXPECT_EQ(late->pixmap().toImage(), eager->pixmap().toImage());
    EXPECT_EQ(hint_unread, late->sizeHint());
    EXPECT_EQ(minimum_unread, late->minimumSizeHint());
    EXPECT_EQ(late->sizeHint(), eager->sizeHint());
    EXPECT_GT(late->contentsMargins().top(), 0);   // the sheet's margin is part of the size asked for
}

}   // namespace

namespace {

struct IllustrationCase {
    const char* name;
    QSize size;
};

class SettingsIllustrationTest : public ::testing::TestWithParam<IllustrationCase> {};

TEST_P(SettingsIllustrationTest, HasItsExactSizeAndShowsAtAQuarter)
{
    const QPixmap pixmap(QString(":/Icons/") + GetParam().name + ".png");
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.size(), GetParam().size);
    EXPECT_EQ(TooltipImage(pixmap).pixmap().size(), QSize(270, 293));
}

INSTANTIATE_TEST_SUITE_P(Pictures, SettingsIllustrationTest, ::testing::Values(
    IllustrationCase{"blur_intensity", {1080, 1172}},
    IllustrationCase{"blur_fade", {1081, 1172}},
    IllustrationCase{"dim_intensity", {1080, 1172}},
    IllustrationCase{"dim_fade", {1080, 1172}},
    IllustrationCase{"rectangle_width", {1080, 1172}},
    IllustrationCase{"rectangle_height", {1080, 1172}},
    IllustrationCase{"circle_diameter", {1080, 1172}}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
