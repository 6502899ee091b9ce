#include "Common/Utils/Template/SettingsProperty.h"

#include <utility>

#include "Common/Utils/PyText.h"

namespace {

bool _is_supported(const orvel_json::Value& value, int depth)
{
    using orvel_json::Kind;
    if (depth > orvel_json::MAX_DEPTH)
        return false;   // could not be saved
    switch (orvel_json::kind_of(value)) {
    case Kind::Text:
        // Bytes from outside (a file's name in Latin-1) the file could not hold: every later save would fail.
        return py_text::is_valid_utf8(value.get_ref<const std::string&>());
    case Kind::Integer:
    case Kind::Real:
    case Kind::Bool:
        return true;
    case Kind::Array:
        for (const auto& element : value) {
            if (!_is_supported(element, depth + 1))
                return false;
        }
        return true;
    case Kind::Object:
        for (const auto& [key, element] : value.items()) {
            if (!py_text::is_valid_utf8(key) || !_is_supported(element, depth + 1))
                return false;
        }
        return true;
    case Kind::None:
    case Kind::Other:
        break;
    }
    return false;
}

}   // namespace

SettingsProperty::SettingsProperty(Value value, Emitter signal, bool legacy)
    : _value(std::move(value)), _signal(std::move(signal)), _legacy(legacy), _type(orvel_json::kind_of(_value))
{
    orvel_json::normalize(_value);
}

void SettingsProperty::emit_signal() const
{
    if (_signal)
        _signal(_value);
}

bool SettingsProperty::set_value(const Value& value)
{
    if (!is_type_supported(value) || orvel_json::kind_of(value) != _type)
        return false;
    _value = value;
    orvel_json::normalize(_value);
    return true;
}

bool SettingsProperty::is_type_supported(const Value& value)
{
    return _is_supported(value, 0);
}
