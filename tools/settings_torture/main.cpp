// Kill torture of the settings file (developer tool, not shipped). Each round starts a child that changes and
// saves every property of a masked settings store as fast as it can, kills it with SIGKILL at a random moment,
// then loads the file as the next start would: it must load, and every property must hold the value of the last
// save the child finished or of the one it was in, never a mix and never the defaults of a refused file.
//
//   settings_torture [--rounds N] [--seed S] [--max-delay-us U] [--folder DIR]
//   settings_torture --expect-torn [...]   the same against a writer that rewrites the file in place: passes
//                                          only when the checks catch a torn file, proving they can fail
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Common/Utils/Template.h"
#include "tools/kill_rounds/KillRounds.h"
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

namespace fs = std::filesystem;
using orvel_json::Value;

constexpr const char* FILE_NAME = "settings.bin";
constexpr const char* TEMPORARY_NAME = "settings.bin.tmp";

// Every property's value in save number `generation`; 0 gives the defaults. Lengths vary, so a cut or
// mixed file cannot pass for a whole one.
Value values_for(std::int64_t generation)
{
    Value values = Value::object();
    values["generation"] = generation;
    values["enabled"] = generation % 2 == 0;
    values["ratio"] = static_cast<double>(generation) * 0.25;
    values["label"] = "gen-" + std::to_string(generation) + std::string(static_cast<std::size_t>(generation % 97), 'x');
    Value recent = Value::array();
    for (std::int64_t i = 0; i <= generation % 5; ++i)
        recent.push_back(std::string("r").append(std::to_string(generation)) + "-" + std::to_string(i));
    values["recent"] = recent;
    Value window = Value::object();
    window["g"] = generation;
    window["title"] = std::string(static_cast<std::size_t>(generation % 31), 't');
    values["window"] = window;
    return values;
}

// Rewrites the target itself instead of a temporary file, in small pieces and without syncing: the writer
// the checks must catch.
class InPlaceFileOperations : public FileOperations
{
public:
    int open(const char* path, int flags, mode_t mode) override
    {
        std::string_view name(path);
        if (name.ends_with(".tmp")) {
            const std::string target(name.substr(0, name.size() - 4));
            return FileOperations::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
        }
        return FileOperations::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        return FileOperations::write(fd, data, std::min<std::size_t>(size, 7));
    }
    int fsync(int) override { return 0; }
    int rename(const char*, const char*) override { return 0; }
};

class TortureStore : public TemplateSettingsManager
{
public:
    explicit TortureStore(const fs::path& file, FileOperations* operations = nullptr)
        : TemplateSettingsManager(file.string(), "Torture", "1")
    {
        const Value defaults = values_for(0);
        for (const auto& [id, value] : defaults.items())
            _add(id, value);
        if (operations != nullptr)
            _use_file_operations(*operations);
    }
};

// The child: loads as the application does, reports the generation it found, then saves generation after
// generation, reporting each finished save.
int run_child(const fs::path& file, bool in_place)
{
    InPlaceFileOperations in_place_operations;
    TortureStore store(file, in_place ? &in_place_operations : nullptr);
    store.load();
    std::int64_t generation = store.getProperty("generation").get<std::int64_t>();
    kill_rounds::report("start " + std::to_string(generation));
    for (;;) {
        ++generation;
        store.setProperties(values_for(generation), false, true);
        kill_rounds::report(std::to_string(generation));
    }
}

struct RoundResult {
    std::int64_t start = 0;       // the generation the child loaded
    std::int64_t finished = 0;    // the last save the child reported finished
    bool stale_temporary = false;
};

std::optional<std::string> _check_round(const fs::path& folder, const RoundResult& round, std::int64_t& on_disk)
{
    const fs::path file = folder / FILE_NAME;
    if (round.start != on_disk)
        return "the child loaded generation " + std::to_string(round.start) + ", the file held "
               + std::to_string(on_disk);
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != FILE_NAME && name != TEMPORARY_NAME)
            return "unexpected file beside the settings: " + name;
    }
    if (!fs::exists(file)) {
        if (round.finished > 0)
            return "the settings file is gone after " + std::to_string(round.finished) + " finished saves";
        return std::nullopt;
    }

    TortureStore store(file);
    const std::vector<std::string> ids = store.load();
    if (ids.empty() || !fs::exists(file))
        return "the settings file does not load";
    const Value loaded = store._property_values_dictionary();
    const Value old_values = values_for(round.finished);
    const Value new_values = values_for(round.finished + 1);
    std::optional<std::int64_t> generation;
    for (const auto& [id, value] : loaded.items()) {
        std::int64_t from = 0;
        if (value == old_values[id])
            from = round.finished;
        else if (value == new_values[id])
            from = round.finished + 1;
        else
            return "property " + id + " holds " + orvel_json::dump(value, {0}) + ", neither the old nor the new value";
        if (generation && *generation != from)
            return "properties mix saves " + std::to_string(*generation) + " and " + std::to_string(from);
        generation = from;
    }
    if (generation == 0 && round.finished == 0 && ids.size() != loaded.size())
        return "the settings file lacks properties";
    on_disk = *generation;
    return std::nullopt;
}

struct Options {
    int rounds = 100;
    std::uint64_t seed = 1;
    int max_delay_us = 20000;
    std::optional<fs::path> folder;
    bool expect_torn = false;
};

int run_torture(const Options& options)
{
    const fs::path folder = kill_rounds::fresh_folder(options.folder, "settings-torture");
    std::mt19937_64 random(options.seed);
    std::uniform_int_distribution<int> delay(0, options.max_delay_us);

    std::int64_t on_disk = 0;
    std::int64_t saves = 0;
    int before_first_save = 0;
    int stale_temporaries = 0;
    std::optional<std::string> failure;
    bool broken_tool = false;   // the child did not start: no finding either way
    int round_number = 0;
    const auto started = std::chrono::steady_clock::now();
    for (; round_number < options.rounds && !failure; ++round_number) {
        const kill_rounds::Child child = kill_rounds::start_child(
            {"settings_torture", options.expect_torn ? "--child-in-place" : "--child", (folder / FILE_NAME).string()});
        std::string text;
        const bool ready = kill_rounds::read_child(child.out, text, true);
        if (ready)
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child.pid, SIGKILL);
        end_on_signal::Cleanup::instance().wait_child(child.pid);
        kill_rounds::read_child(child.out, text, false);
        ::close(child.out);
        const std::optional<kill_rounds::Reports> reports = kill_rounds::parse_reports(text);
        if (!ready || !reports) {
            failure = "the child did not start: " + text.substr(0, 200);
            broken_tool = true;
            break;
        }

        RoundResult round;
        round.start = reports->start;
        round.finished = reports->finished;
        saves += round.finished - round.start;
        before_first_save += round.finished == round.start;
        stale_temporaries += fs::exists(folder / TEMPORARY_NAME);
        failure = _check_round(folder, round, on_disk);
        if (failure)
            failure = "round " + std::to_string(round_number + 1) + ": " + *failure;
    }

    if (!failure && !options.expect_torn) {
        // The next start after the last kill: loads, saves once, and no temporary file remains.
        TortureStore store(folder / FILE_NAME);
        store.load();
        store.setProperties(values_for(on_disk + 1), false, true);
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename() != FILE_NAME)
                failure = "after the next save, a stray file remains: " + entry.path().filename().string();
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!options.folder)
        fs::remove_all(folder);
    end_on_signal::Cleanup::instance().forget_scratch(folder);

    std::printf("settings torture: %d rounds in %.1f s, %lld finished saves, %d kills before the first save, "
                "%d stale temporary files met\n",
                round_number, seconds, static_cast<long long>(saves), before_first_save, stale_temporaries);
    if (options.expect_torn && !broken_tool) {
        if (failure) {
            std::printf("in-place writer caught as expected: %s\n", failure->c_str());
            return 0;
        }
        std::printf("FAILED: an in-place writer survived %d rounds unnoticed\n", round_number);
        return 1;
    }
    if (failure) {
        std::printf("FAILED: %s\n", failure->c_str());
        return 1;
    }
    std::printf("every round loaded, every property old or new\n");
    return 0;
}

int _usage()
{
    std::fprintf(stderr, "usage: settings_torture [--rounds N] [--seed S] [--max-delay-us U] [--folder DIR] "
                         "[--expect-torn]\n");
    return 2;
}

int _run_tool(int argc, char** argv)
{
    try {
        if (argc == 3 && (std::strcmp(argv[1], "--child") == 0 || std::strcmp(argv[1], "--child-in-place") == 0)) {
            return run_child(argv[2], std::strcmp(argv[1], "--child-in-place") == 0);
        }
        end_on_signal::Cleanup::instance().install("settings_torture");
        Options options;
        for (int i = 1; i < argc; ++i) {
            const std::string argument = argv[i];
            const bool has_value = i + 1 < argc;
            if (argument == "--rounds" && has_value) {
                const auto rounds = tool_args::whole(argv[++i], 1, INT_MAX);
                if (!rounds)
                    return _usage();
                options.rounds = static_cast<int>(*rounds);
            } else if (argument == "--seed" && has_value) {
                const auto seed = tool_args::whole(argv[++i], 0, LLONG_MAX);
                if (!seed)
                    return _usage();
                options.seed = static_cast<std::uint64_t>(*seed);
            } else if (argument == "--max-delay-us" && has_value) {
                const auto delay = tool_args::whole(argv[++i], 0, INT_MAX);
                if (!delay)
                    return _usage();
                options.max_delay_us = static_cast<int>(*delay);
            } else if (argument == "--folder" && has_value) {
                options.folder = argv[++i];
            } else if (argument == "--expect-torn") {
                options.expect_torn = true;
            } else {
                return _usage();
            }
        }
        if (options.rounds < 1 || options.max_delay_us < 0)
            return _usage();
        return run_torture(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "settings_torture: %s\n", error.what());
        return 2;
    }
}

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("settings_torture", _run_tool(argc, argv));
}
