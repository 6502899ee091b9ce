#include "Common/Utils/Template/SettingsProperty.h"

#include <utility>

namespace {

bool _is_supported(const orvel_json::Value& value, int depth)
{
    using orvel_json::Kind;
    if (depth > orvel_json::MAX_DEPTH)
        return false;   // could not be saved
    switch (orvel_json::kind_of(value)) {
    case Kind::Text:
    case Kind::Integer:
    case Kind::Real:
    case Kind::Bool:
        return true;
    case Kind::Array:
    case Kind::Object:
        // Object keys are texts by construction of the value model.
        for (const auto& element : value) {
            if (!_is_supported(element, depth + 1))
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
