#pragma once

// Slow to compile: include it from source files only.

#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/system/DateTime.h"

/// Plain, untagged JSON of values and records. A record lists its fields with BOOST_DESCRIBE_STRUCT and becomes an
/// object in that order. Dates are ISO 8601 texts, described enumerations go by name, a map is a list of [key, value]
/// pairs, and an empty optional or shared_ptr is null.
namespace Engine::RecordJson {

using Json = nlohmann::ordered_json;

/// The text is not JSON, or not the JSON of the type asked for.
class Mismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `Mismatch`, also for the empty text.
Json ParseJson(std::string_view text);
/// Compact; malformed UTF-8 is replaced.
std::string JsonText(const Json& json);

namespace Detail {

template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;
template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

void Expect(bool holds, const char* what, const Json& found);

template <class T>
T ReadInteger(const Json& json) {
    Expect(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                     : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()),
           "an integer in range", json);
    return json.get<T>();
}

}  // namespace Detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToText();
    } else if constexpr (Detail::NamedEnum<T>) {
        Engine::Detail::CheckDescription<T>();
        return boost::describe::enum_to_string(value, "");
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (Detail::Optional<T> || Detail::Shared<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::ranges::range<T>) {
        Json list = Json::array();
        for (const typename T::value_type& element : value) {
            if constexpr (Detail::Map<T>) {
                list.push_back(Json::array({ToJson(element.first), ToJson(element.second)}));
            } else {
                list.push_back(ToJson(element));
            }
        }
        return list;
    } else {
        Json object = Json::object();
        boost::mp11::mp_for_each<Detail::Fields<T>>(
            [&](auto field) { object[field.name] = ToJson(value.*field.pointer); });
        return object;
    }
}

/// A field that the JSON lacks keeps its default, and an unknown one is ignored. Throws `Mismatch`.
template <class T>
T FromJson(const Json& json) {
    using Detail::Expect;
    T value{};
    if constexpr (std::same_as<T, bool>) {
        Expect(json.is_boolean(), "true or false", json);
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        value = Detail::ReadInteger<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        // JSON has no form for NaN or infinity: they were written as null, and must not cost the whole record.
        Expect(json.is_number() || json.is_null(), "a number", json);
        value = json.is_null() ? T{} : json.get<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        Expect(json.is_string(), "a text", json);
        value = json.get<std::string>();
    } else if constexpr (std::same_as<T, DateTime>) {
        const auto date = DateTime::Parse(FromJson<std::string>(json));
        Expect(date.has_value(), "a date", json);
        value = *date;
    } else if constexpr (Detail::NamedEnum<T>) {
        Engine::Detail::CheckDescription<T>();
        Expect(boost::describe::enum_from_string(FromJson<std::string>(json).c_str(), value), "a known name", json);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json));
    } else if constexpr (Detail::Optional<T>) {
        if (!json.is_null()) {
            value = FromJson<typename T::value_type>(json);
        }
    } else if constexpr (Detail::Shared<T>) {
        if (!json.is_null()) {
            value = std::make_shared<typename T::element_type>(FromJson<typename T::element_type>(json));
        }
    } else if constexpr (std::ranges::range<T>) {
        Expect(json.is_array(), "a list", json);
        for (const Json& element : json) {
            if constexpr (Detail::Map<T>) {
                Expect(element.is_array() && element.size() == 2, "a key and a value", element);
                value[FromJson<typename T::key_type>(element[0])] = FromJson<typename T::mapped_type>(element[1]);
            } else {
                value.push_back(FromJson<typename T::value_type>(element));
            }
        }
    } else {
        Expect(json.is_object(), "a record", json);
        boost::mp11::mp_for_each<Detail::Fields<T>>([&](auto field) {
            if (const auto found = json.find(field.name); found != json.end()) {
                value.*field.pointer = FromJson<std::remove_cvref_t<decltype(value.*field.pointer)>>(*found);
            }
        });
    }
    return value;
}

template <class T>
std::string Write(const T& value) {
    return JsonText(ToJson(value));
}

/// Throws `Mismatch`.
template <class T>
T Read(std::string_view text) {
    return FromJson<T>(ParseJson(text));
}

}  // namespace Engine::RecordJson
