/*
 * Registers the obstacle with the shared NavWorld on enabling and takes it out on disabling.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/detail/NavWorld.h"

namespace Engine {

void NavObstacle::WhenEnabled() {
    Detail::NavWorld::Get().Add(*this);
}

void NavObstacle::WhenDisabled() {
    Detail::NavWorld::Get().Remove(*this);
}

}  // namespace Engine
