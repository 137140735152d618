#pragma once

#include <string>

#include "content/kit/MeshBuilder.h"
#include "content/world/Surfaces.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"

namespace Content {

/// Collects the scenery of one block into three merged meshes, with its colliders and signs.
class SceneryPatch {
public:
    using Vec3 = Engine::Vec3;

    MeshBuilder Ground;  ///< Flat, and casts no shadow.
    MeshBuilder Shell;   ///< Seen from afar: buildings and trees.
    MeshBuilder Detail;  ///< Seen only nearby: street furniture and trim.
    Engine::RandomStream Dice;

    /// `centre` seeds the dice, and is where the patch's distance from the camera is measured.
    SceneryPatch(Engine::Ref<Engine::SceneObject> parent, std::string name, Vec3 centre);

    /// Runs `build` with the meshes, colliders and signs all placed at `pose`.
    template <class Build>
    void At(const Engine::Pose& pose, Build build) {
        const Engine::Pose outer = Enter(pose);
        build();
        Leave(outer);
    }

    /// A collider for a box that stands on `base`.
    Engine::Ref<Engine::SceneObject> Solid(int layer, Vec3 base, Vec3 size, const char* surface = nullptr);
    /// A box of `Shell` that stands on `base`, with its collider.
    void SolidBlock(int layer, Engine::Color color, Vec3 base, Vec3 size, const char* surface = nullptr);
    /// The collider of a building that stands on `base`, with a trigger just inside it that puts the hero, should he
    /// ever find himself in there, out on the ground nearby. The collider reaches `footing` metres further down.
    void Building(Vec3 base, Vec3 size, float footing = 0);
    /// Lettering that is read by someone who looks against the current forward.
    void Sign(const std::string& text, Vec3 position, float letterSize, Engine::Color color);
    /// A level rectangle of `Ground`.
    void Pave(const Engine::Rect& area, float height, Engine::Color color);

    /// Turns the meshes into renderers. Call it once, last.
    void Finish();

private:
    Engine::Pose Enter(const Engine::Pose& pose);
    void Leave(const Engine::Pose& outer);
    Vec3 Placed(Vec3 point) const { return placement.Position + placement.Rotation * point; }

    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::SceneObject> nearby;
    Engine::Pose placement;
};

}  // namespace Content
