/*
 * Gathers in one object the assets, events and live scene references that gameplay code shares.
 * The public fields hold settings and assets, while the private references are put in by setters
 * during play and read back through getters, which give an empty reference until a setter has run.
 * The input and free camera blocks and the material copies are static, so they belong to the
 * program and not to an instance, and can be reached without one.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Containers.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "game/combat/kinds/WeaponTypes.h"
#include "game/foundation/singletons/GlobalConfig.h"
#include "game/player/appearance/ClothesType.h"
#include "game/vehicles/VehicleType.h"

// The classes from here on are only declared, because the registry just holds references to them.
// Code that uses a member of one includes that class's own header. Enumerations such as
// VehicleType are included instead, since the tab lists store their values.
class QuestGameEvent;

namespace Effects {
class OutlineProfile;
}

namespace Events {
class AssetEvent;
class BoolVariable;
class IntVariable;
}  // namespace Events

namespace Game::Events {
class GameEvent;
}

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Markers {
class MarkerSettings;
}

namespace Motion {
class EventDefinition;
}

namespace Quests {
class IndicatorManager;
class QuestGiver;
}  // namespace Quests

namespace VirtualCameras {
class VirtualCamera;
}

namespace Kr::Scripts {

// Declared ahead of the registry, which has an accessor of the same name.
class CameraWeapon;
class KrCharacter;
class PassengerController;
class WarpKinexEventDefinition;

/// The registry of the references and assets that the whole game shares.
class GlobalVariables : public OmbrixEngine::Core::GlobalConfig<GlobalVariables> {
public:
    /// Input is ignored while this is above 0. Whoever adds one takes it off again.
    static inline int blockInput = 0;
    /// Takes a holder's blocks off the counter. A restart zeroes the counter under every holder, so a block released
    /// after it stops at 0 instead of unblocking the next holder early.
    static void ReleaseInputBlock(int count = 1) { blockInput = std::max(blockInput - count, 0); }
    /// Per-colour copies of vehicle materials.
    static inline Engine::OrderedMap<Engine::Ref<Engine::Material>, Engine::Ref<Engine::Material>> instancedMaterial;

    bool TestMode = false;

    // The registry only hands these references out: nothing in this class raises an event or
    // creates an object from a prefab.
    Engine::Ref<Game::Events::GameEvent> relationChangeEvent;
    std::vector<Engine::Ref<Engine::SceneObject>> npcChairModel;
    Engine::Ref<Engine::Texture> reflectRoomShop;
    Engine::Ref<Engine::Texture> reflectDefault;
    Engine::Ref<Engine::AnimationGraph> conversationController;
    Engine::Ref<Motion::EventDefinition> OpenVehicleCar;
    Engine::Ref<Motion::EventDefinition> ForceGetInCar;
    Engine::Ref<Motion::EventDefinition> ShuffleSeatCar;
    Engine::Ref<WarpKinexEventDefinition> GetInCar;
    Engine::Ref<Motion::EventDefinition> GetOutCar;
    Engine::Ref<Motion::EventDefinition> GetOutJumpCar;
    Engine::Ref<Motion::EventDefinition> GetOutCarDead;
    Engine::LayerMask maskNPCSensorBlock;
    Engine::Ref<Quests::IndicatorManager> questIndicatorManagerPrefab;
    Engine::Ref<Quests::IndicatorManager> forceMissionIndicator;
    Engine::Ref<Markers::MarkerSettings> navigatorAll;
    Engine::Ref<Markers::MarkerSettings> navigatorMiniMapOnly;
    Engine::Ref<Markers::MarkerSettings> policeIndicator;
    Engine::Ref<Markers::MarkerSettings> taxiNavigator;
    Engine::Ref<Markers::MarkerSettings> myVehicle;
    Engine::Ref<Markers::MarkerSettings> ridaziviNavigator;
    Engine::Ref<Markers::MarkerSettings> yakuzaNavigator;
    Engine::Ref<Effects::OutlineProfile> highlightProfileQuest;
    Engine::Ref<PassengerController> passengerController;
    Engine::Ref<Events::AssetEvent> wastedEvent;
    Engine::Ref<Events::IntVariable> health;
    Engine::Ref<Events::BoolVariable> phoneAction;
    Engine::Ref<Events::AssetEvent> missionFailEvent;
    Engine::Ref<Events::AssetEvent> buyAmmoEvent;
    Engine::Ref<Events::AssetEvent> playerGetHitEvent;
    Engine::Ref<Events::AssetEvent> openRateBoxEvent;
    Engine::Ref<QuestGameEvent> missionSuccessEvent;

    // The order of the shop's tabs.
    std::vector<Game::Weapons::WeaponTypes> weaponTypeOrder;
    std::vector<ClothesType> clothesTab;
    std::vector<Game::Vehicle::VehicleType> VehicleTab;

    // Reads the same counter that ReleaseInputBlock lowers. With two holders it gives 2, and after
    // one release it gives 1, so input is still ignored.
    static int BlockInPut() { return blockInput; }
    // Overwrites the whole count, including the blocks of other holders. With 2 held, a value of 0
    // lets input through at once, and the two releases that follow stay at 0.
    static void SetBlockInPut(int value) { blockInput = value; }
    static int BlockFreeCamera() { return blockFreeCamera; }
    // Stores the value as it is, with no floor at 0. There is no release helper for this one, so a
    // caller that wants to add to the count reads it first and writes back the sum.
    static void SetBlockFreeCamera(int value) { blockFreeCamera = value; }

    // Filled in at run time by their owners.
    Engine::Ref<Quests::QuestGiver> CurrentQuestGiver() const { return currentQuestGiver; }
    // This and the setters below only replace the stored reference. Nobody is told of the change,
    // so a reader that must follow it asks the getter again instead of keeping the result. An
    // empty value clears the entry.
    void SetCurrentQuestGiver(Engine::Ref<Quests::QuestGiver> value) { currentQuestGiver = value; }
    Engine::Ref<KrCharacter> MainCharacter() const { return mainCharacter; }
    void SetMainCharacter(Engine::Ref<KrCharacter> value) { mainCharacter = value; }
    Engine::Ref<Engine::Camera> MainCamera() const { return mainCamera; }
    void SetMainCamera(Engine::Ref<Engine::Camera> value) { mainCamera = value; }
    Engine::Ref<Engine::SceneObject> TargetControl() const { return targetControl; }
    void SetTargetControl(Engine::Ref<Engine::SceneObject> value) { targetControl = value; }
    /// The vehicle that the player drove last.
    Engine::Ref<Game::Vehicle::DrivableVehicle> PlayerVehicle() const { return playerVehicle; }
    // Leaves the spawn vehicle alone. The two references are independent and may name the same
    // vehicle, so code that changes both calls both setters.
    void SetPlayerVehicle(Engine::Ref<Game::Vehicle::DrivableVehicle> value) { playerVehicle = value; }
    /// The vehicle that the player owns or rents.
    Engine::Ref<Game::Vehicle::DrivableVehicle> PlayerSpawnVehicle() const { return playerSpawnVehicle; }
    void SetPlayerSpawnVehicle(Engine::Ref<Game::Vehicle::DrivableVehicle> value) { playerSpawnVehicle = value; }
    // The return type needs its namespace, because inside this class the plain name CameraWeapon
    // means this method.
    Engine::Ref<Kr::Scripts::CameraWeapon> CameraWeapon() const { return cameraWeapon; }
    void SetCameraWeapon(Engine::Ref<Kr::Scripts::CameraWeapon> value) { cameraWeapon = value; }
    Engine::Ref<VirtualCameras::VirtualCamera> vCamConversation() const { return conversationCamera; }
    void SetVCamConversation(Engine::Ref<VirtualCameras::VirtualCamera> value) { conversationCamera = value; }
    Engine::Ref<Engine::SceneObject> CameraCharacterFreeLook() const { return cameraCharacterFreeLook; }
    void SetCameraCharacterFreeLook(Engine::Ref<Engine::SceneObject> value) { cameraCharacterFreeLook = value; }

private:
    // Shared by all instances, and reached from outside only through BlockFreeCamera and
    // SetBlockFreeCamera.
    static inline int blockFreeCamera = 0;

    // These start out empty, and a reference can become empty again when its object is destroyed,
    // so a reader tests what the getter gives even after the setter has run.
    Engine::Ref<Quests::QuestGiver> currentQuestGiver;
    Engine::Ref<KrCharacter> mainCharacter;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::SceneObject> targetControl;
    Engine::Ref<Game::Vehicle::DrivableVehicle> playerVehicle;
    Engine::Ref<Game::Vehicle::DrivableVehicle> playerSpawnVehicle;
    Engine::Ref<Kr::Scripts::CameraWeapon> cameraWeapon;
    Engine::Ref<VirtualCameras::VirtualCamera> conversationCamera;
    Engine::Ref<Engine::SceneObject> cameraCharacterFreeLook;
};

}  // namespace Kr::Scripts
