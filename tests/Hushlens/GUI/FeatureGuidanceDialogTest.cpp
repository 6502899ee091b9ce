#include "Hushlens/GUI/FeatureGuidanceDialog.h"

#include <QFile>
#include <QMovie>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"

namespace {

const QList<QRgb> FRAME_COLOURS = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

// A looping GIF of three solid 4 x 4 frames (red, green, blue), 100 ms each. The pixel codes are written with a
// clear code before every pair, so the code width stays at three bits.
QByteArray three_frame_gif()
{
    QByteArray gif("GIF89a");
    gif += QByteArray("\x04\x00\x04\x00\x81\x00\x00", 7);   // 4 x 4, global table of 4 colours
    for (QRgb colour : FRAME_COLOURS + QList<QRgb>{qRgb(0, 0, 0)})
        for (int channel : {qRed(colour), qGreen(colour), qBlue(colour)})
            gif += char(channel);
    gif += QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int frame = 0; frame < 3; ++frame) {
        gif += QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);   // 100 ms
        gif += QByteArray("\x2C\x00\x00\x00\x00\x04\x00\x04\x00\x00", 10);
        QList<int> codes;
        for (int pair = 0; pair < 8; ++pair)
            codes << 4 << frame << frame;
        codes << 5;
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        for (int code : codes) {
            bits |= static_cast<quint32>(code) << count;
            count += 3;
            while (count >= 8) {
                data += char(bits & 0xFF);
                bits >>= 8;
                count -= 8;
            }
        }
        if (count > 0)
            data += char(bits & 0xFF);
        gif += char(2);   // LZW minimum code size
        gif += char(data.size());
        gif += data;
        gif += char(0);
    }
    gif += char(0x3B);
    return gif;
}

class GIFPlayerLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile file(QString::fromStdString(_path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(three_frame_gif());
    }

    static QRgb shown_colour(const GIFPlayerLabel& label)
    {
        const QImage image = label.movie_for_testing()->currentImage();
        return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2) | 0xFF000000;
    }

    orvel_test::ScratchFolder _scratch;
    std::string _path = (_scratch / "clip.gif").string();
};

TEST_F(GIFPlayerLabelTest, NotStartedShowsNothingAndTheFirstFrameAfterSetVideoAtFirstFrame)
{
    GIFPlayerLabel label(QString::fromStdString(_path));
    EXPECT_TRUE(label.hasScaledContents());
    EXPECT_EQ(label.movie(), label.movie_for_testing());
    EXPECT_TRUE(label.movie_for_testing()->currentPixmap().isNull());
    EXPECT_EQ(label.movie_for_testing()->state(), QMovie::NotRunning);
    label.setVideoAtFirstFrame();
    EXPECT_EQ(label.movie_for_testing()->state(), QMovie::NotRunning);
    EXPECT_EQ(label.movie_for_testing()->currentFrameNumber(), 0);
    EXPECT_EQ(shown_colour(label), FRAME_COLOURS[0]);
}

TEST_F(GIFPlayerLabelTest, StartingTwicePlaysOnce)
{
    GIFPlayerLabel label(QString::fromStdString(_path));
    QSignalSpy started(label.movie_for_testing(), &QMovie::started);
    label.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return label.movie_for_testing()->currentFrameNumber() >= 1; }, 3000));
    const int frame = label.movie_for_testing()->currentFrameNumber();
    label.start();
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(label.movie_for_testing()->currentFrameNumber(), frame);
    EXPECT_EQ(label.movie_for_testing()->state(), QMovie::Running);
}

TEST_F(GIFPlayerLabelTest, StopFreezesAndTheNextStartBeginsAtTheFirstFrame)
{
    GIFPlayerLabel label(QString::fromStdString(_path));
    label.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return label.movie_for_testing()->currentFrameNumber() >= 1; }, 3000));
    label.stop();
    const QRgb frozen = shown_colour(label);
    EXPECT_NE(frozen, FRAME_COLOURS[0]);
    label.stop();
    EXPECT_EQ(shown_colour(label), frozen);
    label.start();
    EXPECT_EQ(label.movie_for_testing()->currentFrameNumber(), 0);
    EXPECT_EQ(shown_colour(label), FRAME_COLOURS[0]);
}

TEST_F(GIFPlayerLabelTest, SetVideoAtFirstFrameWhilePlayingEndsStoppedAtTheFirstFrame)
{
    GIFPlayerLabel label(QString::fromStdString(_path));
    label.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return label.movie_for_testing()->currentFrameNumber() >= 1; }, 3000));
    label.setVideoAtFirstFrame();
    EXPECT_EQ(label.movie_for_testing()->state(), QMovie::NotRunning);
    EXPECT_EQ(shown_colour(label), FRAME_COLOURS[0]);
}

TEST_F(GIFPlayerLabelTest, FramesTakeTheLabelsSizeWithoutKeepingProportions)
{
    GIFPlayerLabel label(QString::fromStdString(_path));
    label.resize(400, 225);
    label.show();
    label.resize(300, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(label.movie_for_testing()->scaledSize(), QSize(300, 100));
    label.setVideoAtFirstFrame();
    EXPECT_EQ(label.movie_for_testing()->currentImage().size(), QSize(300, 100));
}

TEST_F(GIFPlayerLabelTest, AMissingFileGivesAnEmptyLabelAndNoError)
{
    GIFPlayerLabel label(QString::fromStdString((_scratch / "missing.gif").string()));
    label.setVideoAtFirstFrame();
    label.start();
    label.stop();
    EXPECT_FALSE(label.movie_for_testing()->isValid());
    EXPECT_TRUE(label.movie_for_testing()->currentPixmap().isNull());
}

}   // namespace
