#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The hash of a parameter's, state's or bone's name. A name or a hash converts to it, so a call takes either.
struct NameId {
    int Hash = 0;

    constexpr NameId() = default;
    constexpr NameId(int hash) : Hash(hash) {}
    constexpr NameId(std::string_view name) : Hash(HashOf(name)) {}
    constexpr NameId(const char* name) : Hash(HashOf(name)) {}
    NameId(const std::string& name) : Hash(HashOf(name)) {}

    constexpr bool IsSet() const { return Hash != 0; }
    constexpr bool operator==(const NameId&) const = default;

    /// 32-bit FNV-1a.
    static constexpr int HashOf(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char letter : name) {
            hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        }
        return static_cast<int>(hash);
    }
};

}  // namespace Engine
