#include <memory>

#include <gtest/gtest.h>

#include "Common/Backend/VirtualCamera.h"

namespace {

struct WriterLog {
    int writers = 0;
    int clears = 0;
};

class FakeWriter : public FrameQueueWriter
{
public:
    explicit FakeWriter(WriterLog& log) : _log(log) {}
    bool has_active_readers() const override { return false; }
    bool valid() const override { return true; }
    void write_frame(const Image2d&, double) override {}
    void clear_all_frames() override { ++_log.clears; }

private:
    WriterLog& _log;
};

class FakeImplementation : public VirtualCameraImplementation
{
public:
    explicit FakeImplementation(WriterLog& log) : _log(log) {}
    std::unique_ptr<FrameQueueWriter> createFrameQueueWriter() override
    {
        ++_log.writers;
        return std::make_unique<FakeWriter>(_log);
    }

private:
    WriterLog& _log;
};

class VirtualCameraTest : public ::testing::Test
{
protected:
    void TearDown() override { VirtualCamera::virtual_camera_implementation.reset(); }
    WriterLog log;
};

}   // namespace

TEST_F(VirtualCameraTest, StaysIdleWithoutAnImplementation)
{
    VirtualCamera camera;
    camera.start_streaming();
    EXPECT_FALSE(camera.is_streaming());
}

TEST_F(VirtualCameraTest, TakesOneClearedWriterFromTheImplementation)
{
    VirtualCamera::virtual_camera_implementation = std::make_shared<FakeImplementation>(log);
    VirtualCamera camera;
    camera.start_streaming();
    camera.start_streaming();   // a second start keeps the writer it has
    EXPECT_TRUE(camera.is_streaming());
    EXPECT_EQ(log.writers, 1);
    EXPECT_EQ(log.clears, 1);
}

namespace {

struct RecordedWrite {
    const Image2d* buffer;
    int width;
    int height;
    double timestamp;
    std::uint8_t centre_red;
};

class RecordingWriter : public FrameQueueWriter
{
public:
    explicit RecordingWriter(std::vector<RecordedWrite>& writes, int& clears, bool& readers)
        : _writes(writes), _clears(clears), _readers(readers) {}
    bool has_active_readers() const override { return _readers; }
    void write_frame(const Image2d& image, double timestamp) override
    {
        const std::size_t centre = (static_cast<std::size_t>(image.height / 2) * image.width + image.width / 2) * 3;
        _writes.push_back({&image, image.width, image.height, timestamp, image.bytes.at(centre)});
    }
    void clear_all_frames() override { ++_clears; }

private:
    std::vector<RecordedWrite>& _writes;
    int& _clears;
    bool& _readers;
};

class RecordingImplementation : public VirtualCameraImplementation
{
public:
    std::unique_ptr<FrameQueueWriter> createFrameQueueWriter() override
    {
        ++created;
        return std::make_unique<RecordingWriter>(writes, clears, readers);
    }
    int created = 0;
    int clears = 0;
    bool readers = false;
    std::vector<RecordedWrite> writes;
};

Image2d red_frame(int width, int height)
{
    Image2d image = Image2d::create(width, height, corvane::oculith_utils::PixelFormat::R8G8B8_UINT);
    for (std::size_t i = 0; i < image.bytes.size(); i += 3)
        image.bytes[i] = 200;
    return image;
}

class VirtualCameraOutputTest : public ::testing::Test
{
protected:
    void SetUp() override { VirtualCamera::virtual_camera_implementation = implementation; }
    void TearDown() override { VirtualCamera::virtual_camera_implementation.reset(); }
    std::shared_ptr<RecordingImplementation> implementation = std::make_shared<RecordingImplementation>();
    double now = 1700000000.5;
};

TEST_F(VirtualCameraOutputTest, WritesEveryFrameAs1280By720WithTheWallClock)
{
    VirtualCamera camera([this] { return now; });
    camera.start_streaming();
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{640, 480}, {1920, 1080}, {1280, 720}}) {
        camera.update_frame(red_frame(width, height));
        now += 1.0;
    }
    ASSERT_EQ(implementation->writes.size(), 3u);
    for (const auto& write : implementation->writes) {
        EXPECT_EQ(write.width, 1280);
        EXPECT_EQ(write.height, 720);
        EXPECT_EQ(write.centre_red, 200);
        EXPECT_EQ(write.buffer, implementation->writes[0].buffer);   // the one reused buffer
    }
    EXPECT_EQ(implementation->writes[1].timestamp, 1700000001.5);
}

TEST_F(VirtualCameraOutputTest, ClearsOnlyAfterAWriteAndOnStop)
{
    VirtualCamera camera;
    camera.start_streaming();
    const int after_start = implementation->clears;
    camera.clear_all_frames();
    EXPECT_EQ(implementation->clears, after_start);
    camera.update_frame(red_frame(64, 48));
    camera.clear_all_frames();
    camera.clear_all_frames();
    EXPECT_EQ(implementation->clears, after_start + 1);
    camera.update_frame(red_frame(64, 48));
    implementation->readers = true;
    EXPECT_TRUE(camera.has_active_readers());
    camera.stop_streaming();
    EXPECT_EQ(implementation->clears, after_start + 2);
    EXPECT_FALSE(camera.has_active_readers());
    EXPECT_THROW(camera.update_frame(red_frame(64, 48)), std::logic_error);
    camera.start_streaming();
    EXPECT_EQ(implementation->created, 2);
}

TEST(VirtualCameraInertTest, WithoutAnImplementationNothingHappens)
{
    VirtualCamera::virtual_camera_implementation.reset();
    VirtualCamera camera;
    camera.start_streaming();
    EXPECT_FALSE(camera.has_active_readers());
    camera.clear_all_frames();
    camera.stop_streaming();
    EXPECT_THROW(camera.update_frame(Image2d::create(4, 4, corvane::oculith_utils::PixelFormat::R8G8B8_UINT)),
                 std::logic_error);
    FrameQueueWriter defaults;
    EXPECT_FALSE(defaults.has_active_readers());
    EXPECT_FALSE(defaults.valid());
    EXPECT_EQ(VirtualCameraImplementation().createFrameQueueWriter(), nullptr);
}

}   // namespace
