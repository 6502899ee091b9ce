#pragma once
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// A field of an immutable settings record: a getter and a with_<field>() copy. Records declare their fields with
// it after their one all-fields constructor; equality is defaulted.
#define ORVEL_RECORD_FIELD(Type, name)                 \
public:                                                \
    const Type& name() const { return _##name; }       \
    [[nodiscard]] auto with_##name(Type value) const   \
    {                                                  \
        auto copy = *this;                             \
        copy._##name = std::move(value);               \
        return copy;                                   \
    }                                                  \
                                                       \
private:                                               \
    Type _##name;

// The members of an integer enumeration with their names, in declaration order; each enumeration specialises it.
template <typename E>
struct EnumMembers;

template <typename E>
constexpr int toInt(E member)
{
    return static_cast<int>(member);
}

// The member of a stored integer, or none.
template <typename E>
std::optional<E> fromInt(int value)
{
    for (const auto& [member, name] : EnumMembers<E>::members) {
        if (static_cast<int>(member) == value)
            return member;
    }
    return std::nullopt;
}

// Where a stored integer that names no member is rejected: std::invalid_argument.
template <typename E>
E fromIntOrThrow(int value)
{
    if (const std::optional<E> member = fromInt<E>(value))
        return *member;
    throw std::invalid_argument(std::string(EnumMembers<E>::type_name) + ": no member of value " + std::to_string(value));
}

// The member's name, for log lines ("mode=OPTIMIZED").
template <typename E>
std::string_view memberName(E member)
{
    for (const auto& [candidate, name] : EnumMembers<E>::members) {
        if (candidate == member)
            return name;
    }
    return "?";
}

// Relative tolerance 1e-05, no absolute tolerance: equal, or neither infinite nor NaN and close.
bool practically_equal_numbers(double a, double b);
