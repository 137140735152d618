/*
 * Sets up what is laid over the hero's view: shaders, fog under water, speed lines, the pictures
 * of death and waking, and the jolt and dazzle of a blast. InstallScreenEffects defines the
 * shaders by name, and AddScreenEffects adds the managers and camera parts to a stage, where the
 * grey picture asks for its shader by that name. The pictures of death and waking run from the
 * events of PlayerDieManager, while a blast's feedback runs when its player is played.
 */
#include "content/combat/ScreenEffects.h"

#include "content/foundation/Globals.h"
#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/world/WorldLayers.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "game/combat/screen/Bloom.h"
#include "game/combat/screen/BlurPlayer.h"
#include "game/combat/screen/BlurRendererFeature.h"
#include "game/combat/screen/BlurSettings.h"
#include "game/combat/screen/CameraGreyScale.h"
#include "game/combat/screen/ChromaticPlayer.h"
#include "game/combat/screen/EyeBlinkCutScene.h"
#include "game/combat/screen/SkyboxRotate.h"
#include "game/combat/screen/SpeedEffect.h"
#include "game/combat/screen/UnderwaterEffect.h"
#include "game/player/body/PlayerDieManager.h"
#include "packages/virtual_camera/ImpulseSource.h"

namespace Content {

using namespace Engine;
using ::Events::FeedbackPlayer;
using Game::Character::CharacterController::PlayerDieManager;

namespace {

// Used both to define the shader and to make the material, so the two names cannot drift apart.
constexpr const char* GreyScaleShader = "PostEffect/GreyScale";

// "_Power" is the share of the colour that is kept.
constexpr const char* GreyScaleEffect = R"(
uniform float _Power;
vec4 Effect(vec4 color, vec2 uv) {
    return vec4(mix(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.rgb, _Power), 1.0);
})";

// Five samples each way stand for a grid of any size.
constexpr const char* BlurEffect = R"(
uniform float _GridSize;
uniform float _Spread;
vec4 Effect(vec4 color, vec2 uv) {
    vec2 pixel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 25; ++i) {
        vec2 offset = vec2(i % 5 - 2, i / 5 - 2) * (_GridSize - 1.0) / 4.0;
        float weight = exp(-dot(offset, offset) / (2.0 * _Spread * _Spread + 0.01));
        sum += vec4(texture(_MainTex, uv + offset * pixel).rgb, 1.0) * weight;
    }
    return sum / sum.a;
})";

// The darker a place, the more directions of pen strokes cross it.
constexpr const char* CrosshatchEffect = R"(
uniform float _TimeX;
uniform float _Distortion;
uniform vec4 _ScreenResolution;
float Stroke(float across) { return step(mod(across, _Distortion * 4.0), _Distortion * 0.7); }
vec4 Effect(vec4 color, vec2 uv) {
    vec2 at = uv * _ScreenResolution.xy + mod(floor(_TimeX * 6.0), 3.0);
    float light = dot(color.rgb, vec3(0.3, 0.59, 0.11));
    float ink = step(light, 0.75) * Stroke(at.x + at.y) + step(light, 0.55) * Stroke(at.x - at.y) +
                step(light, 0.38) * Stroke(at.x) + step(light, 0.22) * Stroke(at.y);
    return vec4(mix(vec3(0.97, 0.95, 0.9), vec3(0.12), min(ink, 1.0)), 1.0);
})";

/// Leaps to `peak` and dies away.
template <class Pulse>
Pulse Surge(float peak, float seconds) {
    // Works for any effect with these three fields. With a peak of 0.8 and 1.5 seconds, the curve
    // falls from 1 to 0 and the strength from 0.8 to nothing.
    Pulse pulse;
    pulse.duration = seconds;
    pulse.animationCurve = Curve::Linear({{0, 1}, {1, 0}});
    pulse.remapMax = peak;
    return pulse;
}

void AddSpeedLines() {
    constexpr int Bundles = 6;
    constexpr int LinesInABundle = 6;
    // The lines have a camera of their own, far from all else on their layer.
    const auto root = SceneObject::Create("Speed lines");
    root->SetLayer(Layer::Ui);
    root->SetPosition({0, -900, 0});
    const auto effect = root->AddComponent<SpeedEffect>();
    effect->velocityForEnableEffect = 12;
    effect->velocityForMaxEffect = 28;
    effect->minZPos = -7.5f;
    effect->maxZPos = -6;
    effect->m_SpeedEffectCamera = root->AddComponent<Camera>([](Camera& camera) {
        // Clears depth but not colour, so the lines are drawn over the picture already there.
        camera.Clear = ClearMode::DepthOnly;
        camera.Depth = 10;
        camera.FarPlane = 20;
        camera.CullingMask = LayerMask::Of({Layer::Ui});
    });
    // Camera and lines both start switched off, and SpeedEffect is handed both.
    effect->m_SpeedEffectCamera->SetEnabled(false);
    effect->m_RootLines = root->AddChild("Lines");
    effect->m_RootLines->SetActive(false);

    RandomStream dice;
    // Each bundle becomes one mesh and one object in the effect's list, which makes 36 lines in
    // six objects.
    for (int bundle = 0; bundle < Bundles; ++bundle) {
        MeshBuilder lines;
        lines.Paint(Color::White.WithAlpha(0.45f));
        for (int line = 0; line < LinesInABundle; ++line) {
            const float out = dice.Range(2.0f, 2.8f);
            // Turns the builder to a random angle round the line of sight, so that the face drawn
            // at distance `out` lands somewhere on a ring. Pop takes the turn back; without it
            // each angle would be added to the last.
            lines.Push({}, {0, 0, dice.Range(0.0f, 360.0f)});
            lines.Face({{out, 0.025f, -1.5f}, {out, -0.025f, -1.5f}, {out, 0, 1.2f}}).Pop();
        }
        const auto mesh = lines.Build("Speed lines");
        effect->lines.emplace_back(
            AddMesh(effect->m_RootLines, "Bundle", mesh, {}, {Materials::Translucent()})->Object());
    }
}

void AddHeroPictures(CityStage& stage) {
    // The stage's managers must already include a PlayerDieManager, as its events are bound below.
    const auto fate = stage.Managers->GetComponentInChildren<PlayerDieManager>();
    const auto grey = stage.MainCamera->AddComponent<CameraGreyScale>();
    grey->mat = Material::Create(GreyScaleShader);
    grey->SetEnabled(false);

    const auto death = stage.AddManager<FeedbackPlayer>("Death picture");
    death->Feedbacks = {Surge<BlurPlayer>(0.8f, 1.5f)};
    // The lambda keeps its own references to both parts, because it runs long after this function
    // has returned.
    fate->PlayerDiedEvent.Bind([grey, death] {
        grey->SetEnabled(true);
        death->Play();
    });

    const auto waking = stage.AddManager<FeedbackPlayer>("Waking picture");
    waking->Feedbacks = {Surge<EyeBlinkCutScene>(1, 1)};
    // Takes back the grey that death switched on, which would otherwise stay after the hero is
    // revived.
    fate->PlayerResurrectEvent.Bind([grey, waking] {
        waking->Play();
        grey->SetEnabled(false);
    });
}

}  // namespace

void InstallScreenEffects() {
    // A `_Power` of 1 leaves the picture as it is and 0 turns it fully grey.
    Shader::Define(GreyScaleShader, {.Effect = GreyScaleEffect});
    // A grid of 9 spaces the five samples two pixels apart, from -4 to 4, and a grid of 1 puts
    // them all on the pixel itself. Each sample carries its weight in alpha, so dividing by
    // `sum.a` keeps the brightness. The 0.01 prevents a division by zero when the spread is 0.
    Shader::Define("PostProcessing/Blur", {.Effect = BlurEffect});
    // A light of 0.5 lies under the first two limits, 0.75 and 0.55, and so gets strokes in both
    // diagonals. The pattern shifts by up to two pixels, six times for each unit of `_TimeX`,
    // which makes the drawing flicker.
    Shader::Define("PostEffect/Drawing_Crosshatch", {.Effect = CrosshatchEffect});
    MakeAsset<BlurRendererFeature>();
}

void AddScreenEffects(CityStage& stage) {
    stage.AddManager<::Effects::Volume>("Post-processing")->Components = {MakeAsset<BlurSettings>("Blur")};
    stage.AddManager<SkyboxRotate>("Sky");

    const auto underwater = stage.AddManager<Game::GlobalComponent::UnderwaterEffect>("Underwater");
    underwater->FogColor = Color::Hex(0x1F6F96);
    underwater->FogStartDistance = 22;

    AddSpeedLines();
    AddHeroPictures(stage);
}

// Returns the player to be played at the blast. The dazzle has a player of its own on a child,
// because it is played only when the camera is near.
Ref<FeedbackPlayer> AddBlastFeedback(Ref<SceneObject> object) {
    // Metres.
    constexpr float FeltWithin = 45;
    constexpr float DazzlesWithin = 18;
    constexpr float Jolt = 0.3f;

    const auto shaker = object->AddComponent<VirtualCameras::ImpulseSource>();
    shaker->Duration = 0.5f;
    shaker->Swings = 4;
    const auto dazzle = object->AddChild("Dazzle")->AddComponent<FeedbackPlayer>();
    dazzle->Feedbacks = {Surge<ChromaticPlayer>(0.7f, 0.45f), Surge<Bloom>(0.3f, 0.45f)};

    const auto player = object->AddComponent<FeedbackPlayer>();
    player->Feedbacks = {::Events::CallFeedback([shaker, dazzle](Vec3 at, float intensity) {
        const auto camera = Globals()->MainCamera();
        // With no camera the distance becomes `FeltWithin`, which passes neither test below, so
        // nothing is shaken or dazzled.
        const float distance = camera ? Vec3::Distance(camera->Object().Position(), at) : FeltWithin;
        // The jolt fades evenly with distance: at 15 metres and intensity 1 it is 0.3 * (1 -
        // 15/45) = 0.2, and it reaches 0 at the limit, so there is no sudden edge. The dazzle has
        // the same strength anywhere within its range.
        if (distance < FeltWithin) shaker->Fire(Vec3::Up * (Jolt * intensity * (1 - distance / FeltWithin)));
        if (distance < DazzlesWithin) dazzle->Play();
    })};
    return player;
}

}  // namespace Content
