#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>

// The release notes shipped inside the installed package, for What's New. No state, no lock; the standalone
// main window calls it on the GUI thread.
struct BundledReleaseNotesDocument {
    QString build_id;
    QString version;
    QString whats_new_version;
    QString channel_id;
    QString locale;   // as the manifest spells it
    QString html;

    bool operator==(const BundledReleaseNotesDocument&) const = default;
};

// None when there is no release-notes folder, no manifest or no chosen document (silently), and after any other
// problem, which is logged as one warning "Unable to load bundled release notes: <reason>". An error of the
// package layout while finding the folder reaches the caller.
std::optional<BundledReleaseNotesDocument> load_bundled_release_notes(
    const QString& distribution, const QString& channel_id,
    const std::optional<std::filesystem::path>& release_notes_dir = std::nullopt,
    const std::optional<QString>& os_name = std::nullopt, const QString& locale = "en_US");

// The manifest's part of the load, on its bytes: the chosen locale (as the manifest spells it) and the name of
// its document. Throws (std::runtime_error with the reason for the usual faults) when the manifest is unusable.
std::pair<QString, std::string> _bundled_release_notes_choice(std::string_view manifest_bytes,
                                                              const QString& distribution, const QString& os,
                                                              const QString& locale);

// "windows", "linux" or "macos" for the running system; std::invalid_argument on any other.
QString _release_notes_os_name();

// The integer pieces of a dotted version with at least three pieces; none when it is not one.
std::optional<std::vector<std::int64_t>> parse_version(const QString& version);

// previous < milestone <= current; false when any version is invalid.
bool should_show_release_notes_for_version_change(const QString& previous_version, const QString& current_version,
                                                  const QString& whats_new_version);

// Test seam: the platform's system name ("Linux", "Darwin", "Windows"); none: the running system's.
void set_release_notes_platform_name_for_testing(std::optional<std::string> name);
