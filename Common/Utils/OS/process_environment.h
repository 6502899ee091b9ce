#pragma once
#include <string>
#include <utility>
#include <vector>

// Variables the program sets for the libraries in its own process (a session bus turned off, say). A program it
// starts afresh, its relaunch after an update, is given them back as the program found them, to judge for itself.
namespace process_environment {

using Variables = std::vector<std::pair<std::string, std::string>>;

// Sets `name` to `value` in this process's environment (where it is unset only, unless `overwrite`), keeping the
// value the program found first.
void set(const std::string& name, const std::string& value, bool overwrite);

// `variables` with each variable set() changed as the program found it: its first value, or gone where it was
// unset. What the caller has left out stays out.
Variables as_found(Variables variables);

// Whether set() left `name` other than the program found it.
bool changed(const std::string& name);

}   // namespace process_environment
