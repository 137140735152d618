#pragma once

#include <map>

namespace Content {

/// What `make` gave the first time that this call was reached with `key`.
template <class Key, class Make>
auto Remembered(Key key, Make make) {
    // Every lambda has a type of its own, and so a table of its own.
    static std::map<Key, decltype(make())> made;
    const auto found = made.find(key);
    return found != made.end() ? found->second : made.emplace(key, make()).first->second;
}

}  // namespace Content
