/*
 * Finds the hero's partner in a talk, or null when there is none within 10 metres.
 */
#include "game/quests/framework/StagingCommand.h"

#include "engine/core/SceneObject.h"
#include "game/player/hero/KrCharacter.h"
#include "game/quests/framework/Missions.h"

using namespace Engine;
using Kr::Scripts::Missions;

Ref<SceneObject> StagingCommand::NearbyPartner() const {
    constexpr float Reach = 10.0f;  // Metres.
    const Ref<SceneObject> hero = Missions::Hero()->Object();
    // The listener is preferred: the speaker is taken only when the hero himself is listening.
    const Ref<SceneObject> partner = Listener == hero ? Speaker : Listener;
    return partner && Vec3::Distance(partner->Position(), hero->Position()) <= Reach ? partner : nullptr;
}
