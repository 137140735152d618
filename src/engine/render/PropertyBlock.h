#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace Engine {

/// Named shader values. "_Color" and "_BaseColor" are two names for the main colour. On a renderer a block overrides
/// the values of all its materials.
class PropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view name, Vec4 value);

    /// A missing value reads as zero, and a missing colour as white.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    /// Null when it is not set.
    const Vec4* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    bool IsEmpty() const { return values.empty(); }
    void Clear() { values.clear(); }

private:
    struct Entry {
        std::string Name;
        Vec4 Value;
    };

    std::vector<Entry> values;
};

}  // namespace Engine
