/*
 * Sets up what the city sounds like: one-off sounds at a point, background music, a radio with an
 * on-screen panel, and looping ambience tied to places. Each Add function hangs a game component
 * under the parent or stage it is given and fills in its public fields, and the playing itself is
 * left to that component. Clips come from SoundClip and SongClip. Point sounds and ambience both
 * start from SourceTemplate, whose distances decide whether a source is heard in space or flat.
 */
#include "content/city/Places.h"
#include "content/foundation/Foundation.h"
#include "content/sounds/Music.h"
#include "content/sounds/Sounds.h"
#include "content/ui_kit/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "game/foundation/audio/AmbientSoundPoint.h"
#include "game/foundation/audio/BackgroundMusic.h"
#include "game/foundation/audio/MusicList.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/audio/RadioManager.h"
#include "packages/input_map/AxisButton.h"

namespace Content {

using namespace Engine;
using namespace Game::GlobalComponent;

namespace {

// Pairs a kind of sound that the game asks for with the clip that answers it. Name stays an empty
// string unless the row gives one, as the rows for hit and Fail do.
struct PointSoundRow {
    TypeOfSound Kind;
    Sound Plays;
    float Volume;
    const char* Name = "";
};

// Several kinds may share a clip at different volumes: CarHit and CarHitCar both play CarBump, at
// 0.7 and 0.9. AddPointSounds copies the rows in this order.
constexpr PointSoundRow PointSounds[] = {
    {TypeOfSound::Explosion, Sound::Explosion, 1},
    {TypeOfSound::hit, Sound::Punch, 0.7f, "Hit"},
    {TypeOfSound::CarHit, Sound::CarBump, 0.7f},
    {TypeOfSound::CarHitHuman, Sound::CarHitsPerson, 0.8f},
    {TypeOfSound::CarHitCar, Sound::CarBump, 0.9f},
    {TypeOfSound::Klaxon, Sound::Horn, 0.6f},
    {TypeOfSound::StrongCarHit, Sound::CarCrash, 0.9f},
    {TypeOfSound::KickHumen, Sound::Kick, 0.9f},
    {TypeOfSound::KickCar, Sound::CarCrash, 0.7f},
    {TypeOfSound::KickObj, Sound::MetalHit, 0.8f},
    {TypeOfSound::NormalLanding, Sound::Landing, 0.6f},
    {TypeOfSound::HardLanding, Sound::HardLanding, 0.9f},
    {TypeOfSound::RopeShoot, Sound::RopeShot, 0.7f},
    {TypeOfSound::Mech, Sound::MechStep, 0.8f},
    {TypeOfSound::TransformationMain, Sound::Transformation, 0.9f},
    {TypeOfSound::GetAchievment, Sound::Achievement, 0.9f},
    {TypeOfSound::GetCollectionItem, Sound::Collectible, 0.9f},
    {TypeOfSound::Fail, Sound::Failure, 0.9f, "QwestFailed"},
};

// A hearing distance of 0 turns spatial sound off, so the source is flat. The point sounds pass 8
// and 120 and get a spatial source, while the ambience passes 0 and 0.
Ref<SceneObject> SourceTemplate(const std::string& name, float fullVolumeDistance, float hearingDistance) {
    const auto root = SceneObject::CreateTemplate(name);
    root->AddComponent<AudioSource>([&](AudioSource& source) {
        source.Spatial = hearingDistance > 0;
        source.MinDistance = fullVolumeDistance;
        source.MaxDistance = hearingDistance;
    });
    return root;
}

// The button has no click handler of its own. It feeds -1 or 1 into the "Radio" input axis, so the
// axis name here must match the one that the radio reads.
void AddStationButton(Ui::Parent row, const std::string& name, Ui::Icon icon, float direction) {
    Ui::HudButton(row, icon, 60).Named(name).Add<InputMap::AxisButton>([&](InputMap::AxisButton& button) {
        button.Axis = "Radio";
        button.Value = direction;
    });
}

// All zones share one source template, made on the first call and kept in a static. The zone is
// returned so that the caller can give it its reach or shape.
Ref<AmbientSoundPoint> AddZone(Ref<SceneObject> parent, Vec3 position, Sound sound, float volume) {
    static const Ref<SceneObject> source = SourceTemplate("Ambient source", 0, 0);
    source->GetComponent<AudioSource>()->Loop = true;
    const Ref<AudioClip> clip = SoundClip(sound);
    const auto zone = parent->AddChild(clip->AssetName() + " ambience", position)->AddComponent<AmbientSoundPoint>();
    zone->AmbiantPointPrefab = source;
    zone->AmbientPoints = {{.Name = clip->AssetName(), .AmbientSound = clip, .MaxVolume = volume}};
    return zone;
}

}  // namespace

// Makes a new list at each call, so code that needs the very same list must pass the returned one
// on.
Ref<MusicList> RadioStations() {
    const auto stations = MakeAsset<MusicList>("Radio stations");
    stations->Add({"Skyline FM",
                   Ui::BadgeSprite(Ui::Icon::Bolt, Ui::Palette::Accent),
                   {SongClip(Song::NeonMile), SongClip(Song::OpenTop)}});
    stations->Add({"Low Tide Radio",
                   Ui::BadgeSprite(Ui::Icon::Music, Ui::Palette::Gems),
                   {SongClip(Song::Backstreet), SongClip(Song::LastFerry)}});
    return stations;
}

void AddPointSounds(Ref<SceneObject> parent) {
    const auto manager = parent->AddChild("Point sounds")->AddComponent<PointSoundManager>();
    manager->Volume = 1;
    // The general template carries from 8 out to 120, the near one only from 4 to 50.
    manager->pointSound = SourceTemplate("Point sound", 8, 120);
    manager->SamplePointSound3D = SourceTemplate("Near sound", 4, 50);
    for (const PointSoundRow& row : PointSounds) {
        manager->AudioClips.push_back(
            {.name = row.Name, .clip = SoundClip(row.Plays), .volume = row.Volume, .type = row.Kind});
    }
}

void AddBackgroundMusic(Ref<SceneObject> parent) {
    const auto object = parent->AddChild("Music");
    // The source goes on first, so it is already on the object when BackgroundMusic is added.
    object->AddComponent<AudioSource>();
    const auto music = object->AddComponent<BackgroundMusic>();
    music->Clips = {SongClip(Song::HarbourMorning), SongClip(Song::LongShadows)};
    music->TimeQuestClip = SongClip(Song::AgainstTheClock);
}

void AddRadio(CityStage& stage) {
    const auto radio = stage.AddManager<RadioManager>("Radio");
    radio->m_Stations = RadioStations();

    // The panel starts hidden, and the manager holds it together with the picture and the label
    // that it fills in.
    const auto panel =
        Ui::Plate(stage.Banners, Ui::Palette::Glass, Ui::PillRadius).Named("Radio").Size(520, 68).Hidden();
    const auto row = Ui::Row(panel, 12).Padded(Ui::Margins::Sides(4, 0));
    radio->RadioPanel = panel;
    AddStationButton(row, "Previous station", Ui::Icon::Left, -1);
    radio->RadioLogoImage = Ui::Picture(row, Ui::Icon::Radio, 52);
    radio->RadioNameText = Ui::Label(row, "", Ui::Type::Strong).Grow();
    AddStationButton(row, "Next station", Ui::Icon::Right, 1);
}

void AddAmbience(CityStage& stage) {
    AddZone(stage.Managers, Places::CivicSquare(), Sound::CityLoop, 0.7f)->SwitchingDistance = 340;
    AddZone(stage.Managers, Places::ParkCentre(), Sound::ParkLoop, 0.7f)->SwitchingDistance = 95;
    // The shore is a box rather than a zone with a switching distance. Its centre lies at half the
    // city's size along x, and the box is given the whole size on that axis.
    const auto shore = AddZone(stage.Managers, {CityPlan::Size / 2, 0, 70}, Sound::SeaLoop, 0.6f);
    shore->CurrZoneType = AmbientSoundPoint::ZoneType::Box;
    shore->BoxRect = {CityPlan::Size, 60, 150};
}

}  // namespace Content
