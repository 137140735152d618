#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <algorithm>
#include <vector>

namespace Engine {

namespace Detail {

template <class K, class V>
using MapBase = tsl::ordered_map<K, V, std::hash<K>, std::equal_to<K>, std::allocator<std::pair<K, V>>,
                                 std::vector<std::pair<K, V>>>;
template <class K>
using SetBase = tsl::ordered_set<K, std::hash<K>, std::equal_to<K>, std::allocator<K>, std::vector<K>>;

/// Copies entry by entry, because `Instantiate` remaps keys that are `Ref`s and their hashes change.
template <class Base>
class Rehashing : public Base {
public:
    using Base::Base;

    Rehashing() = default;
    Rehashing(const Rehashing& other) : Base() {
        for (auto entry : other) this->insert(std::move(entry));
    }
    Rehashing(Rehashing&&) = default;
    Rehashing& operator=(const Rehashing&) = default;
    Rehashing& operator=(Rehashing&&) = default;
};

}  // namespace Detail

/// Iterates in order of insertion. Iteration is read-only: change a value through `[]`, `at` or `Lookup`. Inserting
/// moves the values, as in a vector.
template <class K, class V>
using OrderedMap = Detail::Rehashing<Detail::MapBase<K, V>>;
template <class K>
using OrderedSet = Detail::Rehashing<Detail::SetBase<K>>;

/// The value under `key`, or null.
template <class Map, class K>
auto* Lookup(Map& map, const K& key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found.value();
}

/// -1 when absent.
template <class List, class T>
int IndexOf(const List& list, const T& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Removes the first match and tells whether there was one.
template <class List, class T>
bool RemoveFirst(List& list, const T& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// The size as an `int`, for arithmetic with the game's indices.
template <class List>
int SizeOf(const List& list) {
    return static_cast<int>(list.size());
}

}  // namespace Engine
