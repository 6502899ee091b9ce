#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"

namespace {

using nlohmann::json;

orvel_test::ChildResult _run(const std::string& gpus)
{
    orvel_test::ChildOptions options;
    options.stdin_text = gpus;
    return orvel_test::run_child(ORVEL_PROBE_PATH, {"processing-devices"}, options);
}

TEST(ProcessingDevicesProbeTest, PrintsTheMappingOfTheGivenGpus)
{
    const auto result = _run(R"([{"guid": "B1", "integrated": false}, {"guid": "A", "integrated": true},
                                 {"guid": "B2", "integrated": false}])");
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const json printed = json::parse(result.out);
    EXPECT_EQ(printed["entries"], json::parse(R"([["dGPU", 1], ["APU", 0], ["dGPU", 2], ["CPU", 0]])"));
    EXPECT_EQ(printed["default_gpu_idx"], 1);
    EXPECT_EQ(printed["shown"], 4);
    EXPECT_EQ(printed["guid_for_index"], json::parse(R"(["CPU", "B1", "", "B2", "CPU", "CPU"])"));
    EXPECT_EQ(printed["index_for_guid"],
              json::parse(R"({"": 1, "CPU": 3, "B1": 0, "A": 1, "B2": 2, "no-such-gpu": 1})"));
}

TEST(ProcessingDevicesProbeTest, WithoutGpusOnlyTheCpuIsOffered)
{
    const auto result = _run("[]");
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const json printed = json::parse(result.out);
    EXPECT_EQ(printed["entries"], json::parse(R"([["CPU", 0]])"));
    EXPECT_EQ(printed["default_gpu_idx"], -1);
    EXPECT_EQ(printed["guid_for_index"], json::parse(R"(["CPU", "CPU", "CPU"])"));
    EXPECT_EQ(printed["index_for_guid"], json::parse(R"({"": 0, "CPU": 0, "no-such-gpu": 0})"));
}

TEST(ProcessingDevicesProbeTest, RefusesInputThatIsNoGpuList)
{
    for (const char* input : {"not json", R"({"guid": "A"})", R"([{"integrated": true}])"}) {
        const auto result = _run(input);
        EXPECT_EQ(result.exit_code, 2) << input;
        EXPECT_NE(result.err.find("processing-devices:"), std::string::npos) << input;
    }
}

}   // namespace
