#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "tests/support/JsonLines.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace {

using orvel_test::ScratchFolder;

std::string _clip_bytes()
{
    std::ifstream in(ORVEL_TEST_MEGAMIND_CLIP, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

orvel_test::ChildResult _probe(const std::vector<std::string>& arguments)
{
    orvel_test::ChildOptions options;
    options.timeout = orvel_test::load_scaled(std::chrono::seconds(60));
    return orvel_test::run_child(HEAD_POSE_PROBE, arguments, options);
}

struct ProbeCase
{
    const char* name;
    const char* content;            // written as input.bin; null: the scratch folder itself is the input
    std::vector<std::string> extra;   // arguments after the file
    int exit_code;
    const char* message;            // the whole of stderr, after "head_pose_probe: "; "%s" stands for the input
};

class HeadPoseProbeTest : public ::testing::TestWithParam<ProbeCase>
{
};

TEST_P(HeadPoseProbeTest, SaysWhatIsWrongInOneLineOfItsOwn)
{
    const auto& c = GetParam();
    ScratchFolder scratch;
    const std::string input = c.content ? scratch.write_file("input.bin", c.content).string() : scratch.path().string();
    std::vector<std::string> arguments{input};
    arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
    const auto run = _probe(arguments);
    EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
    std::string expected = std::string("head_pose_probe: ") + c.message + "\n";
    if (const auto at = expected.find("%s"); at != std::string::npos)
        expected.replace(at, 2, input);
    EXPECT_EQ(run.err, expected);
    EXPECT_TRUE(run.out.empty()) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadPoseProbeTest,
    ::testing::Values(
        ProbeCase{"Directory", nullptr, {}, 1, "%s is a directory"},
        ProbeCase{"EmptyFile", "", {}, 1, "cannot read %s"},
        ProbeCase{"RandomBytes", "\x1a\x45\xdf\xa3\x93\x42\x82\x88matroska-ish\x00\x01\xff\xfe garbage", {}, 1,
                  "cannot read %s"},
        ProbeCase{"EveryOverflows", "", {"--every", "99999999999999999999"}, 2,
                  "--every takes a whole number from 1 to 2147483647, not 99999999999999999999"},
        ProbeCase{"EveryBeyondAnInt", "", {"--every", "4294967296"}, 2,
                  "--every takes a whole number from 1 to 2147483647, not 4294967296"},
        ProbeCase{"EveryZero", "", {"--every", "0"}, 2, "--every takes a whole number from 1 to 2147483647, not 0"},
        ProbeCase{"EveryNotANumber", "", {"--every", "3x"}, 2,
                  "--every takes a whole number from 1 to 2147483647, not 3x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeadPoseProbeClipTest, AWholeClipEndsWellAndACutOneSaysWhereItEnded)
{
    const std::string bytes = _clip_bytes();
    ASSERT_GT(bytes.size(), 100000u);
    ScratchFolder scratch;
    const std::string whole = scratch.write_file("whole.avi", bytes).string();
    const std::string cut = scratch.write_file("cut.avi", bytes.substr(0, bytes.size() * 2 / 5)).string();

    const auto full = _probe({whole, "--every", "5"});
    EXPECT_EQ(full.exit_code, 0) << full.err;
    EXPECT_TRUE(full.err.empty()) << full.err;
    const auto full_lines = orvel_test::json_lines(full.out);
    ASSERT_EQ(full_lines.size(), 54u + 1u);
    EXPECT_EQ(full_lines.back()["frames"], 54);
    EXPECT_GT(full_lines.back()["found_ratio"].get<double>(), 0.9);

    const auto stopped = _probe({cut, "--every", "5"});
    EXPECT_EQ(stopped.exit_code, 1);
    const auto stopped_lines = orvel_test::json_lines(stopped.out);
    ASSERT_FALSE(stopped_lines.empty());
    const long frames = stopped_lines.back()["frames"].get<long>();
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 54);
    // One line of its own: the decoder's complaints about the broken end stay out.
    const std::string prefix = "head_pose_probe: " + cut + " ended after ";
    ASSERT_EQ(stopped.err.rfind(prefix, 0), 0u) << stopped.err;
    EXPECT_EQ(stopped.err.find('\n'), stopped.err.size() - 1) << stopped.err;
    EXPECT_NE(stopped.err.find(" frames of 270"), std::string::npos) << stopped.err;
}

}   // namespace
