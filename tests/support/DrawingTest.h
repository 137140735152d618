#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace Testing {

/// Adds a main camera at the origin, looking forward into a black screen of 200 x 100 pixels.
class CameraTest : public EngineTest {
protected:
    CameraTest() {
        Engine::Screen::SetSize(200, 100);
        camera = Spawn<Engine::Camera>();
        camera->Object().SetTag(Engine::Camera::MainTag);
        camera->Clear = Engine::ClearMode::Color;
    }

    Engine::Ref<Engine::MeshRenderer> AddCube(Engine::Vec3 position, Engine::Color color,
                                              const char* shader = "Unlit") {
        const auto cube = Spawn<Engine::MeshRenderer>();
        cube->Mesh = Engine::Mesh::Cube();
        cube->SetSharedMaterial(Engine::Material::Create(shader, color));
        cube->Object().SetPosition(position);
        return cube;
    }

    Engine::Ref<Engine::Camera> camera;
};

/// The same, with a graphics device whose pictures can be read back.
class DrawingTest : public CameraTest {
protected:
    DrawingTest() { Engine::Graphics::Open(Engine::Output::Offscreen); }
    ~DrawingTest() override { Engine::Graphics::Close(); }

    /// The colour that the screen shows where the camera sees this point.
    Engine::Color ColorAt(Engine::Vec3 point) const {
        const Engine::Vec3 pixel = camera->WorldToScreen(point);
        return Engine::Graphics::Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

inline bool LookAlike(Engine::Color a, Engine::Color b) {
    return AreClose({a.r, a.g, a.b}, {b.r, b.g, b.b}, 0.04f);
}

}  // namespace Testing

#define EXPECT_COLOR(seen, ...) EXPECT_PRED2(::Testing::LookAlike, seen, (__VA_ARGS__))

namespace Engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

}  // namespace Engine
