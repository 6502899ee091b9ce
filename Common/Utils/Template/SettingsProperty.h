#pragma once
#include <functional>

#include "Common/Utils/Json.h"

// One property of a settings store: its value, the signal announcing a change, the legacy flag and the
// kind every later value must have (taken from the initial value; integer, real and boolean stay apart).
class SettingsProperty
{
public:
    using Value = orvel_json::Value;
    // A bound emitter of one of the owning store's Qt signals; called with the current value.
    using Emitter = std::function<void(const Value&)>;

    explicit SettingsProperty(Value value = nullptr, Emitter signal = {}, bool legacy = false);

    // Binds a store's signal that takes the value: SettingsProperty::emitter(this, &MyStore::volumeChanged).
    template <typename Store>
    static Emitter emitter(Store* store, void (Store::*signal)(const Value&))
    {
        return [store, signal](const Value& value) { (store->*signal)(value); };
    }

    const Value& value() const { return _value; }
    orvel_json::Kind type() const { return _type; }

    // Emits the signal, when there is one, with the current value.
    void emit_signal() const;
    // Stores `value` when it is JSON-safe and of exactly the registered kind; equal values count as changes.
    bool set_value(const Value& value);
    bool is_legacy() const { return _legacy; }
    const Emitter& signal() const { return _signal; }

    // Texts (UTF-8 only, keys too), integers, reals (NaN and infinities too), booleans, and arrays and objects of
    // those; never null.
    static bool is_type_supported(const Value& value);

private:
    Value _value;
    Emitter _signal;
    bool _legacy;
    orvel_json::Kind _type;
};
