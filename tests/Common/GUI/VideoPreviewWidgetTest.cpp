#include "Common/GUI/VideoPreviewWidget.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <gtest/gtest.h>

#include "Common/GUI/BoxShadowPushButton.h"

namespace {

using corvane::oculith_utils::Image2d;
using corvane::oculith_utils::PixelFormat;

Image2d solid_frame(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    Image2d image = Image2d::create(width, height, PixelFormat::R8G8B8_UINT);
    for (std::size_t i = 0; i < image.bytes.size(); i += 3) {
        image.bytes[i] = r;
        image.bytes[i + 1] = g;
        image.bytes[i + 2] = b;
    }
    return image;
}

bool shows_frame(const VideoPreviewWidget& widget)
{
    return !widget._video_feed_label->pixmap().isNull();
}

// A shown preview in its default state, with a configured default view.
class VideoPreviewFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        widget.changeDisabledPreviewDefaultView("No camera", QString("Preview Video"), true, false, false);
        widget.disablePreview();
        widget.show();
    }

    VideoPreviewWidget widget{nullptr, 528, 270, 250, 32, "Connect the phone", "Set it up"};
};

// ---- construction and look ----

TEST(VideoPreviewWidgetTest, StartsWithTheConstructorsViewAndChildGeometry)
{
    VideoPreviewWidget widget(nullptr, 528, 270, 250, 32, "Connect the phone", "Set it up <a href=\"x\">here</a>");
    widget.show();
    EXPECT_TRUE(widget._video_feed_label->text().isEmpty());
    EXPECT_TRUE(widget._video_feed_label->wordWrap());
    EXPECT_EQ(widget._video_button->text(), "Preview Video");
    EXPECT_TRUE(widget._video_button->isVisible());
    EXPECT_EQ(widget._video_button->parentWidget(), widget._video_feed_label);
    EXPECT_EQ(widget._video_button->geometry(), QRect(139, 119, 250, 32));
    EXPECT_TRUE(widget._ios_help_box->isVisible());
    EXPECT_TRUE(widget._ios_connection_call_to_action_label->isVisible());
    EXPECT_TRUE(widget._ios_setup_label->isVisible());
    EXPECT_EQ(widget._ios_help_box->geometry(), QRect(24, 160, 480, 110));
    EXPECT_EQ(widget._ios_setup_label->objectName(), "IOSSetupBox");
    EXPECT_TRUE(widget._ios_setup_label->openExternalLinks());
    EXPECT_FALSE(widget.videoPreviewEnabled());
    EXPECT_FALSE(widget.isInWarningState());
}

TEST(VideoPreviewWidgetTest, TheStyleSheetFixesItsWidthAndBoundsItsHeight)
{
    VideoPreviewWidget widget;
    widget.ensurePolished();
    EXPECT_EQ(widget.minimumWidth(), 528);
    EXPECT_EQ(widget.maximumWidth(), 528);
    EXPECT_EQ(widget.minimumHeight(), 270);
    EXPECT_EQ(widget.maximumHeight(), 306);
}

TEST(VideoPreviewWidgetTest, OddDifferencesAreHalvedTowardZero)
{
    VideoPreviewWidget widget(nullptr, 301, 101, 250, 32);
    EXPECT_EQ(widget._video_button->geometry(), QRect(25, 34, 250, 32));
    EXPECT_EQ(widget._ios_help_box->geometry(), QRect(-89, -9, 480, 110));
}

// ---- frames ----

struct ScalingCase {
    const char* name;
    int width;
    int height;
    QSize shown;
};

class VideoPreviewScalingTest : public VideoPreviewFixture, public ::testing::WithParamInterface<ScalingCase> {};

TEST_P(VideoPreviewScalingTest, FitsTheFrameIntoTheVideoAreaKeepingItsShape)
{
    widget.enablePreview();
    widget.updateVideoPreviewFrame(solid_frame(GetParam().width, GetParam().height, 0, 255, 0));
    EXPECT_EQ(widget.previewImageSize(), GetParam().shown);
    EXPECT_EQ(widget._video_feed_label->pixmap().size(), GetParam().shown);
    const QImage shown = widget._video_feed_label->pixmap().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(0, 255, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoPreviewScalingTest, ::testing::Values(
    ScalingCase{"FullHd", 1920, 1080, QSize(480, 270)},
    ScalingCase{"Hd", 1280, 720, QSize(480, 270)},
    ScalingCase{"Vga", 640, 480, QSize(360, 270)},
    ScalingCase{"PortraitTruncated", 1080, 1920, QSize(151, 270)},
    ScalingCase{"SmallEnlarged", 320, 240, QSize(360, 270)},
    ScalingCase{"WideEnlarged", 100, 50, QSize(528, 264)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoPreviewFixture, ReusesThePreviewImageUntilTheScaledSizeChangesOrThePreviewStops)
{
    widget.enablePreview();
    widget.updateVideoPreviewFrame(solid_frame(1920, 1080, 255, 0, 0));
    const std::uint8_t* first = widget.previewImageBytes();
    ASSERT_NE(first, nullptr);
    widget.updateVideoPreviewFrame(solid_frame(1280, 720, 0, 0, 255));
    EXPECT_EQ(widget.previewImageBytes(), first);
    EXPECT_EQ(widget._video_feed_label->pixmap().toImage().pixelColor(10, 10), QColor(0, 0, 255));

    widget.updateVideoPreviewFrame(solid_frame(640, 480, 0, 0, 255));
    EXPECT_EQ(widget.previewImageSize(), QSize(360, 270));

    widget.disablePreview();
    EXPECT_EQ(widget.previewImageSize(), std::nullopt);
    EXPECT_FALSE(shows_frame(widget));
    widget.enablePreview();
    widget.updateVideoPreviewFrame(solid_frame(640, 480, 0, 0, 255));
    EXPECT_EQ(widget.previewImageSize(), QSize(360, 270));
}

TEST_F(VideoPreviewFixture, DropsFramesOutsideThePreviewState)
{
    widget.updateVideoPreviewFrame(solid_frame(640, 480, 255, 0, 0));
    EXPECT_FALSE(shows_frame(widget));
    EXPECT_EQ(widget._video_feed_label->text(), "No camera");

    widget.disablePreviewAndShowWarning("Camera busy", "Ignore");
    widget.updateVideoPreviewFrame(solid_frame(640, 480, 255, 0, 0));
    EXPECT_FALSE(shows_frame(widget));
    EXPECT_EQ(widget._video_feed_label->text(), "Camera busy");
}

struct BadFrameCase {
    const char* name;
    Image2d frame;
};

class VideoPreviewBadFrameTest : public VideoPreviewFixture, public ::testing::WithParamInterface<BadFrameCase> {};

TEST_P(VideoPreviewBadFrameTest, DropsTheFrameAndKeepsTheLastOne)
{
    widget.enablePreview();
    widget.updateVideoPreviewFrame(solid_frame(640, 480, 255, 0, 0));
    widget.updateVideoPreviewFrame(GetParam().frame);
    EXPECT_TRUE(widget.videoPreviewEnabled());
    EXPECT_EQ(widget.previewImageSize(), QSize(360, 270));
    EXPECT_EQ(widget._video_feed_label->pixmap().toImage().pixelColor(5, 5), QColor(255, 0, 0));
}

Image2d with_bytes(Image2d image, std::size_t count)
{
    image.bytes.resize(count);
    return image;
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoPreviewBadFrameTest, ::testing::Values(
    BadFrameCase{"ZeroWidth", Image2d::create(0, 480, PixelFormat::R8G8B8_UINT)},
    BadFrameCase{"ZeroHeight", Image2d::create(640, 0, PixelFormat::R8G8B8_UINT)},
    BadFrameCase{"TooFewBytes", with_bytes(solid_frame(1920, 1080, 0, 0, 255), 100)},
    BadFrameCase{"TooManyBytes", with_bytes(solid_frame(4, 4, 0, 0, 255), 4 * 4 * 3 + 1)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- states ----

enum class PreviewState { Default, Preview, Warning };

struct TransitionCase {
    const char* name;
    PreviewState from;
    std::function<void(VideoPreviewWidget&)> event;
    PreviewState to;
    int clicked_true;
    int clicked_false;
};

class VideoPreviewTransitionTest : public VideoPreviewFixture, public ::testing::WithParamInterface<TransitionCase>
{
protected:
    void enter(PreviewState state)
    {
        if (state == PreviewState::Preview)
            widget.enablePreview();
        if (state == PreviewState::Warning)
            widget.disablePreviewAndShowWarning("Camera busy", "Ignore");
    }

    PreviewState state() const
    {
        if (widget.videoPreviewEnabled())
            return PreviewState::Preview;
        return widget.isInWarningState() ? PreviewState::Warning : PreviewState::Default;
    }
};

TEST_P(VideoPreviewTransitionTest, MovesToTheStateOfTheTable)
{
    enter(GetParam().from);
    QSignalSpy clicked(&widget, &VideoPreviewWidget::centralButtonClicked);
    GetParam().event(widget);
    EXPECT_EQ(state(), GetParam().to);
    int trues = 0;
    int falses = 0;
    for (const QList<QVariant>& emission : clicked)
        (emission.at(0).toBool() ? trues : falses) += 1;
    EXPECT_EQ(trues, GetParam().clicked_true);
    EXPECT_EQ(falses, GetParam().clicked_false);
    if (GetParam().to == PreviewState::Default) {
        EXPECT_EQ(widget._video_feed_label->text(), "No camera");
        EXPECT_EQ(widget._video_feed_label->margin(), 0);
        EXPECT_EQ(widget._video_feed_label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        EXPECT_EQ(widget._video_button->text(), "Preview Video");
    }
}

const auto disable = [](VideoPreviewWidget& w) { w.disablePreview(); };
const auto hide = [](VideoPreviewWidget& w) { w.hide(); };
const auto warn = [](VideoPreviewWidget& w) { w.disablePreviewAndShowWarning("Camera busy", "Ignore"); };
const auto enable = [](VideoPreviewWidget& w) { w.enablePreview(); };
const auto press = [](VideoPreviewWidget& w) { w._video_button->click(); };

INSTANTIATE_TEST_SUITE_P(Cases, VideoPreviewTransitionTest, ::testing::Values(
    TransitionCase{"PreviewDisabled", PreviewState::Preview, disable, PreviewState::Default, 0, 0},
    TransitionCase{"WarningDisabled", PreviewState::Warning, disable, PreviewState::Default, 0, 0},
    TransitionCase{"DefaultHidden", PreviewState::Default, hide, PreviewState::Default, 0, 1},
    TransitionCase{"PreviewHidden", PreviewState::Preview, hide, PreviewState::Default, 0, 1},
    TransitionCase{"WarningHidden", PreviewState::Warning, hide, PreviewState::Default, 0, 1},
    TransitionCase{"DefaultWarned", PreviewState::Default, warn, PreviewState::Warning, 0, 0},
    TransitionCase{"PreviewWarned", PreviewState::Preview, warn, PreviewState::Warning, 0, 0},
    TransitionCase{"DefaultEnabled", PreviewState::Default, enable, PreviewState::Preview, 0, 0},
    TransitionCase{"DefaultPressed", PreviewState::Default, press, PreviewState::Default, 1, 0},
    TransitionCase{"WarningPressed", PreviewState::Warning, press, PreviewState::Default, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoPreviewFixture, HidingEmitsFalseWhileTheButtonStillShowsTheWarningText)
{
    widget.disablePreviewAndShowWarning("Camera busy", "Ignore");
    QString text_at_emission;
    bool warning_at_emission = false;
    QObject::connect(&widget, &VideoPreviewWidget::centralButtonClicked, &widget, [&](bool) {
        text_at_emission = widget._video_button->text();
        warning_at_emission = widget.isInWarningState();   // takes the lock: the signal is emitted without it
    });
    widget.hide();
    EXPECT_EQ(text_at_emission, "Ignore");
    EXPECT_TRUE(warning_at_emission);
    EXPECT_FALSE(widget.isInWarningState());
}

TEST_F(VideoPreviewFixture, APressReachesADirectReceiverWithoutTheLock)
{
    bool enabled_at_emission = true;
    QObject::connect(&widget, &VideoPreviewWidget::centralButtonClicked, &widget,
            [&](bool) { enabled_at_emission = widget.videoPreviewEnabled(); });
    widget._video_button->click();
    EXPECT_FALSE(enabled_at_emission);
}

TEST(VideoPreviewWidgetTest, AWarningOnAHiddenWidgetChangesNothingEvenInThePreviewState)
{
    VideoPreviewWidget hidden;
    hidden.enablePreview();
    hidden.updateVideoPreviewFrame(solid_frame(640, 480, 255, 0, 0));
    hidden.disablePreviewAndShowWarning("Camera busy", "Ignore");
    EXPECT_TRUE(hidden.videoPreviewEnabled());
    EXPECT_FALSE(hidden.isInWarningState());
    EXPECT_TRUE(shows_frame(hidden));
    EXPECT_EQ(hidden._video_button->text(), "Preview Video");
}

TEST_F(VideoPreviewFixture, TheWarningShowsItsMessageAtTheTopWithAnEnabledButton)
{
    widget.changeDisabledPreviewDefaultView("", QString("Preview Video"), false);
    widget.disablePreview();
    widget.disablePreviewAndShowWarning("Webcam unavailable", "Ignore");
    EXPECT_EQ(widget._video_feed_label->text(), "Webcam unavailable");
    EXPECT_EQ(widget._video_feed_label->alignment(), Qt::AlignHCenter);
    EXPECT_EQ(widget._video_feed_label->margin(), 5);
    EXPECT_EQ(widget._video_button->text(), "Ignore");
    EXPECT_TRUE(widget._video_button->isEnabled());
    EXPECT_TRUE(widget._video_button->isVisible());
}

// Translates only in the preview's own context.
class PreviewContextTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "VideoPreviewWidget")
            return QString();
        return QString("[%1]").arg(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

TEST_F(VideoPreviewFixture, TranslatesTheWarningButtonTextButNotTheMessage)
{
    PreviewContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    widget.disablePreviewAndShowWarning("Webcam unavailable", "Ignore");
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(widget._video_feed_label->text(), "Webcam unavailable");
    EXPECT_EQ(widget._video_button->text(), "[Ignore]");
}

TEST_F(VideoPreviewFixture, EnablingInTheWarningKeepsTheTopAlignmentUntilTheNextDefaultView)
{
    widget.disablePreviewAndShowWarning("Camera busy", "Ignore");
    widget.enablePreview();
    EXPECT_TRUE(widget.videoPreviewEnabled());
    EXPECT_TRUE(widget.isInWarningState());
    EXPECT_EQ(widget._video_feed_label->alignment(), Qt::AlignHCenter);
    EXPECT_EQ(widget._video_feed_label->margin(), 5);
    EXPECT_FALSE(widget._video_button->isVisible());
    widget.disablePreview();
    EXPECT_FALSE(widget.isInWarningState());
    EXPECT_EQ(widget._video_feed_label->margin(), 0);
}

TEST_F(VideoPreviewFixture, ANewDefaultViewShowsOnlyAtTheNextReturnToTheDefaultState)
{
    widget.enablePreview();
    widget.changeDisabledPreviewDefaultView("Phone", std::nullopt, false, true, true);
    EXPECT_FALSE(widget._video_button->isVisible());
    EXPECT_FALSE(widget._ios_help_box->isVisible());
    widget.disablePreview();
    EXPECT_EQ(widget._video_feed_label->text(), "Phone");
    EXPECT_FALSE(widget._video_button->isVisible());
    EXPECT_FALSE(widget._video_button->isEnabled());
    EXPECT_TRUE(widget._ios_help_box->isVisible());
    EXPECT_TRUE(widget._ios_connection_call_to_action_label->isVisible());

    widget.changeDisabledPreviewDefaultView("", QString("Save && Connect"), true, true, false);
    widget.disablePreview();
    EXPECT_TRUE(widget._video_button->isVisible());
    EXPECT_EQ(widget._video_button->text(), "Save && Connect");
    EXPECT_TRUE(widget._ios_help_box->isVisible());
    EXPECT_FALSE(widget._ios_connection_call_to_action_label->isVisible());
}

TEST_F(VideoPreviewFixture, EnablingHidesTheButtonAndTheCallToActionButKeepsTheHelpBox)
{
    widget.changeDisabledPreviewDefaultView("", QString("Preview Video"), true, true, true);
    widget.disablePreview();
    widget.enablePreview();
    EXPECT_FALSE(widget._video_button->isVisible());
    EXPECT_FALSE(widget._ios_connection_call_to_action_label->isVisible());
    EXPECT_TRUE(widget._ios_help_box->isVisible());
}


// A help grown upwards to a long text lifts the button by as much; with the help hidden it is centred again.
TEST(VideoPreviewWidgetTest, TheButtonRisesWithAGrownHelpAndReturnsWhenTheHelpHides)
{
    const QString long_text = QString("Connect the phone with the chosen method. ").repeated(6);
    VideoPreviewWidget widget(nullptr, 528, 270, 250, 32, long_text, long_text);
    widget.changeDisabledPreviewDefaultView("", QString("Preview Video"), true, true, true);
    widget.disablePreview();
    widget.show();
    QCoreApplication::processEvents();
    const QRect help = widget._ios_help_box->geometry();
    ASSERT_GT(help.height(), 110);
    EXPECT_EQ(widget._video_button->geometry(), QRect(139, 119 - (help.height() - 110), 250, 32));

    widget.changeDisabledPreviewDefaultView("", QString("Preview Video"), true, false, false);
    widget.disablePreview();
    EXPECT_FALSE(widget._ios_help_box->isVisible());
    EXPECT_EQ(widget._video_button->geometry(), QRect(139, 119, 250, 32));
}

}   // namespace
