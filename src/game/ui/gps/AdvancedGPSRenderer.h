/*
 * Declares the ribbon renderer: a caller hands a route to SetPositions, and the static helpers
 * supply the side directions the vertices are built from. The vectors are kept between calls so
 * that their room is reused.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "game/ui/gps/IGPSRenderer.h"

namespace Game::GPS {

/// Draws a route as a flat ribbon mesh.
class AdvancedGPSRenderer : public Engine::Component, public IGPSRenderer {
public:
    // Counted in points; WhenAwake sizes the buffers for 120 vertices and 354 indices, and longer
    // routes enlarge them.
    static constexpr int DefaultPathLenght = 60;

    float Width = 10.0f;  ///< Metres.
    float Y = -1.0f;      ///< World height of the ribbon.
    Engine::Color Color{1, 0, 0, 1};
    Engine::Ref<Engine::Material> Material;

    void SetPositions(const RoutePositions& newPositions) override;

    static Engine::Vec3 GetDirOfOffset(const Engine::Vec3& first, const Engine::Vec3& second);
    static Engine::Vec3 GetDirOfOffset(const Engine::Vec3& first, const Engine::Vec3& second,
                                       const Engine::Vec3& third);
    // Expects the outward direction of the bend and the leg leading into it.
    static bool IsRightTurn(const Engine::Vec3& dirOfBisec, const Engine::Vec3& first, const Engine::Vec3& second);
    // The reference is to a member that the next call rewrites.
    const std::vector<Engine::Vec3>& GetVertices();
    const std::vector<int>& GetTriangles();

    void WhenAwake() override;
    void WhenDestroyed() override;

private:
    Engine::Vec3 LeftAt(std::size_t index) const;

    Engine::Ref<Engine::Mesh> mesh;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;

    std::vector<Engine::Vec3> positions;
    std::vector<Engine::Vec3> verticesArray;
    std::vector<int> trianglesArray;
    Engine::Vec3 nullVector;  ///< Where spare vertices rest.
};

}  // namespace Game::GPS
