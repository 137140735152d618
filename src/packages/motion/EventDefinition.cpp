/*
 * Makes an event definition in code; the match flags stay true, so the two warp types alone decide
 * what is warped.
 */
#include "packages/motion/EventDefinition.h"

namespace Motion {

using namespace Engine;

Ref<EventDefinition> EventDefinition::Named(const std::string& eventName, WarpType motionWarp, WarpType rotationWarp) {
    const Ref<EventDefinition> definition = MakeAsset<EventDefinition>(eventName);
    definition->EventName = eventName;
    definition->MotionWarp = motionWarp;
    definition->RotationWarp = rotationWarp;
    return definition;
}

}  // namespace Motion
