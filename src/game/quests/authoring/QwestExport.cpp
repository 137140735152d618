/*
 * Turns quests into one JSON text. The Boost.Describe lists name the fields, and Describe gathers
 * them for each listed class that a record belongs to. Links between tasks become positions in the
 * owning quest's list and links between quests become names, so a graph whose objects point at
 * each other comes out as a plain tree. ExportQwests calls ExportQwest for each quest, which calls
 * ExportTask for each of its tasks.
 */
#include "game/quests/authoring/QwestExport.h"

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "game/combat/kinds/WeaponNameList.h"
#include "game/foundation/save/JsonCodec.h"
#include "game/quests/hub/QuestForBuyItem.h"
#include "game/quests/tasks/BeatingWavesTask.h"
#include "game/quests/tasks/BuyGameItemTask.h"
#include "game/quests/tasks/CheckAVehicleTast.h"
#include "game/quests/tasks/CollectItemsTask.h"
#include "game/quests/tasks/ComboTask.h"
#include "game/quests/tasks/CounterTask.h"
#include "game/quests/tasks/DriveToPointTask.h"
#include "game/quests/tasks/LeaveACarAtPointTask.h"
#include "game/quests/tasks/MassacreTask.h"
#include "game/quests/tasks/ReachPointTask.h"
#include "game/quests/tasks/SpyingTask.h"
#include "game/quests/tasks/StealAVehicleTask.h"
#include "game/quests/tasks/TeleportPlayerToPositionTask.h"

namespace Managers::QuestsManager::Tasks {
// Boost.Describe finds a description by argument-dependent lookup, so it must stand in the
// namespace of the class it describes.
BOOST_DESCRIBE_STRUCT(BeatingWavesTask, (), (WaveNumber))
}  // namespace Managers::QuestsManager::Tasks

namespace Game::GlobalComponent::Qwest {

// What each class adds to the export. Links are written by hand below.
BOOST_DESCRIBE_STRUCT(FactionRelationReward, (), (Faction, ChangeRelationValue))
BOOST_DESCRIBE_STRUCT(UniversalReward, (), (ExperienceReward, MoneyReward, RewardInGems, ItemRewardID, RelationRewards))
BOOST_DESCRIBE_STRUCT(BuyItemReward, (), (isBuyRewardActive, rewardIsACarNotAWeapon, price))
BOOST_DESCRIBE_STRUCT(Qwest, (),
                      (Name, QwestTitle, Rewards, ShowQwestCompletePanel, TimerValue, RepeatableQuest, MMMarkId,
                       StartPosition, AdditionalStartPointRadius, StartDialog, EndDialog, AnaltyicsIdentificator))
BOOST_DESCRIBE_STRUCT(QuestForBuyItem, (), (buyItemReward))
BOOST_DESCRIBE_STRUCT(BaseTask, (), (TaskText, AdditionalTimer, DialogData, EndDialogData))
BOOST_DESCRIBE_STRUCT(ReachPointTask, (), (PointPosition, AdditionalPointRadius))
BOOST_DESCRIBE_STRUCT(DriveToPointTask, (), (PointPosition, SpecificVehicleName, PointRadius, VehicleType))
BOOST_DESCRIBE_STRUCT(LeaveACarAtPointTask, (), (Range, AtPointDialog))
BOOST_DESCRIBE_STRUCT(StealAVehicleTask, (), (SpecificVehicleName, VehicleType, countVisualMarks, markVisualType))
BOOST_DESCRIBE_STRUCT(CheckAVehicleTast, (), (countVisualMarks, markVisualType, carSpawnPoint))
BOOST_DESCRIBE_STRUCT(CollectItemsTask, (),
                      (InitialCountToCollect, PickupType, TargetFaction, MarksCount, MarksTypeNPC, MarksTypePickUp))
BOOST_DESCRIBE_STRUCT(ComboTask, (), (WeaponDependent, RequiredWeapon, RequiredComboCount))
BOOST_DESCRIBE_STRUCT(CounterTask, (), (TaskChecksCount))
BOOST_DESCRIBE_STRUCT(MassacreTask, (), (WeaponItemID, RequiredVictimsCount, OfferWeapon, MarksTypeNPC, MarksCount))
BOOST_DESCRIBE_STRUCT(SpyingTask, (), (WayPoints, countVisualMarks, markVisualType))
BOOST_DESCRIBE_STRUCT(TeleportPlayerToPositionTask, (), (targetPosition, targetRotarion))
BOOST_DESCRIBE_STRUCT(BuyGameItemTask, (), (ItemID, AddMoneyBeforeStartTask, InGems))

namespace {

// Serves the field types that have no overload below; for an exact match the compiler prefers a
// plain function to this template.
template <class T>
JsonValue ToJson(const T& value) {
    return JsonCodec::Write(value);
}

// This and the next two overloads must stay above AddFieldsOf: they are not in the namespaces of
// their argument types, so a later declaration would not be found from the template.
JsonValue ToJson(const Engine::Vec3& point) {
    JsonValue json = JsonValue::NewObject();
    json.AddMember("x", JsonValue::OfSingle(point.x));
    json.AddMember("y", JsonValue::OfSingle(point.y));
    json.AddMember("z", JsonValue::OfSingle(point.z));
    return json;
}

JsonValue ToJson(const Engine::Quat& rotation) {
    // Converting to Vec3 picks the overload above for x, y and z, which leaves only w to add.
    JsonValue json = ToJson(Engine::Vec3(rotation.x, rotation.y, rotation.z));
    json.AddMember("w", JsonValue::OfSingle(rotation.w));
    return json;
}

JsonValue ToJson(const std::vector<Engine::Vec3>& points) {
    JsonValue list = JsonValue::NewList();
    for (const Engine::Vec3& point : points) list.Items.push_back(ToJson(point));
    return list;
}

template <class Kind, class Record>
void AddFieldsOf(const Record& record, JsonValue& json) {
    // The test is on the object's real class, so a class the record does not belong to adds
    // nothing.
    const auto* fitting = dynamic_cast<const Kind*>(&record);
    if (!fitting) return;
    // Only the public members that Kind itself lists are visited, not inherited ones. A
    // LeaveACarAtPointTask therefore gets its full set from three passes: BaseTask,
    // DriveToPointTask and its own class.
    boost::mp11::mp_for_each<boost::describe::describe_members<Kind, boost::describe::mod_public>>(
        [&](auto field) { json.AddMember(field.name, ToJson(fitting->*field.pointer)); });
}

/// The fields of every listed class that the record is, under the tag of its own class.
template <class... Kinds, class Record>
JsonValue Describe(const Record& record) {
    JsonValue json = JsonValue::NewObject();
    (AddFieldsOf<Kinds>(record, json), ...);
    // The tag names the object's real class even if that class is not among Kinds: a
    // DriveToPointBuyCarTask carries its own name with the fields of DriveToPointTask.
    return json.Tagged(Engine::ShortTypeName(typeid(record)));
}

JsonValue ExportTask(const BaseTask& task, const Qwest& owner) {
    // A new task class with fields of its own needs both a description above and a place in this
    // list, or those fields stay out of the export.
    JsonValue json =
        Describe<BaseTask, ReachPointTask, DriveToPointTask, LeaveACarAtPointTask, StealAVehicleTask, CheckAVehicleTast,
                 CollectItemsTask, ComboTask, CounterTask, MassacreTask, SpyingTask, TeleportPlayerToPositionTask,
                 BuyGameItemTask, Managers::QuestsManager::Tasks::BeatingWavesTask>(task);
    const auto addLink = [&](const char* name, const std::weak_ptr<BaseTask>& link) {
        // The link is weak, so lock gives null when it is unset or its task is gone, and the
        // search is then made for null.
        json.AddMember(name, JsonValue::OfInteger(Engine::IndexOf(owner.TasksList, link.lock())));
    };
    addLink("NextTask", task.NextTask);
    addLink("PrevTask", task.PrevTask);
    // Only a counter has this third link, so other tasks get no such member.
    if (const auto* counter = dynamic_cast<const CounterTask*>(&task)) addLink("ReturnTask", counter->ReturnTask);
    return json;
}

JsonValue ExportQwest(const Qwest& qwest) {
    JsonValue tasks = JsonValue::NewList();
    // The quest goes along because a task's links are positions in this same list, whose order the
    // export keeps.
    for (const auto& task : qwest.TasksList) tasks.Items.push_back(ExportTask(*task, qwest));
    JsonValue followUps = JsonValue::NewList();
    // Follow-up quests are written by name and not nested, so the export does not descend into
    // them; each needs its own place in the list given to ExportQwests.
    for (const auto& next : qwest.QwestTree) followUps.Items.push_back(JsonValue::OfText(next->Name));
    const auto parent = qwest.ParentQwest.lock();

    // The buyItemReward field appears only when the quest really is a QuestForBuyItem.
    JsonValue json = Describe<Qwest, QuestForBuyItem>(qwest);
    json.AddMember("TasksList", std::move(tasks));
    // A quest without a living parent still gets the member, holding a default value.
    json.AddMember("ParentQwest", parent ? JsonValue::OfText(parent->Name) : JsonValue{});
    json.AddMember("QwestTree", std::move(followUps));
    return json;
}

}  // namespace

// The quests keep their order, and an empty input gives an empty list. Entries must not be null,
// since each is dereferenced.
std::string ExportQwests(const std::vector<std::shared_ptr<Qwest>>& qwests) {
    JsonValue list = JsonValue::NewList();
    for (const auto& qwest : qwests) list.Items.push_back(ExportQwest(*qwest));
    return list.ToJson();
}

}  // namespace Game::GlobalComponent::Qwest
