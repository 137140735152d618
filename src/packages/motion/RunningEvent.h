#pragma once

#include <optional>

#include "engine/animation/Playhead.h"
#include "packages/motion/EventDefinition.h"
#include "packages/motion/MotionData.h"

namespace Motion {

/// One playing of an event: its phases, and the root motion that is bent to reach its contact.
class RunningEvent {
public:
    RunningEvent(const EventDefinition& definition, EventClip clip);

    int Id() const { return id; }
    EventPhase Phase() const { return phase; }
    bool IsOver() const { return over; }
    bool IsSteerable() const { return clip.Steerable && !(contact && warpsYaw); }
    bool CanBeLeft() const { return clip.Steerable && phase == EventPhase::Recovery; }
    /// The pace, in the character's frame, at which the clip ends.
    Engine::Vec3 ExitVelocity() const;
    UserTags PresentTags() const;

    void MoveContact(Engine::Vec3 position);
    /// Degrees.
    void TurnContact(float yaw);

    /// Plays on, by one phase at most, and gives the move in world space of a root at `position` and `yaw`.
    Engine::RootMotion Advance(float seconds, Engine::Vec3 position, float yaw, std::vector<Engine::ClipEvent>& events);
    Engine::Playhead& Head() { return head; }

private:
    Engine::RootMotion Authored(float from, float to) const;
    float EndOf(EventPhase which) const;
    Engine::RootMotion Warp(float from, float to, Engine::Vec3 position, float yaw);

    EventClip clip;
    Engine::Playhead head;
    std::optional<EventContact> contact;
    float progress = 0;  ///< Share of the clip.
    int id;
    bool warpsPosition;
    bool warpsYaw;
    bool horizontalOnly;
    bool arrived = false;
    bool over = false;
    EventPhase phase = EventPhase::WindUp;
};

}  // namespace Motion
