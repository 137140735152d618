/*
 * Converts typed values to JsonValue trees and back, choosing the branch at compile time from the
 * shape of the type. Write and Read are the entry points: they pass scalars and maps to helpers,
 * and call themselves for list elements, record fields and the content of an optional or shared
 * pointer. The map helpers call back into them, so nested types need no code of their own. Tags
 * stay outside this path: TagOf only names a type, and callers wrap and unwrap the JSON.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/system/DateTime.h"
#include "game/foundation/save/JsonValue.h"

namespace Game::GlobalComponent {

/// Turns typed values into untagged JSON and back. A record lists its fields with BOOST_DESCRIBE_STRUCT or
/// BOOST_DESCRIBE_CLASS and an enumeration its names with BOOST_DESCRIBE_ENUM. A record nested in a class gives its own
/// tag as static constexpr const char* StoredType = "Outer+Inner".
namespace JsonCodec {

template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept TextMap = Map<T> && std::same_as<typename T::key_type, std::string>;
// The comparison with a real vector matters, because std::string has a value_type too and must not
// count as a list.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Scalar =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> || std::same_as<T, Engine::DateTime>;

/// The type's name with its namespaces, joined by dots.
std::string QualifiedName(const std::type_info& type);
/// Throws JsonError unless the value is of that kind.
void Expect(const JsonValue& json, JsonValue::Kind kind);

/// A record's own fields in order, then those of its bases.
template <class T, class Visit>
void ForEachField(Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access>>(visit);
    // Bases are walked by recursion, so the fields of a base's own bases are visited as well.
    boost::mp11::mp_for_each<describe_bases<T, mod_any_access>>(
        [&](auto base) { ForEachField<typename decltype(base)::type>(visit); });
}

template <class T>
std::string TagOf() {
    // bool has to come before the integers here and in the scalar helpers, since is_integral_v
    // holds for it too.
    if constexpr (std::same_as<T, bool>) {
        return "System.Boolean";
    } else if constexpr (std::is_integral_v<T>) {
        // Integers no wider than int share one tag, so a short is tagged System.Int32 as well.
        return sizeof(T) > sizeof(int) ? "System.Int64" : "System.Int32";
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::same_as<T, float> ? "System.Single" : "System.Double";
    } else if constexpr (std::same_as<T, std::string>) {
        return "System.String";
    } else if constexpr (std::same_as<T, Engine::DateTime>) {
        return "System.DateTime";
    } else if constexpr (Optional<T>) {
        // An optional or a shared pointer takes the tag of its content, so wrapping a saved type
        // this way leaves its tag unchanged.
        return TagOf<typename T::value_type>();
    } else if constexpr (Shared<T>) {
        return TagOf<typename T::element_type>();
    } else if constexpr (Map<T>) {
        // A map from text to int gives Map[System.String,System.Int32]. BaseProfile::RequireKind
        // recognises maps by the start of this text, so the two must agree.
        return "Map[" + TagOf<typename T::key_type>() + "," + TagOf<typename T::mapped_type>() + "]";
    } else if constexpr (List<T>) {
        return TagOf<typename T::value_type>() + "[]";
    } else if constexpr (requires { T::StoredType; }) {
        // QualifiedName would join the outer and inner class with a dot, so a record that needs
        // another spelling brings its own.
        return T::StoredType;
    } else {
        return QualifiedName(typeid(T));
    }
}

// Declared ahead because the map helpers call Write and Read before their definitions.
template <class T>
JsonValue Write(const T& value);
/// A field that the JSON lacks keeps its default. Throws JsonError.
template <class T>
T Read(const JsonValue& json);

template <Scalar T>
JsonValue WriteScalar(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return JsonValue::OfBool(value);
    } else if constexpr (std::is_integral_v<T>) {
        return JsonValue::OfInteger(value);
    } else if constexpr (std::same_as<T, float>) {
        return JsonValue::OfSingle(value);
    } else if constexpr (std::same_as<T, double>) {
        return JsonValue::OfDouble(value);
    } else if constexpr (std::is_enum_v<T>) {
        return JsonValue::OfText(Engine::EnumName(value));
    } else if constexpr (std::same_as<T, Engine::DateTime>) {
        return JsonValue::OfText(value.ToText());
    } else {
        return JsonValue::OfText(value);
    }
}

template <Scalar T>
T ReadScalar(const JsonValue& json) {
    if constexpr (std::same_as<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        const std::int64_t number = json.AsInteger();
        // Throws instead of wrapping: 70000 read as a 16-bit integer fails here, and so does -1
        // read as an unsigned one.
        if (!std::in_range<T>(number)) throw JsonError("The number is out of range");
        return static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(json.AsDouble());
    } else if constexpr (std::is_enum_v<T>) {
        // The name is tried first, then the underlying integer. The cast does not check that the
        // number belongs to an enumerator, only ReadScalar's range check applies.
        if (const auto named = Engine::ParseEnum<T>(json.AsText())) return *named;
        return static_cast<T>(ReadScalar<std::underlying_type_t<T>>(json));
    } else if constexpr (std::same_as<T, Engine::DateTime>) {
        if (const auto date = Engine::DateTime::Parse(json.AsText())) return *date;
        throw JsonError("The text is no date");
    } else {
        return json.AsText();
    }
}

template <Map T>
JsonValue WriteMap(const T& map) {
    JsonValue json = TextMap<T> ? JsonValue::NewObject() : JsonValue::NewList();
    for (const auto& [key, value] : map) {
        if constexpr (TextMap<T>) {
            json.AddMember(key, Write(value));
        } else {
            // JSON member names are text, so other keys need a list of pairs: a map from 3 to true
            // becomes [{"Key":3,"Value":true}].
            JsonValue& entry = json.Items.emplace_back(JsonValue::NewObject());
            entry.AddMember("Key", Write(key));
            entry.AddMember("Value", Write(value));
        }
    }
    return json;
}

template <Map T>
T ReadMap(const JsonValue& json) {
    // Has to match the choice in WriteMap. It also ensures that the text branch below indexes
    // Names only for an object, where names and items run in parallel.
    Expect(json, TextMap<T> ? JsonValue::Kind::Object : JsonValue::Kind::List);
    T map;
    for (std::size_t index = 0; index < json.Items.size(); ++index) {
        const JsonValue& entry = json.Items[index];
        if constexpr (TextMap<T>) {
            // Assignment lets the last of several equal names win.
            map[json.Names[index]] = Read<typename T::mapped_type>(entry);
        } else {
            const JsonValue* key = entry.Find("Key");
            const JsonValue* value = entry.Find("Value");
            if (!key || !value) throw JsonError("A map entry lacks its key or its value");
            map[Read<typename T::key_type>(*key)] = Read<typename T::mapped_type>(*value);
        }
    }
    return map;
}

template <class T>
JsonValue Write(const T& value) {
    if constexpr (Scalar<T>) {
        return WriteScalar(value);
    } else if constexpr (Optional<T> || Shared<T>) {
        // An empty optional or pointer becomes null, which Read turns back into an empty one.
        return value ? Write(*value) : JsonValue{};
    } else if constexpr (Map<T>) {
        return WriteMap(value);
    } else if constexpr (List<T>) {
        JsonValue list = JsonValue::NewList();
        // Naming the element type turns the elements of a vector<bool>, which may come as proxies,
        // into plain bools.
        for (const auto& element : value) list.Items.push_back(Write<typename T::value_type>(element));
        return list;
    } else {
        JsonValue record = JsonValue::NewObject();
        ForEachField<T>([&](auto field) { record.AddMember(field.name, Write(value.*field.pointer)); });
        return record;
    }
}

template <class T>
T Read(const JsonValue& json) {
    // Null gives an empty value of any type: 0, false, an empty text or list, or a record with its
    // defaults. A member that is present but null thus gets T{} of its own type, not the default
    // that its record declares.
    if (json.IsNull()) return T{};
    if constexpr (Scalar<T>) {
        return ReadScalar<T>(json);
    } else if constexpr (Optional<T>) {
        return Read<typename T::value_type>(json);
    } else if constexpr (Shared<T>) {
        // A new object is made for each pointer read, so two pointers that shared one object
        // before saving come back with a copy each.
        return std::make_shared<typename T::element_type>(Read<typename T::element_type>(json));
    } else if constexpr (Map<T>) {
        return ReadMap<T>(json);
    } else if constexpr (List<T>) {
        Expect(json, JsonValue::Kind::List);
        T list;
        for (const JsonValue& element : json.Items) list.push_back(Read<typename T::value_type>(element));
        return list;
    } else {
        Expect(json, JsonValue::Kind::Object);
        // Starting from the defaults lets a record gain fields and still read older JSON. Members
        // that the record does not describe are ignored, as only its own fields are looked up.
        T record{};
        ForEachField<T>([&](auto field) {
            auto& member = record.*field.pointer;
            if (const JsonValue* found = json.Find(field.name))
                member = Read<std::remove_cvref_t<decltype(member)>>(*found);
        });
        return record;
    }
}

}  // namespace JsonCodec

}  // namespace Game::GlobalComponent
