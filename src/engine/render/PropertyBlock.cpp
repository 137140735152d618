/*
 * Keeps shader values in a flat list, where reads and writes pass through the same renaming step,
 * so both names of the main colour reach one entry.
 */
#include "engine/render/PropertyBlock.h"

namespace Engine {
namespace {

std::string_view StoredName(std::string_view name) {
    return name == "_BaseColor" ? "_Color" : name;
}

}  // namespace

void PropertyBlock::SetVector(std::string_view name, Vec4 value) {
    name = StoredName(name);
    for (Entry& entry : values) {
        if (entry.Name == name) {
            entry.Value = value;
            return;
        }
    }
    // The loop found no such name, so names stay unique and the first match in `Find` is the only
    // one.
    values.push_back({std::string(name), value});
}

Color PropertyBlock::GetColor(std::string_view name) const {
    const Vec4* value = Find(name);
    return value ? Color{value->x, value->y, value->z, value->w} : Color::White;
}

Vec4 PropertyBlock::GetVector(std::string_view name) const {
    const Vec4* value = Find(name);
    return value ? *value : Vec4{};
}

const Vec4* PropertyBlock::Find(std::string_view name) const {
    name = StoredName(name);
    for (const Entry& entry : values) {
        // The pointer leads into `values`, so adding a name or clearing the block can invalidate
        // it.
        if (entry.Name == name) return &entry.Value;
    }
    return nullptr;
}

}  // namespace Engine
