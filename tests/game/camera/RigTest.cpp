/*
 * Builds the game camera piece by piece and lets it follow a target, change modes, shrink back
 * from walls, aim and fade what is in its way; a second group of tests works on the configuration
 * stores alone. The rig reads its settings from config components on its child objects, so a test
 * steers it by changing a store, moving the target or calling the manager. Since the camera eases
 * towards its place, tests run time before they measure.
 */
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraWeapon.h"
#include "game/camera/MultiCamera.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/collision/TransparencyManager.h"
#include "game/camera/config/CollisionConfig.h"
#include "game/camera/config/DeadConfig.h"
#include "game/camera/config/FlyConfig.h"
#include "game/camera/config/ThirdPersonConfigBIG.h"
#include "game/camera/modes/FlyCameraMode.h"
#include "game/camera/modes/ThirdPersonCameraModeBIG.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "support/EngineTest.h"

namespace Game::Character {
namespace {

using namespace Engine;

class RigTest : public Testing::EngineTest {
protected:
    RigTest() {
        MakeAsset<Kr::Scripts::GlobalVariables>();
        FinishLoadingAssets();
        const auto root = SceneObject::Create("GameCamera");
        // The root stays inactive while it is put together, so that the rig comes to life at the
        // last line of the constructor with its target, start mode and settings already in place.
        root->SetActive(false);
        const auto onFoot = root->AddChild("OnFoot");
        onFoot->AddComponent<Config::ThirdPersonConfigBIG>();
        const auto flying = root->AddChild("Flying");
        flying->AddComponent<Config::FlyConfig>();
        flying->AddComponent<GlobalComponent::FlyCameraMode>();
        const auto collision = root->AddChild("Collision");
        tuning = collision->AddComponent<Config::CollisionConfig>();
        collision->AddComponent<CollisionSystem::CameraCollision>();

        view = root->AddChild("Camera");
        view->AddComponent<MultiCamera>()->engineCameras = {view->AddComponent<Camera>()};
        view->AddComponent<Kr::Scripts::CameraWeapon>();
        rig = view->AddComponent<CameraManager>();
        rig->CameraTarget = target;
        // The start mode sits on the same object as its own config, which was added first.
        rig->ActivateModeOnStart = onFoot->AddComponent<Modes::ThirdPersonCameraModeBIG>();
        root->SetActive(true);
    }

    // Member initializers run before the constructor body, so the target exists when the rig is
    // handed it.
    Ref<SceneObject> target = SceneObject::Create("Target");
    Ref<SceneObject> view;
    Ref<CameraManager> rig;
    // Held by its base type, since tests change it through the names of a set and a value.
    Ref<Config::Config> tuning;
};

TEST_F(RigTest, FollowsBlendsAndTurnsIntoTheFlight) {
    RunSeconds(2);
    // The target has not moved yet, so where the camera settles serves as its offset from the
    // target.
    const Vec3 offset = view->Position();
    EXPECT_LT(offset.z, -1);
    target->SetPosition({5, 0, 0});
    RunSeconds(2);
    EXPECT_CLOSE(view->Position(), target->Position() + offset, 0.05f);

    rig->SetMode(Modes::Type::Fly);
    // The target travels 0.3 * 300 = 90 along x, long enough for the camera to swing round and
    // look that way.
    for (int frame = 0; frame < 300; ++frame) {
        target->Translate({0.3f, 0, 0});
        RunFrames();
    }
    EXPECT_CLOSE(view->Forward(), Vec3::Right, 0.05f);
    // No Shop mode was put under the root, and asking for a missing mode throws.
    EXPECT_THROW(rig->SetMode(Modes::Type::Shop), std::runtime_error);
}

TEST_F(RigTest, EveryAlgorithmIsPulledInByAWall) {
    const auto wall = Spawn<BoxCollider>();
    // One deep and centred at z = -2, the wall has its near face at -1.5. Its width and height of
    // 20 leave no way to see past it.
    wall->SetSize({20, 20, 1});
    wall->Object().SetPosition({0, 0, -2});
    tuning->SetFloat("Default", "ConeSegments", 25);
    for (const char* algorithm : {"Simple", "Spherical", "Volumetric"}) {
        tuning->SetSelection("Default", "CollisionAlgorithm", std::string(algorithm));
        RunSeconds(3);
        // The camera has to stop short of the face at -1.5 with some room to spare, and the next
        // check makes sure that it is not pulled right into the target.
        EXPECT_GT(view->Position().z, -1.2f) << algorithm;
        EXPECT_LT(view->Position().z, -0.4f) << algorithm;
    }
}

TEST_F(RigTest, TheAimRayResumesAfterTheCameraWasOff) {
    rig->SetCameraStatus(false);
    // A frame has to pass with the camera off, or nothing would have been interrupted.
    RunFrames();
    rig->SetCameraStatus(true);
    RunSeconds(0.5f);
    // There is nothing in the scene for the ray to hit, so its point lies far ahead. No frame ran
    // before the camera went off, so the value is not left over from one.
    EXPECT_GT(view->GetComponent<Kr::Scripts::CameraWeapon>()->pointAim.z, 100);
}

TEST_F(RigTest, ASharedMaterialGetsItsOwnAlphaBack) {
    const auto material = Material::Create("Diffuse");
    for (int i = 0; i < 2; ++i) {
        const auto renderer = Spawn<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        // Reported once per renderer. The second report finds the shared material already faded,
        // and taking that alpha for the original would keep it from coming back to 1.
        CollisionSystem::TransparencyManager::Instance()->UpdateObject(renderer->Object());
        RunFrames(5);
        EXPECT_LT(material->MainColor().a, 0.9f);
    }
    // Without further reports the fade runs back.
    RunSeconds(3);
    EXPECT_EQ(material->MainColor().a, 1);
}

using ConfigTest = Testing::EngineTest;

/// A store without a file in the data folder, so that its text asset is read.
class UnfiledConfig : public Config::DeadConfig {};

TEST_F(ConfigTest, AMalformedFileKeepsWhatCameBeforeTheFault) {
    ExpectError("unknown kind");
    // The asset is set in the initializer, so the store has it before it reads its values.
    const auto store = Spawn<UnfiledConfig>([](Config::Config& config) {
        config.ResourceAsset =
            MakeAsset<TextAsset>("", R"({"Default": {"FOV": ["Range", 75, 20, 100], "Angle": ["Odd"]}})");
    });
    RunFrames();
    // FOV stands before the faulty entry and is taken from the text. The 50 for Angle is not in
    // the text, so it is the store's own value, left as it was.
    EXPECT_EQ(store->GetFloat("FOV"), 75);
    EXPECT_EQ(store->GetFloat("Angle"), 50);
}

TEST_F(ConfigTest, AWrittenFileReadsBackAndBlends) {
    const auto written = Spawn<Config::CollisionConfig>();
    written->SetFloat("Transformer", "HeadOffset", 3);
    // Chosen by index here and read back by name below: index 2 is "Volumetric".
    written->SetSelection("Transformer", "CollisionAlgorithm", 2);
    written->Transitions["Transformer"] = 1;
    written->Serialize(TempFolder() + "/tuning.json");

    // A second store, so that what is checked has come through the file.
    const auto read = Spawn<Config::CollisionConfig>();
    read->Deserialize(TempFolder() + "/tuning.json");
    EXPECT_TRUE(read->SetCameraMode("Transformer"));
    RunSeconds(0.5f);
    // A selection cannot be blended and has already changed halfway through.
    EXPECT_EQ(read->GetSelection("CollisionAlgorithm"), "Volumetric");
    // HeadOffset goes from 1.6 to the written 3. Halfway in time it is expected at 1.6 + 1.4 *
    // 0.625 = 2.475; an even blend would give 2.3, which the tolerance rules out.
    EXPECT_NEAR(read->GetFloat("HeadOffset"), 1.6f + 1.4f * 0.625f, 0.05f);
}

TEST_F(ConfigTest, TheEditingWindowsSliderWritesTheSet) {
    const auto store = Spawn<Config::DeadConfig>();
    Engine::Input::PostMousePosition({405, 670});
    // The button is not released, so it is still down when the window is handled. The frame that
    // follows takes the input in before GUIWindow reads it.
    Engine::Input::PostKey(Key::MouseLeft, true);
    RunFrames();
    store->GUIWindow(0);
    EXPECT_EQ(store->GetFloat("Default", "FOV"), 100);
}

}  // namespace
}  // namespace Game::Character
