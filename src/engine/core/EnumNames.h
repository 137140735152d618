#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Names of enumerations that are followed by BOOST_DESCRIBE_ENUM (BOOST_DESCRIBE_NESTED_ENUM inside a class).

namespace Engine {

/// The enumerator's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    const char* name = nullptr;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto enumerator) {
        if (!name && enumerator.value == value) name = enumerator.name;
    });
    return name ? name : std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    std::optional<E> value;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto enumerator) {
        if (name == enumerator.name) value = enumerator.value;
    });
    return value;
}

/// In the order of the description.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto enumerator) { values.push_back(enumerator.value); });
    return values;
}

}  // namespace Engine
