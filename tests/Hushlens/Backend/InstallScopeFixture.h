#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <QString>
#include <gtest/gtest.h>
#include <sodium.h>

#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "Hushlens/Backend/game_install_scope_manager.h"
#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace install_scope_test {

namespace fs = std::filesystem;
namespace wpm = wine_and_proton_manager;

inline const char* const DISCOVERY_SOURCE_NAMES[] = {
    "_discover_steam_proton_prefixes", "_discover_crossover_prefixes", "_discover_lutris_prefixes",
    "_discover_bottles_prefixes",      "_discover_heroic_prefixes",    "_discover_vanilla_wine_prefixes",
};

// The four OpenTrack files as a local server serves them, with a digest table of their own.
class StandInOpenTrackFiles
{
public:
    std::string base_url() const { return server.url("/opentrack/rev/"); }

private:
    static std::map<std::string, std::string> _stand_ins()
    {
        std::map<std::string, std::string> files;
        for (const char* path : {"bin/NPClient.dll", "bin/NPClient64.dll", "bin/TrackIR.exe",
                                 "settings/facetracknoir supported games.csv"})
            files[path] = std::string("stand-in ") + path;
        return files;
    }
    static std::string _sha256(const std::string& bytes)
    {
        EXPECT_GE(sodium_init(), 0);
        unsigned char digest[crypto_hash_sha256_BYTES];
        crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        static constexpr char DIGITS[] = "0123456789abcdef";
        std::string out;
        for (unsigned char byte : digest) {
            out += DIGITS[byte >> 4];
            out += DIGITS[byte & 15];
        }
        return out;
    }
    RuntimeAssetDigests _digests_of() const
    {
        RuntimeAssetDigests digests;
        for (const auto& [path, bytes] : _files)
            digests[path] = _sha256(bytes);
        return digests;
    }
    orvel_test::HttpResponse _answer(const orvel_test::HttpRequest& request) const
    {
        std::string path = request.target.substr(std::string("/opentrack/rev/").size());
        for (std::size_t at; (at = path.find("%20")) != std::string::npos;)
            path.replace(at, 3, " ");
        const auto found = _files.find(path);
        if (found == _files.end())
            return orvel_test::HttpResponse{404, "Not Found", {}, "no"};
        return orvel_test::HttpResponse{200, "OK", {}, found->second};
    }

    const std::map<std::string, std::string> _files = _stand_ins();   // before the server, which reads it

public:
    const RuntimeAssetDigests digests = _digests_of();
    orvel_test::LocalHttpServer server{[this](const orvel_test::HttpRequest& request) { return _answer(request); }};
};

// What the manager emitted, in order; the signals may come from the worker thread.
class InstallScopeSignalLog
{
public:
    explicit InstallScopeSignalLog(GameInstallScopeManager& manager)
    {
        QObject::connect(&manager, &GameInstallScopeManager::installScopesRefreshStarted, [this] { _add("started", {}); });
        QObject::connect(&manager, &GameInstallScopeManager::installScopeDiscoveredOrChanged,
                         [this](const GameInstallScopeConfig& scope) { _add("changed", {scope}); });
        QObject::connect(&manager, &GameInstallScopeManager::installScopesRefreshFinished,
                         [this](const GameInstallScopeConfigList& list) { _add("finished", list.install_scopes); });
    }
    struct Entry {
        std::string signal;
        std::vector<GameInstallScopeConfig> scopes;
    };
    std::vector<Entry> entries() const
    {
        std::lock_guard held(_lock);
        return _entries;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const Entry& entry : entries())
            out.push_back(entry.signal);
        return out;
    }
    // The records of the changed signals, in order.
    std::vector<GameInstallScopeConfig> changed() const
    {
        std::vector<GameInstallScopeConfig> out;
        for (const Entry& entry : entries()) {
            if (entry.signal == "changed")
                out.push_back(entry.scopes.front());
        }
        return out;
    }
    std::vector<GameInstallScopeConfig> last_finished() const
    {
        const auto all = entries();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (it->signal == "finished")
                return it->scopes;
        }
        ADD_FAILURE() << "no finished signal";
        return {};
    }

private:
    void _add(std::string signal, std::vector<GameInstallScopeConfig> scopes)
    {
        std::lock_guard held(_lock);
        _entries.push_back({std::move(signal), std::move(scopes)});
    }
    mutable std::mutex _lock;
    std::vector<Entry> _entries;
};

// A scratch HOME with the stand-in wine, discovery limited to the prefixes a test lists, a local server with the
// OpenTrack files, and a manager whose default mode for new scopes is COMPATIBILITY. Tests call the worker bodies
// on their own thread.
class InstallScopeTest : public wine_test::WineTest
{
protected:
    InstallScopeTest()
    {
        for (const char* name : DISCOVERY_SOURCE_NAMES) {
            const std::string source = name;
            wpm::_replace_discovery_source_for_testing(source, [this, source] {
                std::lock_guard held(_prefixes_lock);
                wpm::WinePrefixCandidates copies;
                for (const auto& prefix : _prefixes_by_source[source])
                    copies.push_back(std::make_shared<wpm::WinePrefixCandidate>(*prefix));
                return copies;
            });
        }
    }
    ~InstallScopeTest() override
    {
        manager.stop();
        for (const char* name : DISCOVERY_SOURCE_NAMES)
            wpm::_replace_discovery_source_for_testing(name, {});
    }

    // Adds a prefix folder (drive_c, user.reg) that discovery lists under `source_name`.
    wpm::WinePrefixCandidatePtr add_prefix(const std::string& source_name, const std::string& source,
                                           const std::string& folder, const std::string& display_name = {},
                                           std::optional<std::string> appid = std::nullopt,
                                           std::optional<fs::path> runner = std::nullopt)
    {
        const fs::path path = make_prefix(home() / "prefixes" / folder);
        auto prefix = wpm::make_candidate(source, path, display_name, std::move(appid), std::move(runner));
        std::lock_guard held(_prefixes_lock);
        _prefixes_by_source[source_name].push_back(prefix);
        return prefix;
    }
    wpm::WinePrefixCandidatePtr add_wine_prefix(const std::string& folder, bool with_runner = true)
    {
        return add_prefix("_discover_vanilla_wine_prefixes", "vanilla-wine", folder, folder, std::nullopt,
                          with_runner ? std::optional<fs::path>(wine()) : std::nullopt);
    }
    void clear_prefixes()
    {
        std::lock_guard held(_prefixes_lock);
        _prefixes_by_source.clear();
    }

    fs::path wine()
    {
        if (_wine.empty())
            _wine = install_fake_wine(home() / "winebin");
        return _wine;
    }
    std::vector<orvel_json::Value> wine_calls() { return fake_wine_calls(home() / "winebin"); }

    static QString id_of(const wpm::WinePrefixCandidate& prefix)
    {
        return QString::fromStdString(wpm::_install_scope_manifest_key_for_prefix(prefix));
    }

    // The compatibility files arrive only when a test fetches them.
    bool fetch_opentrack_files() { return runtime_assets_manager._ensure_compatibility_components_are_available(); }

    StandInOpenTrackFiles opentrack;
    GameConnectionRuntimeAssetsManager runtime_assets_manager{GameConnectionRuntimeAssetsManager::Options{
        .raw_base_url = opentrack.base_url(), .digests = opentrack.digests, .retry_delay_seconds = 60.0,
        .start_worker = false}};
    GameInstallScopeManager manager{&runtime_assets_manager, NPClientInterfaceMode::COMPATIBILITY};
    InstallScopeSignalLog emitted{manager};

private:
    std::mutex _prefixes_lock;
    std::map<std::string, wpm::WinePrefixCandidates> _prefixes_by_source;
    fs::path _wine;
};

}   // namespace install_scope_test
