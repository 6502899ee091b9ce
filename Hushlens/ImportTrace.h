#pragma once
#include <string>
#include <vector>

// Traces the loading of the start-up's components: while installed, the first load of a name is announced
// ("Importing: ") before it and confirmed ("Successfully imported: " or "Failed to import: ") after it,
// indented by two blanks per load still in progress. Before installation a scope does nothing at all.
// Any thread; the depth is atomic, so lines of loads on different threads may interleave.
class ImportTrace
{
public:
    // An absolute load of `name`; `members` and `requester` only shape a relative request (empty name).
    explicit ImportTrace(std::string name, std::string requester = "", std::vector<std::string> members = {});
    ~ImportTrace();   // a scope left by an exception reports the failure
    ImportTrace(const ImportTrace&) = delete;
    ImportTrace& operator=(const ImportTrace&) = delete;

    // Logs "Setting up import logging..." and installs the trace for the rest of the process; once only.
    static void install();
    static bool installed();

    // "from .(x.y) import m&&n" for a relative request from x.y.z, else the name itself.
    static std::string display_name(const std::string& name, const std::string& requester,
                                    const std::vector<std::string>& members);

    static bool is_loaded(const std::string& name);
    static int depth();

    static void reset_for_testing();   // uninstalled, registry empty, depth 0

private:
    std::string _display_name;
    std::string _name;
    int _indent_level = -1;   // -1: not announced
    int _uncaught_at_start = 0;
};
