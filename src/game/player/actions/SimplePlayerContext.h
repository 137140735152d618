/*
 * Answers the context interface with a StuffHelper held in a public field.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/player/actions/IPlayerContext.h"

class StuffHelper;

/// Gives player actions the body's accessory mounts.
class SimplePlayerContext : public Engine::Component, public Game::Character::CharacterController::IPlayerContext {
public:
    // The leading :: reaches the global class, as the field of the same name hides it inside this
    // class.
    Engine::Ref<::StuffHelper> StuffHelper;

    Engine::Ref<::StuffHelper> GetStuffHelper() const override { return StuffHelper; }
};
