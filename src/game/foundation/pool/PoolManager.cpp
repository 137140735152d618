/*
 * Lends out copies of a template and takes them back. A template's pool is registered in storage
 * and poolConfigsByName under the same key; a take moves a copy from the vacant list to
 * itemsInUse, and a return moves it back. A pool that runs dry is refilled by one copy at once if
 * a take needs it, and by queued requests that EachStep works off in the background.
 * InitPoolingPrefab or InitCustomConfig must have run for a template before
 * GetFromPoolNotInitable.
 */
#include "game/foundation/pool/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Rectangle.h"
#include "game/foundation/pool/IInitable.h"
#include "game/foundation/pool/IPoolObject.h"
#include "game/foundation/registry/GameManager.h"

namespace Game::GlobalComponent {

using namespace Engine;

namespace {

constexpr float DebugPeriod = 10.0f;  // Seconds.
// Each refill run makes at most one copy, so a request for three is spread over several runs
// instead of creating all three in one step.
constexpr float RefillPeriod = 0.6f;
constexpr int RefillCount = 3;

/// A widget keeps its layout; anything else keeps its place in the world.
void Reparent(SceneObject& object, Ref<SceneObject> parent) {
    object.SetParent(parent, object.GetComponent<Gui::Rectangle>() ? Keep::LocalPose : Keep::WorldPose);
}

// Vacant copies sit under their wrapper and the wrapper under the manager, which is how
// ReturnToPool recognises a copy that is already back.
void Park(SceneObject& object, Ref<SceneObject> parent) {
    Reparent(object, parent);
    object.SetPosition(Vec3::Zero);
}

// IInitable is polymorphic, so typeid on the reference gives the component's actual class and not
// the interface.
std::type_index ClassOf(const IInitable& component) {
    return typeid(component);
}

/// Goes by the template's list of classes, so a class that is listed twice has each of its components visited twice.
template <class Visit>
void ForEachInitable(Ref<SceneObject> copy, const PoolManager::PoolConfig& config, Visit visit) {
    const auto components = copy->GetComponents<IInitable>();
    for (const std::type_index listed : config.InitableComponents) {
        // The component is tested at each visit, because a hook that ran earlier may have
        // destroyed it.
        for (const auto& component : components) {
            if (component && ClassOf(*component) == listed) visit(*component);
        }
    }
}

[[noreturn]] void ThrowNoPool(const SceneObject& prefab) {
    throw std::runtime_error("No such pool named " + prefab.Name());
}

}  // namespace

void PoolManager::WhenAwake() {
    Singleton::WhenAwake();
    slowUpdateProc = SlowUpdateProc([this] { DebugSlowUpdate(); }, DebugPeriod);
    autoFillUpdateProc = SlowUpdateProc([this] { AutoFillSlowUpdate(); }, RefillPeriod);
}

void PoolManager::EachStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    autoFillUpdateProc.ProceedOnFixedUpdate();
}

void PoolManager::InitPoolingPrefab(ObjectOrComponent prefab, int initialCount) {
    // An existing pool stays as it is, so a different initialCount has no effect on a later call.
    if (storage.contains(prefab.Get())) return;
    PoolConfig config{.Prefab = prefab.Get(), .InitialCount = initialCount};
    for (const auto& component : config.Prefab->GetComponents<IInitable>()) {
        config.InitableComponents.push_back(ClassOf(*component));
    }
    InitCustomConfig(std::move(config));
}

// Uses the settings as given. InitableComponents is not collected here, so a class left out of the
// list gets neither Init nor DeInit.
void PoolManager::InitCustomConfig(PoolConfig settings) {
    const auto config = std::make_shared<PoolConfig>(std::move(settings));
    config->wrapper = SceneObject::Create(config->Prefab->Name() + "_Pool");
    Park(*config->wrapper, Object());

    // Registered before it is filled, because a copy may ask for its own pool as it wakes.
    const auto vacant = std::make_shared<std::vector<Ref<SceneObject>>>();
    storage[config->Prefab] = vacant;
    poolConfigsByName[config->Prefab] = config;
    // The first fill does not go through CompleteRequest, so MaximumCount does not limit
    // InitialCount.
    for (int made = 0; made < config->InitialCount; ++made) vacant->push_back(InitObject(*config));
}

Ref<SceneObject> PoolManager::InitObject(const PoolConfig& config) {
    const Ref<SceneObject> copy = Instantiate(config.Prefab);
    Park(*copy, config.wrapper);
    copy->SetActive(false);
    if (const auto poolObject = copy->GetComponent<IPoolObject>())
        poolObject->SetInstanceID(config.Prefab->InstanceId());
    // Counts the copies ever made; a copy that is destroyed is not taken off here.
    ++TotalItemsCount;
    return copy;
}

Ref<SceneObject> PoolManager::GetFromPool(Ref<SceneObject> prefab, const PoolEvent& beforeInit) {
    return GetFromPool(prefab, Vec3::Zero, Quat::Identity, beforeInit);
}

Ref<SceneObject> PoolManager::GetFromPool(Ref<SceneObject> prefab, Vec3 position, Quat rotation,
                                          const PoolEvent& beforeInit) {
    InitPoolingPrefab(prefab);
    return GetFromPoolNotInitable(prefab, position, rotation, beforeInit);
}

Ref<SceneObject> PoolManager::GetFromPoolNotInitable(ObjectOrComponent prefab, Vec3 position, Quat rotation,
                                                     const PoolEvent& beforeInit) {
    // Comes first because it throws when there is no pool or no copy to give, before any count or
    // list has changed.
    const Ref<SceneObject> copy = TakeVacant(prefab.Get());
    const auto config = poolConfigsByName.at(prefab.Get());
    Reparent(*copy, nullptr);
    copy->SetPose(position, rotation);

    // The loan is recorded before beforeInit and the Inits run, so they can already call PrefabOf,
    // AddBeforeReturnEvent or ReturnToPoolWithDelay for this copy. The number rises with each take
    // and tells one loan from the next.
    itemsInUse[copy] = {.Prefab = config->Prefab, .Number = ++takeCount};
    activeItems.push_back(copy);
    // Copies taken while IsDebug was off never enter the debug list.
    if (IsDebug) debugItemsInUse[copy] = Time::SinceSceneLoad();
    ++config->itemsInUse;

    if (beforeInit) beforeInit(copy);
    copy->SetActive(true);
    ForEachInitable(copy, *config, [](IInitable& component) { component.Init(); });
    ++ItemInUseCount;
    return copy;
}

Ref<SceneObject> PoolManager::TakeVacant(Ref<SceneObject> prefab) {
    if (!storage.contains(prefab)) ThrowNoPool(*prefab);
    const PoolFillRequest refill{storage.at(prefab), poolConfigsByName.at(prefab), RefillCount};
    auto& vacant = *refill.VacantObjects;
    // Someone may have destroyed a copy after giving it back.
    while (!vacant.empty() && !vacant.back()) vacant.pop_back();
    // Makes one copy on the spot. If the list is still empty afterwards the pool is at its
    // maximum, and the take fails with the same exception as a missing pool.
    if (vacant.empty()) CompleteRequest(refill);
    if (vacant.empty()) ThrowNoPool(*prefab);

    // The copy given back last is lent first. With two copies at the start, the first take leaves
    // one and asks for nothing, while the second leaves none and queues a refill.
    const Ref<SceneObject> copy = vacant.back();
    vacant.pop_back();
    // Each time the pool runs dry it asks for three more, whether or not an earlier refill is still waiting.
    if (vacant.empty()) fillRequests.push_back(refill);
    return copy;
}

// Returns how many copies were made, 0 or 1.
int PoolManager::CompleteRequest(const PoolFillRequest& request) {
    const PoolConfig& config = *request.Config;
    if (config.itemsInUse >= config.MaximumCount) {
        Log::Warning("PoolManager: pool, named {0} exceed maximum object count {1}", config.Prefab->Name(),
                     config.MaximumCount);
        return 0;
    }
    // Vacant copies count towards the limit: at a maximum of 200, 150 in use and 49 vacant allow
    // one more, but 150 and 50 allow none.
    if (config.itemsInUse + SizeOf(*request.VacantObjects) >= config.MaximumCount) return 0;
    request.VacantObjects->push_back(InitObject(config));
    return 1;
}

bool PoolManager::ReturnToPool(ObjectOrComponent pooled) {
    const Ref<SceneObject> copy = pooled.Get();
    if (!copy) return false;
    Use* use = Lookup(itemsInUse, copy);
    // A copy that is already vacant lies under the manager, so returning it again answers true and
    // does not list it twice.
    if (!use) return copy->IsUnder(Object());
    // The callbacks and hooks below often ask for this same return again.
    if (std::exchange(use->IsEnding, true)) return true;
    // Fetched before the callbacks run. They may take or return other copies, which changes
    // itemsInUse, so the use pointer is not read after this point.
    const auto config = poolConfigsByName.at(use->Prefab);

    // Runs while the copy is still active and in its place, and while PrefabOf still knows it. The
    // DeInits follow once it is inactive.
    eventProcessor.InvokeBeforeReturnToPoolEvents(copy);
    copy->SetActive(false);
    --config->itemsInUse;
    ForEachInitable(copy, *config,
                    [&](IInitable& component) { Shielded(copy.Get(), "DeInit", [&] { component.DeInit(); }); });

    itemsInUse.erase(copy);
    RemoveFirst(activeItems, copy);
    debugItemsInUse.erase(copy);
    // Listed as vacant only after the callbacks and DeInits, so a take made inside one of them
    // cannot be handed this same copy.
    storage.at(config->Prefab)->push_back(copy);
    Park(*copy, config->wrapper);
    --ItemInUseCount;
    return true;
}

bool PoolManager::ReturnToPoolWithDelay(ObjectOrComponent pooled, float seconds) {
    if (!PrefabOf(pooled)) return false;
    // The check above ensures that the entry exists, as at() would throw without it.
    StartRoutine(ReturnLater(pooled.Get(), itemsInUse.at(pooled.Get()).Number, seconds));
    return true;
}

// The parameters are held by value because the coroutine goes on after its caller has returned.
Routine PoolManager::ReturnLater(Ref<SceneObject> copy, std::int64_t useNumber, float seconds) {
    co_await Seconds(seconds);
    // If loan 7 is returned early and the copy goes out again as loan 8, the numbers differ and
    // the new loan is left alone.
    if (const Use* use = Lookup(itemsInUse, copy); use && use->Number == useNumber) ReturnToPool(copy);
}

bool PoolManager::AddBeforeReturnEvent(ObjectOrComponent pooled, PoolEvent callback, std::optional<ListenerKey> key) {
    if (!PrefabOf(pooled)) return false;
    eventProcessor.AddBeforeReturnToPoolEvent(pooled.Get(), std::move(callback), std::move(key));
    return true;
}

Ref<SceneObject> PoolManager::PrefabOf(ObjectOrComponent pooled) const {
    const auto use = itemsInUse.find(pooled.Get());
    // Null for a vacant copy, a template or a foreign object.
    return pooled.Get() && use != itemsInUse.end() ? use->second.Prefab : nullptr;
}

void PoolManager::AutoFillSlowUpdate() {
    if (fillRequests.empty()) return;
    // Waking the new copy may queue further requests. The reference stays valid, because push_back
    // on a deque does not move its elements.
    PoolFillRequest& request = fillRequests.front();
    // A live object that served as a template may be gone by now.
    request.ToFillCount -= request.Config->Prefab ? CompleteRequest(request) : request.ToFillCount;
    // A request goes from 3 to 0 one copy at a time; one whose template is gone drops to 0 at once
    // and is discarded.
    if (request.ToFillCount <= 0) fillRequests.pop_front();
}

void PoolManager::DebugSlowUpdate() {
    if (!IsDebug) return;
    DebugArray.clear();
    std::string dump;
    for (const auto& [copy, takenAt] : debugItemsInUse) {
        DebugArray.push_back(copy);
        dump += fmt::format("{} {}\n", takenAt, copy ? copy->Name() : "null");
    }
    if (Managers::GameManager::ShowDebugs) Log::Info("{}", dump);
}

}  // namespace Game::GlobalComponent
