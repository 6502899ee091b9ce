#pragma once
#include <optional>
#include <string>
#include <vector>

// update_probe's commands for the update notifications, their activation links and the release-notes dialog.
namespace update_probe {

int pretty_version(const std::vector<std::string>& words);
int action_texts(const std::vector<std::string>& words);
// build ACTION BUILD | parse URI | find ARG...
int uri(const std::vector<std::string>& words);

struct NotifyOptions {
    std::string kind;   // "available" or "ready"
    std::string version;
    std::string build;
    std::string primary;
    std::optional<std::string> body;
    bool twice = false;
    int seconds = 5;
};
int notify(int argc, char** argv, const NotifyOptions& options);

struct ReleaseNotesOptions {
    std::string html_path;
    std::string version;
    bool installed = false;
    std::vector<std::string> clicks;
};
int release_notes_dialog(int argc, char** argv, const ReleaseNotesOptions& options);

}   // namespace update_probe
