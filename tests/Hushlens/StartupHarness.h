#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace orvel_test {

// Runs the application's entry with the scripted window (the start-up harness) in a scratch home.
class StartupHarnessTest : public ScratchHomeTest
{
public:
    using Environment = std::map<std::string, std::optional<std::string>>;

protected:
    StartupHarnessTest();

    std::filesystem::path user_folder() const { return home() / ".local/share/Orvel Eye Zevarez"; }
    // The session's private runtime folder (XDG_RUNTIME_DIR), where the single-instance socket lies.
    std::filesystem::path runtime_folder() const { return home() / "run"; }
    std::filesystem::path log_path() const { return user_folder() / "log.txt"; }
    std::string log() const;

    // Writes config.ini (start-up lines on unless the text says otherwise) into the user folder.
    void write_config(const std::string& text = "[Debug]\nStartup = Standard\n");

    // The harness quits 150 ms after its loop starts unless the environment says otherwise.
    ChildResult start(const std::vector<std::string>& arguments = {}, const Environment& environment = {});

    Environment base_environment() const;
    static std::string harness_path();
};

// True when `needles` occur in `text` in this order, each after the previous one.
bool occur_in_order(const std::string& text, const std::vector<std::string>& needles);

}   // namespace orvel_test
