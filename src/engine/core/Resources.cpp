/*
 * Keeps one maker per name, runs it when the name is first looked up, and remembers the result
 * without owning it.
 */
#include "engine/core/Resources.h"

#include <map>

namespace Engine::Resources {

namespace {

struct Entry {
    std::function<Ref<Referent>()> Make;
    Ref<Referent> Made;
};

std::map<std::string, Entry>& Entries() {
    static auto& entries = *new std::map<std::string, Entry>;
    return entries;
}

}  // namespace

void Register(const std::string& name, std::function<Ref<Referent>()> make) {
    Entries()[name] = {std::move(make)};
}

Ref<Referent> Find(const std::string& name) {
    const auto found = Entries().find(name);
    if (found == Entries().end()) return nullptr;
    Entry& entry = found->second;
    // Runs the maker again if its earlier result has been destroyed or was empty.
    if (!entry.Made) entry.Made = entry.Make();
    return entry.Made;
}

}  // namespace Engine::Resources
