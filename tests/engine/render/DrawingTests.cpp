/*
 * Draws small scenes and compares single pixels with the colours they must have. The fixture's
 * camera starts at the origin and looks along +z, so a test places objects in front of it and asks
 * for the colour at a world point, or captures the whole picture and reads it by pixel. Scene
 * changes between two such reads must show in the second. Errors that a test provokes are
 * announced with ExpectError beforehand.
 */
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Picture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "support/DrawingTest.h"

namespace {

using namespace Engine;
using Drawing = Testing::DrawingTest;

TEST_F(Drawing, ShowsTheRightColoursInTheRightPlaces) {
    AddCube({-2, 0, 5}, Color::Red);
    // The negative scale mirrors the cube, which reverses the winding of its triangles.
    AddCube({2, 2, 5}, Color::Green)->Object().SetLocalScale({-1, 1, 1});
    // Lies on the same line of sight as the red cube, as -4 / 10 equals -2 / 5, so the nearer red
    // must hide it at pixel 65.
    AddCube({-4, 0, 10}, Color::Blue);
    // The renderer's own property has to win over the white of its material. Half-transparent cyan
    // over black gives 0, 0.5, 0.5.
    AddCube({4, 0, 5}, Color::White)->Properties.SetColor("_BaseColor", Color::Cyan.WithAlpha(0.5f));
    AddCube({0, -2, 5}, Color::White)->Object().SetLayer(3);
    camera->CullingMask = ~LayerMask::Of({3});

    const Bitmap picture = Graphics::Capture();
    EXPECT_COLOR(picture.At(65, 50), Color::Red);
    EXPECT_COLOR(picture.At(135, 85), Color::Green);
    EXPECT_COLOR(picture.At(170, 50), Color{0, 0.5f, 0.5f});
    EXPECT_COLOR(picture.At(100, 15), Color::Black);
}

TEST_F(Drawing, ShowsEverySideOfALargeMeshThatFacesTheCamera) {
    MeshData pile;
    // Cubes of size 1 stand 2 apart, from -20 to 18, so the gaps leave their inner sides in view.
    for (int i = 0; i < 20; ++i) pile.Append(Mesh::Cube()->Data(), Matrix::From({i * 2.0f - 20, 0, 0}), 0, 0);
    const Ref<MeshRenderer> row = AddCube({0, -2, 5}, Color::Red);
    row->Mesh = Mesh::Create("Row", pile);
    // The half turn carries a cube from x to -x and swaps front and back, so which sides face the
    // camera depends on the rotation and not on the mesh alone.
    row->Object().SetEuler({0, 180, 0});

    // A top, a front, and the sides of the cubes at 4 and -4 that look towards the middle.
    for (const Vec3 onASide : {Vec3(0, -1.5f, 5), Vec3(0, -2, 4.5f), Vec3(3.5f, -2, 5), Vec3(-3.5f, -2, 5)}) {
        EXPECT_COLOR(ColorAt(onASide), Color::Red);
    }
}

TEST_F(Drawing, CastsShadowsThatFollowTheirCasters) {
    // The light shines straight down, so a shadow falls directly below its caster and its place
    // can be read from the caster's x and z.
    Spawn<Light>()->Object().SetEuler({90, 0, 0});
    camera->Object().SetPose({0, 6, -8}, Quat::FromEuler(35, 0, 0));
    const Ref<MeshRenderer> ground = AddCube({0, -0.5f, 0}, Color::Grey, "Diffuse");
    ground->Object().SetLocalScale({40, 1, 40});
    ground->Shadows = ShadowCasting::Off;
    const Ref<MeshRenderer> moving = AddCube({-3, 3, 0}, Color::Red, "Diffuse");
    const Ref<MeshRenderer> still = AddCube({3, 3, 0}, Color::Red, "Diffuse");
    // One caster is static and one is not, so that both kinds are seen to cast a shadow and to
    // lose it.
    still->IsStatic = true;

    // Read midway between the casters, where neither shadow reaches, as the measure for the checks
    // below.
    const Color sunlit = ColorAt({0, 0, 0});
    EXPECT_LT(ColorAt({-3, 0, 0}).r, sunlit.r * 0.8f);
    EXPECT_LT(ColorAt({3, 0, 0}).r, sunlit.r * 0.8f);

    moving->Object().SetPosition({0, 3, 0});
    // A static caster that is switched off must take its shadow with it, although it has not
    // moved.
    still->SetEnabled(false);
    EXPECT_LT(ColorAt({0, 0, 0}).r, sunlit.r * 0.8f);
    EXPECT_COLOR(ColorAt({-3, 0, 0}), sunlit);
    EXPECT_COLOR(ColorAt({3, 0, 0}), sunlit);
}

TEST_F(Drawing, FadesWhatIsFarIntoTheFogUnderABlueSky) {
    camera->Clear = ClearMode::Sky;
    Environment& environment = Environment::Current();
    environment.Fog = true;
    environment.FogColor = Color::White;
    environment.FogStart = 5;
    environment.FogEnd = 15;
    // The front face is at 10, halfway through the fog: (10 - 5) / (15 - 5) = 0.5, which mixes red
    // and white equally.
    AddCube({0, 0, 10.5f}, Color::Red);

    EXPECT_COLOR(ColorAt({0, 0, 10}), Color{1, 0.5f, 0.5f});
    // The sky must stay out of the fog, whose white would bring red up to 1.
    EXPECT_LT(ColorAt({0, 5, 10}).r, 0.5f);
    EXPECT_GT(ColorAt({0, 5, 10}).b, 0.85f);
}

TEST_F(Drawing, MovesSkinWithItsBones) {
    MeshData data = Mesh::Cube()->Data();
    // Every vertex hangs on bone 1, the arm, which sits 2 to the right of the renderer. The cube
    // must therefore show at x = 2 and leave x = 0 empty.
    data.Bones.assign(data.Positions.size(), 1);
    data.Colors.assign(data.Positions.size(), Color::Red);
    const Ref<SkinnedRenderer> skin = Spawn<SkinnedRenderer>();
    skin->Object().SetPosition({0, 0, 5});
    skin->Mesh = Mesh::Create("Skin", data);
    skin->Bones = {skin->Object().AddChild("root"), skin->Object().AddChild("arm", {2, 0, 0})};
    skin->SetSharedMaterial(Material::Create("Unlit"));

    EXPECT_COLOR(ColorAt({2, 0, 5}), Color::Red);
    EXPECT_COLOR(ColorAt({0, 0, 5}), Color::Black);
}

TEST_F(Drawing, ShowsOneLevelOfDetailAtATime) {
    const Ref<LodGroup> group = Spawn<LodGroup>();
    group->Object().SetPosition({0, 0, 5});
    // Both cubes share one place, so the colour there tells which level is drawn.
    group->Levels = {{0.2f, {AddCube({0, 0, 5}, Color::Red)}}, {0.08f, {AddCube({0, 0, 5}, Color::Green)}}};

    // The camera stands 5, 15 and 30 away. The group shrinks on the screen with distance, and
    // below the last threshold, 0.08, nothing is drawn.
    for (const auto& [back, seen] : {std::pair(0.0f, Color::Red), {10, Color::Green}, {25, Color::Black}}) {
        camera->Object().SetPosition({0, 0, -back});
        EXPECT_COLOR(ColorAt({0, 0, 5}), seen);
    }
}

TEST_F(Drawing, ShowsLinesTrailsParticlesAndText) {
    const Ref<LineRenderer> line = Spawn<LineRenderer>();
    line->Points = {{-4, 2, 5}, {4, 2, 5}};
    line->StartWidth = line->EndWidth = 0.5f;
    line->StartColor = line->EndColor = Color::Red;

    const Ref<TrailRenderer> trail = Spawn<TrailRenderer>();
    trail->StartWidth = trail->EndWidth = 0.5f;
    trail->StartColor = trail->EndColor = Color::Green;
    // A frame runs at each position so that the trail can take it in. Emission pauses at 0, and
    // the trail must leave a gap there instead of joining -2 to 2.
    for (const auto& [x, emitting] : {std::pair(-4.0f, true), {-2, true}, {0, false}, {2, true}, {4, true}}) {
        trail->Object().SetPosition({x, -2, 5});
        trail->Emitting = emitting;
        RunFrames();
    }

    const Ref<ParticleEmitter> puff = Spawn<ParticleEmitter>();
    puff->Object().SetPosition({-3, 0, 5});
    puff->Size = {1, 1};
    puff->Tint = Color::Blue;
    puff->Emit(1);

    const Ref<TextRenderer> text = Spawn<TextRenderer>();
    text->Object().SetPosition({3, 0, 5});
    // The strokes of this letter cross in its middle, so the pixel at the text's own position is
    // inked if the text is centred.
    text->Text = "Ж";
    text->LetterSize = 2;

    EXPECT_COLOR(ColorAt({0, 2, 5}), Color::Red);
    EXPECT_COLOR(ColorAt({-3, -2, 5}), Color::Green);
    EXPECT_COLOR(ColorAt({0, -2, 5}), Color::Black);
    EXPECT_COLOR(ColorAt({-3, 0, 5}), Color::Blue);
    EXPECT_COLOR(ColorAt({3, 0, 5}), Color::White);
}

TEST_F(Drawing, ShowsWhatAnotherCameraDrewIntoATexture) {
    const Ref<Camera> other = Spawn<Camera>();
    other->Target = RenderTexture::Create("Mirror", 8, 8);
    other->Clear = ClearMode::Color;
    other->Background = Color::Magenta;
    // An empty mask leaves nothing but the background to draw, so the texture is plain magenta.
    other->CullingMask = {};
    other->Depth = 1;
    AddCube({0, 0, 5}, Color::White)->SharedMaterial()->SetMainTexture(other->Target);

    EXPECT_COLOR(ColorAt({0, 0, 5}), Color::Magenta);
    other->Target->Resize(16, 4);
    // The camera has to take up the target's new size, 16 wide instead of 8.
    EXPECT_EQ(other->Render().Width(), 16);
}

// Runs the picture through one material. It sits on the camera's own object, and switching it off
// must bring the plain picture back.
struct Filter : Component, IPictureFilter {
    Ref<Material> Pass;

    void FilterPicture(Picture& picture) override { picture.Apply(Pass); }
};

TEST_F(Drawing, FiltersThePictureAndSurvivesABrokenEffect) {
    AddCube({0, 2, 5}, Color::Red);
    const Ref<Filter> filter = camera->Object().AddComponent<Filter>();
    filter->Pass = Material::Create(Shader::Define(
        "Invert", {.Effect = "uniform float _Top; vec4 Effect(vec4 color, vec2 uv) { return _Top - color; }"}));
    // With 1 as the top, red (1, 0, 0) turns into (0, 1, 1), which is cyan.
    filter->Pass->SetFloat("_Top", 1);
    EXPECT_COLOR(ColorAt({0, 2, 5}), Color::Cyan);
    filter->SetEnabled(false);
    EXPECT_COLOR(ColorAt({0, 2, 5}), Color::Red);

    ExpectError("does not compile");
    // A shader that does not compile still comes back as an object, which reports itself as
    // unsupported.
    EXPECT_FALSE(Shader::Define("Broken", {.Effect = "nonsense"})->IsSupported());
}

TEST_F(Drawing, DrawsTheOverlayClippedAndSharpWithOrWithoutACamera) {
    // The overlay must not follow this coarse resolution: the capture is 400 wide, twice the
    // screen's 200, and not twice 40.
    Screen::SetResolution(40, 20);
    Overlay::Painting().Add([](Overlay& overlay) {
        overlay.AddRect({0, 0, 100, 50}, Color::Red, {.Clip = Rect{11, 11, 20, 20}});
        overlay.AddRect({100, 50, 100, 50}, Color::Green, {.Grey = 1});
    });
    for (const bool cameraOn : {true, false}) {
        camera->SetEnabled(cameraOn);
        const Bitmap picture = Graphics::Capture(2);
        ASSERT_EQ(picture.Width(), 400);
        // The clip starts at 11, which is pixel 22 at double scale. Pixel 21 must stay black, so
        // the edge may not blur.
        EXPECT_COLOR(picture.At(22, 22), Color::Red);
        EXPECT_COLOR(picture.At(21, 22), Color::Black);
        // Full grey turns green into its brightness, for which green weighs 0.587.
        EXPECT_COLOR(picture.At(300, 150), Color::White.Shaded(0.587f));
    }
}

TEST_F(Drawing, SavesAScreenshotAtTheEndOfTheFrame) {
    const std::filesystem::path file = std::filesystem::path(TempFolder()) / "shot.png";
    ExpectError("could not be saved");
    Graphics::SaveScreenshot(file);
    // This folder does not exist. The failure must end in a logged error and leave the other
    // screenshot unharmed.
    Graphics::SaveScreenshot(file.parent_path() / "missing" / "shot.png");
    RunFrames();
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
