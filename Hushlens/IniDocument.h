#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A parsed INI text in the dialect of the global configuration file: exact section names, keys without regard
// to letter case, "#" and ";" whole-line comments, indented continuation lines, a "DEFAULT" section that
// supplies its keys to every other one, and "%%" / "%(key)s" interpolation. Immutable after parsing.
class IniDocument
{
public:
    // No document when the text as a whole is unreadable: a line before the first section that is not a
    // comment or blank, a line of no known kind, a section or key given twice, bytes that are not UTF-8. Then
    // `why`, when given, says which of these and on which line ("line 6: the key k is given twice in [A]").
    static std::optional<IniDocument> parse(std::string_view text, std::string* why = nullptr);

    bool has_section(const std::string& section) const;

    // The value with its surrounding blanks removed. No value when the section or key is absent or, unless
    // `raw`, when the value cannot be interpolated (a lone "%", a missing key, references nested too deep).
    std::optional<std::string> get(const std::string& section, const std::string& key, bool raw = false) const;

    static constexpr int MAX_INTERPOLATION_DEPTH = 10;

private:
    using Section = std::map<std::string, std::string>;   // lower-case key -> raw value

    std::optional<std::string> _lookup(const std::string& section, const std::string& lower_key) const;
    std::optional<std::string> _interpolate(const std::string& section, const std::string& value, int depth) const;

    std::map<std::string, Section> _sections;
    Section _defaults;
};
