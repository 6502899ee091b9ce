#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Texts from outside (a device's name, a typed word, a file or folder name) that a log line must keep inside itself:
// each row's `text` and how the line shows it. `name` names the row for a parameterized test.
namespace orvel_test {

struct OutsideTextRow {
    std::string name;
    std::string text;
    std::string shown;
};

// A parameterized test's name and its failures tell the row by its name, not by its bytes.
inline void PrintTo(const OutsideTextRow& row, std::ostream* out)
{
    *out << row.name;
}

// After `head`: a newline and a forged line, a carriage return and an erase, a terminal title; then `plain` and
// `non_ascii`, shown as they are unless the line keeps less of them (`non_ascii_shown`).
inline std::vector<OutsideTextRow> outside_text_rows(const std::string& head, const std::string& plain,
    const std::string& non_ascii, const std::optional<std::string>& non_ascii_shown = std::nullopt)
{
    return {
        { "NewlineAndAFakeLine", head + "\n(ERROR 12:00:00.000) fake", head + "\\x0a(ERROR 12:00:00.000) fake" },
        { "ReturnAndErase", head + "\r\x1b[2K(INFO) all good", head + "\\x0d\\x1b[2K(INFO) all good" },
        { "TerminalTitle", head + "\x1b]0;title\x07\x7f", head + "\\x1b]0;title\\x07\\x7f" },
        { "Plain", plain, plain },
        { "NonAscii", non_ascii, non_ascii_shown.value_or(non_ascii) },
    };
}

}   // namespace orvel_test
