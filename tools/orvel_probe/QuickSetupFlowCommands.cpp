// quick-setup-flow: one wizard step controller driven by a list of actions, its signals printed as JSON lines.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QObject>

#include "Hushlens/GUI/QuickSetupDialog.h"
#include "tools/orvel_probe/ProbeCommands.h"

namespace {

int _quick_setup_flow_usage()
{
    std::fputs("usage: orvel_probe quick-setup-flow ACTION...\n"
               "  ACTION: next-button | next | skip | back | set:N (N from 0 to 5)\n",
               stderr);
    return 2;
}

const char* _bool(bool value)
{
    return value ? "true" : "false";
}

void _print_signal(const char* name, const std::string& args)
{
    std::printf("{\"signal\": \"%s\", \"args\": [%s]}\n", name, args.c_str());
}

// The action as the controller's call, or none for a word the probe does not know.
std::optional<std::function<void(QuickSetupIndex&)>> _action(const std::string& word)
{
    if (word == "next-button")
        return [](QuickSetupIndex& index) { index.onNextButtonClicked(); };
    if (word == "next")
        return [](QuickSetupIndex& index) { index.next(); };
    if (word == "skip")
        return [](QuickSetupIndex& index) { index.next(true); };
    if (word == "back")
        return [](QuickSetupIndex& index) { index.previous(); };
    const std::string prefix = "set:";
    if (word.rfind(prefix, 0) != 0)
        return std::nullopt;
    const std::string number = word.substr(prefix.size());
    if (number.size() != 1 || number[0] < '0' || number[0] > '9')
        return std::nullopt;
    const std::optional<PanelIndex> panel_index = panelIndexFromInt(number[0] - '0');
    if (!panel_index)
        return std::nullopt;
    return [panel_index](QuickSetupIndex& index) { index.setPanelIndex(*panel_index); };
}

}   // namespace

int probe_quick_setup_flow(const ProbeArguments& arguments)
{
    if (arguments.empty())
        return _quick_setup_flow_usage();
    // Every word is checked before anything runs, so a refused list prints nothing on standard output.
    std::vector<std::function<void(QuickSetupIndex&)>> actions;
    for (const std::string& word : arguments) {
        std::optional<std::function<void(QuickSetupIndex&)>> action = _action(word);
        if (!action) {
            std::fprintf(stderr, "orvel_probe quick-setup-flow: unknown action \"%s\"\n", word.c_str());
            return _quick_setup_flow_usage();
        }
        actions.push_back(std::move(*action));
    }

    QuickSetupIndex index;
    QObject::connect(&index, &QuickSetupIndex::panelIndexChanged, [](PanelIndex panel_index) {
        _print_signal("panelIndexChanged", std::to_string(static_cast<int>(panel_index)));
    });
    QObject::connect(&index, &QuickSetupIndex::calibrationCalled, [] { _print_signal("calibrationCalled", ""); });
    QObject::connect(&index, &QuickSetupIndex::requestTracking, [](const TrackingRequest& request) {
        _print_signal("requestTracking", std::string(_bool(request.for_user_feedback)) + ", "
                                             + _bool(request.for_gaming) + ", " + _bool(request.show_overlay));
    });
    QObject::connect(&index, &QuickSetupIndex::requestSaveSettings, [] { _print_signal("requestSaveSettings", ""); });
    QObject::connect(&index, &QuickSetupIndex::enableHotkeys,
                     [](bool enable) { _print_signal("enableHotkeys", _bool(enable)); });
    QObject::connect(&index, &QuickSetupIndex::finished, [] { _print_signal("finished", ""); });

    for (std::size_t i = 0; i < actions.size(); ++i) {
        std::printf("{\"action\": \"%s\"}\n", arguments[i].c_str());
        actions[i](index);
        std::printf("{\"panel\": %d}\n", static_cast<int>(index.panelIndex()));
    }
    std::fflush(stdout);
    return 0;
}
