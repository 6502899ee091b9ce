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
