#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "packages/events/Collection.h"

/// Picks sprites out of atlases that content registered as resources.
class ResourceExtension {
public:
    using Atlas = Events::Collection<Engine::Ref<Engine::Sprite>>;

    /// Throws when there is no such sprite.
    static Engine::Ref<Engine::Sprite> LoadAtlas(const std::string& path, const std::string& spriteName);
};
