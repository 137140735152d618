#pragma once

#include <string>
#include <vector>

#include "engine/animation/NameId.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace Motion {

/// A place in the world that an event brings the character to.
struct EventContact {
    Engine::Vec3 Position;
    float Yaw = 0;  ///< Degrees.
};

enum class WarpType { None, Linear };

/// The contact is reached as the action ends.
enum class EventPhase { WindUp, Action, FollowThrough, Recovery };

/// Asks for a one-off move, such as a jump, a punch or getting into a car. Callers share it and fill in its
/// contact before each use; the animator copies what it needs when the event begins.
class EventDefinition : public Engine::Asset {
public:
    std::string EventName;  ///< Picks among the `MotionData::Events`.
    /// The position is warped only with both `MatchPosition` and a linear `MotionWarp`; the yaw likewise.
    bool MatchPosition = true;
    bool MatchRotation = true;
    WarpType MotionWarp = WarpType::Linear;
    WarpType RotationWarp = WarpType::Linear;
    bool HorizontalOnly = false;
    std::vector<EventContact> Contacts;  ///< The first is warped to.

    static Engine::Ref<EventDefinition> Named(const std::string& eventName, WarpType motionWarp = WarpType::Linear,
                                              WarpType rotationWarp = WarpType::Linear);

    int Id() const { return Engine::NameId::HashOf(EventName); }
    void ClearContacts() { Contacts.clear(); }
    void AddContact(Engine::Vec3 position, float yaw) { Contacts.push_back({position, yaw}); }
};

}  // namespace Motion
