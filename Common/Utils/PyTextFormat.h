#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QString>

// The part of Python's str.format that the UI texts use: "{}" slots filled left to right, "{name}" slots filled by
// name, "{:04X}" (zero flag, width, type d, x, X or s) and the escapes "{{" and "}}".
// A slot without a value, or whose format does not fit its value, stays as written.
namespace py_text {

using FormatValue = std::variant<std::string, std::int64_t>;
using NamedFormatValues = std::map<std::string, FormatValue, std::less<>>;

std::string format(std::string_view templ, const std::vector<FormatValue>& positional,
                   const NamedFormatValues& named = {});

QString qformat(const QString& templ, const std::vector<FormatValue>& positional, const NamedFormatValues& named = {});

// A text value from a QString, for the slots of a translated template.
FormatValue text_value(const QString& text);

}   // namespace py_text
