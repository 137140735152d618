#pragma once

#include <algorithm>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Names of enumerations that are followed by BOOST_DESCRIBE_ENUM (BOOST_DESCRIBE_NESTED_ENUM inside a class). Each use
// checks, as it compiles, that the description leaves out none of the enumeration's names.

namespace Engine {
namespace Detail {

/// Whether the value has a name in its enumeration: the compiler spells a value without one as a cast number.
template <auto Value>
consteval bool HasEnumeratorName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t value = signature.rfind("= ");
    const char first = value == std::string_view::npos ? '(' : signature[value + 2];
    return first != '(' && first != '-' && (first < '0' || first > '9');
}

template <class E>
constexpr bool IsDescribed(long long value) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto enumerator) { found = found || static_cast<long long>(enumerator.value) == value; });
    return found;
}

template <class E>
constexpr std::pair<long long, long long> DescribedRange() {
    std::pair<long long, long long> range{std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()};
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto enumerator) {
        range.first = std::min(range.first, static_cast<long long>(enumerator.value));
        range.second = std::max(range.second, static_cast<long long>(enumerator.value));
    });
    return range;
}

template <class E, long long First, std::size_t... Offsets>
consteval bool NoneLeftOut(std::index_sequence<Offsets...>) {
    return ((!HasEnumeratorName<static_cast<E>(First + static_cast<long long>(Offsets))>() ||
             IsDescribed<E>(First + static_cast<long long>(Offsets))) &&
            ...);
}

/// How far past the last described value a name that was left out is looked for, and how much of a sparse
/// enumeration is looked through.
inline constexpr long long EnumProbeTail = 16;
inline constexpr long long EnumProbeSpan = 512;

/// Looks at every value from a little below the lowest described one (but not below zero, where the first name was
/// left out) to a little past the highest.
template <class E>
consteval bool DescribesEveryName() {
    constexpr auto range = DescribedRange<E>();
    constexpr long long top = static_cast<long long>(std::numeric_limits<std::underlying_type_t<E>>::max());
    constexpr long long low = range.first > 0 ? std::max(0LL, range.first - EnumProbeTail) : range.first;
    constexpr long long spanEnd = std::min(range.second, low + EnumProbeSpan);
    constexpr long long tailEnd = std::min(range.second + EnumProbeTail, top);
    return NoneLeftOut<E, low>(std::make_index_sequence<spanEnd - low + 1>()) &&
           NoneLeftOut<E, range.second>(std::make_index_sequence<tailEnd - range.second + 1>());
}

template <class E>
constexpr void CheckDescription() {
    static_assert(DescribesEveryName<E>(),
                  "The BOOST_DESCRIBE_ENUM line of this enumeration leaves out one of its names: add it there");
}

}  // namespace Detail

/// The enumerator's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    Detail::CheckDescription<E>();
    const char* name = nullptr;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto enumerator) {
        if (!name && enumerator.value == value) name = enumerator.name;
    });
    return name ? name : std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    Detail::CheckDescription<E>();
    std::optional<E> value;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto enumerator) {
        if (name == enumerator.name) value = enumerator.value;
    });
    return value;
}

/// In the order of the description.
template <class E>
std::vector<E> EnumValues() {
    Detail::CheckDescription<E>();
    std::vector<E> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto enumerator) { values.push_back(enumerator.value); });
    return values;
}

}  // namespace Engine
