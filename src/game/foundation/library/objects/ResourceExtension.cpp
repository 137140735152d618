/*
 * Loads an atlas by its path and picks a sprite from it by asset name.
 */
#include "game/foundation/library/objects/ResourceExtension.h"

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "game/foundation/collections/ArrayExtension.h"

using namespace Engine;

Ref<Sprite> ResourceExtension::LoadAtlas(const std::string& path, const std::string& spriteName) {
    const auto sprite = ArrayExtension::Find(Resources::Load<Atlas>(path)->Items, [&](const auto& candidate) {
        return candidate->AssetName() == spriteName;
    });
    // An empty search result becomes an exception here, so a caller needs no check of the returned
    // reference.
    if (!sprite) throw std::out_of_range("The atlas " + path + " has no sprite named " + spriteName);
    return sprite;
}
