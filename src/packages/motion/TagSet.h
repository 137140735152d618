/*
 * Keeps the names in a vector that is searched from the front. Add looks before it appends, which
 * keeps out duplicates, and Remove does nothing for an absent name.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Motion {

/// A few names, each at most once.
class TagSet {
public:
    bool Has(const std::string& tag) const { return std::ranges::find(tags, tag) != tags.end(); }
    void Add(const std::string& tag) {
        if (!Has(tag)) {
            tags.push_back(tag);
        }
    }
    void Remove(const std::string& tag) { std::erase(tags, tag); }
    void Set(const std::string& tag, bool present) { present ? Add(tag) : Remove(tag); }
    void Clear() { tags.clear(); }

private:
    std::vector<std::string> tags;
};

}  // namespace Motion
