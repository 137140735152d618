#pragma once

namespace Game::GlobalComponent {

/// What a respawner keeps in place.
enum class RespawnedObjectType { None = -1, Entity = 0, Pickup = 1, CollectionItem = 2 };

}  // namespace Game::GlobalComponent
