/*
 * Defines the side missions, which people in the city offer, and the forced ones, which come
 * without a giver. Each function writes its stages with `MissionScript` and returns them with the
 * pay. Side missions add a function that builds their people and places later, when the quest
 * region is made. Script and scenery meet only through ids, so a location or speaker must be
 * spelled alike in both.
 */
#include "content/city/Places.h"
#include "content/foundation/Globals.h"
#include "content/kit/Palette.h"
#include "content/quests/MissionScenery.h"
#include "content/quests/MissionScript.h"
#include "content/quests/Missions.h"
#include "packages/quests/StockParts.h"

namespace Content {

using namespace Engine;
using People::Looks;
using Quests::Quest;

namespace {

Mission FountainDash() {
    // Used both as the count to reach and as the number of rings placed. With fewer rings than the
    // count, the lap could not be finished.
    constexpr int Rings = 6;
    constexpr float LapRadius = 10;  // Metres.
    const auto quest = MissionScript("fountain_dash", "Fountain Dash")
                           .Repeatable()
                           .Offer({"Super speed, is it? Once round the fountain, through every ring. I'm timing you."})
                           .PassCheckpoints("fountain lap", Rings, "Run through the rings")
                           .Within(20)
                           .Finish("A new park record.");
    return {
        quest, 400, [](Ref<SceneObject> region, Ref<Quest> given) {
            const Looks coach{.Name = "Coach Idris",
                              .Build = People::Physique::Muscular,
                              .Skin = Palette::SkinTones[4],
                              .Haircut = People::Hair::Bald,
                              .Above = People::Top::Vest,
                              .TopColor = Palette::Red,
                              .Below = People::Bottom::Shorts};
            // The lap starts 10 m from the centre at a yaw of -110. The coach stands on the same
            // line at 15 m, and his yaw of 70 is the opposite direction, so he looks across the
            // start at the fountain.
            const Vec3 start = Quat::FromYaw(-110) * Vec3::Forward * LapRadius;
            AddGiver(region, given, coach, {Places::ParkCentre() + start * 1.5f, Quat::FromYaw(70)},
                     Globals()->yakuzaNavigator);
            // Counting from 1 puts the rings at 60, 120 and so on up to 360 degrees from the
            // start, so the last one closes the lap in front of the coach. Neighbours are 10 m
            // apart, which makes about 60 m to run in the 20 seconds.
            std::vector<Vec3> lap;
            for (int ring = 1; ring <= Rings; ++ring)
                lap.push_back(Places::ParkCentre() + Quat::FromYaw(360.0f * static_cast<float>(ring) / Rings) * start);
            AddCheckpoints(region, "fountain lap", lap, 2);
        }};
}

Mission SquareDeal() {
    const auto quest = MissionScript("square_deal", "A Square Deal")
                           .Repeatable()
                           .Offer({"I sweep this square, and every day the same louts kick my piles about.",
                                   "Here they come again. Would you have a word?"})
                           .Defeat({Wave(Crew::Brawlers, 3, 2)}, "See the louts off")
                           .TalkTo("rosa", "Tell Rosa at the flower stall",
                                   {"They've gone? Then Pim can sweep in peace, and I can sell my roses.",
                                    "Here, the square owes you one."})
                           .Finish("The square is quiet again.");
    // The quest arrives as a parameter, so the function captures nothing and does not hold on to
    // the quest itself.
    return {quest, 600, [](Ref<SceneObject> region, Ref<Quest> given) {
                const Looks sweeper{.Name = "Old Pim",
                                    .HairColor = Palette::HairTones[4],
                                    .Whiskers = People::Beard::Full,
                                    .OnHead = People::Hat::Beanie,
                                    .Above = People::Top::Overalls,
                                    .TopColor = Palette::Lime,
                                    .BottomColor = Palette::Olive};
                const Looks florist{.Name = "Rosa",
                                    .Build = People::Physique::Slender,
                                    .Skin = Palette::SkinTones[1],
                                    .Haircut = People::Hair::Bun,
                                    .HairColor = Palette::HairTones[1],
                                    .Above = People::Top::Sweater,
                                    .TopColor = Palette::Pink,
                                    .Below = People::Bottom::Skirt};
                AddGiver(region, given, sweeper, {Places::CivicSquare() + Vec3(-12, 0, -20), Quat::FromYaw(180)},
                         Globals()->yakuzaNavigator);
                // Her id is the one in `TalkTo` above, which uses it to find the speaker as well
                // as to place the marker and the route. She stands 24 m from the giver, on the
                // other side of the square.
                AddSpeaker(region, "rosa", florist, {Places::CivicSquare() + Vec3(12, 0, -20), Quat::FromYaw(180)});
            }};
}

Mission Ambush() {
    // `BuildScenery` stays empty, and calling an empty function would throw, so forced missions
    // must be kept out of the loops that build the region. The fight has the 180 seconds that
    // `Defeat` sets.
    return {MissionScript("ambush", "Ambush")
                .Repeatable()
                .Defeat({Wave(Crew::Muggers, 3, 3)}, "Ambush! Beat the muggers")
                .Finish("They picked the wrong hero."),
            400};
}

Mission MistakenIdentity() {
    constexpr float Manhunt = 30;  // Seconds.
    return {MissionScript("mistaken_identity", "Mistaken Identity")
                .Repeatable()
                .Await("The police have the wrong man. Hold out for {#Left} s", Quests::TimerCondition(Manhunt, "Left"))
                .Stars(1)
                .Finish("They have found the real one."),
            300};
}

}  // namespace

const std::vector<Mission>& SideMissions() {
    // Built once, on the first call, so that scenery, rewards and offers all refer to the same
    // quest objects.
    static const std::vector<Mission> missions{FountainDash(), SquareDeal()};
    return missions;
}

const std::vector<Mission>& ForcedMissions() {
    // The order matters: the offers pair these with story missions by index.
    static const std::vector<Mission> missions{Ambush(), MistakenIdentity()};
    return missions;
}

}  // namespace Content
