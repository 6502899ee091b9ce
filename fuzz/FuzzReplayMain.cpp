// Replay driver for the fuzz targets in the normal (g++) build: runs every file of the given folders through
// the target, then a fixed number of inputs mutated from them with a seeded generator, so a run is repeatable.
// An input that crashes is written to the crash folder before the process dies, ready to become a regression.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

struct Options {
    std::vector<fs::path> inputs;
    std::vector<fs::path> dictionaries;
    std::size_t mutations = 0;
    std::uint64_t seed = 1;
    std::size_t max_length = 4096;
    double max_seconds = 30.0;
    fs::path crash_dir;
};

// What the crash handler writes out; prepared before each run, since a handler may not allocate.
const std::uint8_t* g_current_data = nullptr;
std::size_t g_current_size = 0;
char g_crash_path[4096] = {};
char g_current_name[512] = {};

void _on_crash(int signal_number)
{
    static const char header[] = "fuzz replay: crash on ";
    (void)!::write(2, header, sizeof(header) - 1);
    (void)!::write(2, g_current_name, std::strlen(g_current_name));
    (void)!::write(2, "\n", 1);
    if (g_crash_path[0] != '\0' && g_current_data != nullptr) {
        const int fd = ::open(g_crash_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            std::size_t done = 0;
            while (done < g_current_size) {
                const ssize_t n = ::write(fd, g_current_data + done, g_current_size - done);
                if (n <= 0)
                    break;
                done += static_cast<std::size_t>(n);
            }
            ::close(fd);
            static const char saved[] = "fuzz replay: input saved to ";
            (void)!::write(2, saved, sizeof(saved) - 1);
            (void)!::write(2, g_crash_path, std::strlen(g_crash_path));
            (void)!::write(2, "\n", 1);
        }
    }
    ::signal(signal_number, SIG_DFL);
    ::raise(signal_number);
}

void _install_crash_handlers()
{
    for (int signal_number : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction action {};
        action.sa_handler = _on_crash;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        ::sigaction(signal_number, &action, nullptr);
    }
}

std::string _read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// libFuzzer's dictionary form: one "token" per line, optionally named (name="token"), \\ \" and \xNN escapes.
std::vector<std::string> _read_dictionary(const fs::path& path)
{
    std::vector<std::string> tokens;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto open = line.find('"');
        const auto close = line.rfind('"');
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open)
            continue;
        std::string token;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (line[i] != '\\' || i + 1 >= close) {
                token += line[i];
            } else if (line[i + 1] == 'x' && i + 3 < close) {
                token += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else {
                token += line[++i];
            }
        }
        tokens.push_back(token);
    }
    return tokens;
}

class Mutator
{
public:
    Mutator(std::uint64_t seed, std::vector<std::string> dictionary, std::size_t max_length)
        : _random(seed), _dictionary(std::move(dictionary)), _max_length(max_length)
    {
    }

    std::string mutate(const std::vector<std::string>& pool)
    {
        std::string data = pool[_below(pool.size())];
        const std::size_t steps = 1 + _below(4);
        for (std::size_t i = 0; i < steps; ++i)
            _step(data, pool);
        if (data.size() > _max_length)
            data.resize(_max_length);
        return data;
    }

private:
    std::size_t _below(std::size_t bound)
    {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(_random);
    }

    void _step(std::string& data, const std::vector<std::string>& pool)
    {
        static const char interesting[] = {0, 1, 0x7f, static_cast<char>(0x80), static_cast<char>(0xff), '"', '\\',
                                           '{', '}', '[', ']', ',', ':', '\n', '<', '>', '-', '0', '9', 'e'};
        const std::size_t at = _below(data.size() + 1);
        switch (_below(data.empty() ? 3 : 10)) {
        case 0:   // insert a random byte
            data.insert(at, 1, static_cast<char>(_below(256)));
            break;
        case 1:   // insert a dictionary token, or an interesting byte without one
            if (!_dictionary.empty())
                data.insert(at, _dictionary[_below(_dictionary.size())]);
            else
                data.insert(at, 1, interesting[_below(sizeof(interesting))]);
            break;
        case 2: {   // splice in a piece of another input
            const std::string& other = pool[_below(pool.size())];
            const std::size_t from = _below(other.size() + 1);
            data.insert(at, other.substr(from, _below(other.size() - from + 1)));
            break;
        }
        case 3:   // flip one bit
            data[_below(data.size())] ^= static_cast<char>(1u << _below(8));
            break;
        case 4:   // overwrite with an interesting byte
            data[_below(data.size())] = interesting[_below(sizeof(interesting))];
            break;
        case 5:   // overwrite with a random byte
            data[_below(data.size())] = static_cast<char>(_below(256));
            break;
        case 6: {   // erase a range
            const std::size_t from = _below(data.size());
            data.erase(from, 1 + _below(std::min<std::size_t>(data.size() - from, 16)));
            break;
        }
        case 7: {   // repeat a range
            const std::size_t from = _below(data.size());
            const std::string piece = data.substr(from, 1 + _below(std::min<std::size_t>(data.size() - from, 32)));
            const std::size_t times = 1 + _below(8);
            for (std::size_t i = 0; i < times && data.size() < _max_length; ++i)
                data.insert(from, piece);
            break;
        }
        case 8:   // cut short: the truncated frame or file
            data.resize(_below(data.size()));
            break;
        default:   // replace a range with a dictionary token
            if (!_dictionary.empty()) {
                const std::size_t from = _below(data.size());
                data.replace(from, _below(std::min<std::size_t>(data.size() - from, 8) + 1),
                             _dictionary[_below(_dictionary.size())]);
            } else {
                std::swap(data[_below(data.size())], data[_below(data.size())]);
            }
            break;
        }
    }

    std::mt19937_64 _random;
    std::vector<std::string> _dictionary;
    std::size_t _max_length;
};

void _run(const std::string& data, const std::string& name, const Options& options, std::size_t index)
{
    std::snprintf(g_current_name, sizeof(g_current_name), "%s", name.c_str());
    if (!options.crash_dir.empty()) {
        const std::string path = (options.crash_dir / ("crash-seed" + std::to_string(options.seed) + "-"
                                                       + std::to_string(index))).string();
        std::snprintf(g_crash_path, sizeof(g_crash_path), "%s", path.c_str());
    }
    g_current_data = reinterpret_cast<const std::uint8_t*>(data.data());
    g_current_size = data.size();
    LLVMFuzzerTestOneInput(g_current_data, g_current_size);
    g_current_data = nullptr;
}

int _usage()
{
    std::cerr << "usage: replay [--mutations N] [--seed S] [--max-len L] [--max-seconds T] [--dict FILE]...\n"
                 "              [--crash-dir DIR] FILE_OR_FOLDER...\n";
    return 2;
}

}   // namespace

int main(int argc, char** argv)
{
    Options options;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string argument = argv[i];
            const bool has_value = i + 1 < argc;
            if (argument == "--mutations" && has_value)
                options.mutations = std::stoul(argv[++i]);
            else if (argument == "--seed" && has_value)
                options.seed = std::stoull(argv[++i]);
            else if (argument == "--max-len" && has_value)
                options.max_length = std::stoul(argv[++i]);
            else if (argument == "--max-seconds" && has_value)
                options.max_seconds = std::stod(argv[++i]);
            else if (argument == "--dict" && has_value)
                options.dictionaries.emplace_back(argv[++i]);
            else if (argument == "--crash-dir" && has_value)
                options.crash_dir = argv[++i];
            else if (argument.starts_with("--"))
                return _usage();
            else
                options.inputs.emplace_back(argument);
        }
    } catch (const std::exception&) {
        return _usage();
    }
    if (options.inputs.empty())
        return _usage();

    std::vector<std::string> pool;
    std::vector<std::string> names;
    for (const auto& input : options.inputs) {
        std::vector<fs::path> files;
        if (fs::is_directory(input)) {
            for (const auto& entry : fs::directory_iterator(input))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            std::sort(files.begin(), files.end());
        } else if (fs::is_regular_file(input)) {
            files.push_back(input);
        }   // a missing folder (no regressions yet) is no error
        for (const auto& file : files) {
            pool.push_back(_read(file));
            names.push_back(file.string());
        }
    }
    if (pool.empty()) {
        std::cerr << "fuzz replay: no inputs found\n";
        return 1;
    }
    std::vector<std::string> dictionary;
    for (const auto& path : options.dictionaries) {
        const auto tokens = _read_dictionary(path);
        dictionary.insert(dictionary.end(), tokens.begin(), tokens.end());
    }
    if (!options.crash_dir.empty())
        fs::create_directories(options.crash_dir);

    if (LLVMFuzzerInitialize != nullptr)
        LLVMFuzzerInitialize(&argc, &argv);
    _install_crash_handlers();

    for (std::size_t i = 0; i < pool.size(); ++i)
        _run(pool[i], names[i], options, i);

    Mutator mutator(options.seed, std::move(dictionary), options.max_length);
    const auto start = std::chrono::steady_clock::now();
    std::size_t done = 0;
    for (; done < options.mutations; ++done) {
        if (done % 64 == 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
                                  > options.max_seconds)
            break;
        _run(mutator.mutate(pool), "mutation " + std::to_string(done) + " (seed " + std::to_string(options.seed) + ")",
             options, pool.size() + done);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cerr << "fuzz replay: " << pool.size() << " corpus inputs, " << done << " of " << options.mutations
              << " mutated inputs (seed " << options.seed << ") in " << seconds << " s\n";
    return 0;
}
