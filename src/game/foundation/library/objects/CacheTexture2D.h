/*
 * Collects textures in a list and looks them up by asset name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "game/foundation/collections/ArrayExtension.h"

/// Textures kept to be found again by name.
class CacheTexture2D {
public:
    // The texture must not be null, since the lookup reads the names of the entries. Duplicates
    // are not filtered out.
    void addTexture(Engine::Ref<Engine::Texture> texture) { cacheTexture.push_back(texture); }
    Engine::Ref<Engine::Texture> getTextureByName(const std::string& name) const {
        return ArrayExtension::Find(cacheTexture, [&](const auto& texture) { return texture->AssetName() == name; });
    }

private:
    std::vector<Engine::Ref<Engine::Texture>> cacheTexture;
};
