/*
 * Takes baseObject as the pattern and newOBject as the target. The lists work in pairs, entry n of
 * a base list being copied to entry n of its new list. They hold one step's work only: ClearData
 * empties all six as each step begins, so after a full copy just the pedestrian pair is filled.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"

/// Authoring: places one model's pieces like another's.
class CopyPositionObject : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> baseObject;
    Engine::Ref<Engine::SceneObject> newOBject;
    std::vector<Engine::Ref<Engine::SceneObject>> listBaseObject;
    std::vector<Engine::Ref<Engine::SceneObject>> listNewObject;
    std::vector<Engine::Ref<Engine::SceneObject>> listBaseCarCollider;
    std::vector<Engine::Ref<Engine::SceneObject>> listNewCarCollider;
    std::vector<Engine::Ref<Engine::SceneObject>> listBasePedestrianCollider;
    std::vector<Engine::Ref<Engine::SceneObject>> listNewPedestrianCollider;

    // The three variants differ in how many direct children they pair: 4, 3 and 2.
    void TranformObject_1();
    void TranformObject_2();
    void TranformObject_3();
    void TranformCarCollider();
    void TranformPedestrianCollider();
    void ClearData();

private:
    void CopyModel(int childCount);
};
