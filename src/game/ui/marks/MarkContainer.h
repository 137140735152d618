/*
 * Declares the pairing of a view with its target, plus the numbers that decide when and where the
 * mark appears.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace Game::GlobalComponent {

class UIMarkViewBase;
struct MarkDetails;

/// Ties a mark's view to the world object that it points at.
class MarkContainer {
public:
    MarkContainer() = default;
    MarkContainer(Engine::Ref<UIMarkViewBase> markView, Engine::Ref<Engine::SceneObject> targetTransform,
                  const MarkDetails& details);

    Engine::Ref<UIMarkViewBase> mark;
    // The default holds until SetupMark replaces it with the type's hide distance.
    float MinDistanceView = 3.0f;  ///< Metres.
    // Added to the target's world position before it is projected to the screen.
    Engine::Vec3 offset;

    Engine::Ref<Engine::SceneObject> Target() const { return target; }
    void SetTarget(Engine::Ref<Engine::SceneObject> value) { target = value; }

    void SetupMark(const MarkDetails& details);
    // Destroys the view's object but not this container, which may still have other holders.
    void FreeResources();

private:
    Engine::Ref<Engine::SceneObject> target;
};

}  // namespace Game::GlobalComponent
