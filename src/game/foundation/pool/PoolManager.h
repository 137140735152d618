#pragma once

#include <concepts>
#include <deque>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/foundation/pool/PoolEventProcessor.h"
#include "game/foundation/singletons/Singleton.h"
#include "game/foundation/updates/SlowUpdateProc.h"

namespace Game::GlobalComponent {

/// Names a scene object, either directly or by any of its components.
class ObjectOrComponent {
public:
    ObjectOrComponent(Engine::Ref<Engine::SceneObject> given) : object(given) {}
    ObjectOrComponent(const Engine::SceneObject& given) : object(given) {}
    ObjectOrComponent(const Engine::Component* component) {
        if (component) object = component->Object();
    }
    template <std::derived_from<Engine::Component> T>
    ObjectOrComponent(const Engine::Ref<T>& component) : ObjectOrComponent(component.Get()) {}

    Engine::Ref<Engine::SceneObject> Get() const { return object; }

private:
    Engine::Ref<Engine::SceneObject> object;
};

/// Lends out copies of templates and takes them back, so that play creates and destroys no objects.
class PoolManager : public OmbrixEngine::Core::Singleton<PoolManager> {
public:
    /// Before everything that fills a pool as it wakes.
    static constexpr int HookOrder = Engine::Order::InputLayers + 500;
    static constexpr int DefaultInitialCount = 2;

    using PoolEvent = PoolEventProcessor::PoolEvent;

    /// The settings and counts of one template's pool.
    struct PoolConfig {
        Engine::Ref<Engine::SceneObject> Prefab;
        int InitialCount = DefaultInitialCount;
        int MaximumCount = 200;  ///< Copies in use plus vacant ones.
        std::vector<std::type_index> InitableComponents;
        Engine::Ref<Engine::SceneObject> wrapper;  ///< Parent of the vacant copies.
        int itemsInUse = 0;

        Engine::Ref<Engine::SceneObject> Wrapper() const { return wrapper; }
        int ItemsInUse() const { return itemsInUse; }
    };

    bool IsDebug = false;
    std::vector<Engine::Ref<Engine::SceneObject>> DebugArray;
    int TotalItemsCount = 0;
    int ItemInUseCount = 0;

    void InitPoolingPrefab(ObjectOrComponent prefab, int initialCount = DefaultInitialCount);
    void InitCustomConfig(PoolConfig config);

    /// Places and activates a copy and runs its Inits; beforeInit sees it while it is still inactive. Makes the pool
    /// when there is none, and throws when it is full.
    Engine::Ref<Engine::SceneObject> GetFromPool(Engine::Ref<Engine::SceneObject> prefab,
                                                 const PoolEvent& beforeInit = {});
    Engine::Ref<Engine::SceneObject> GetFromPool(Engine::Ref<Engine::SceneObject> prefab, Engine::Vec3 position,
                                                 Engine::Quat rotation, const PoolEvent& beforeInit = {});
    /// The same take, except that the pool must exist.
    Engine::Ref<Engine::SceneObject> GetFromPoolNotInitable(ObjectOrComponent prefab, Engine::Vec3 position,
                                                            Engine::Quat rotation, const PoolEvent& beforeInit = {});

    /// These give the copy's T.
    template <std::derived_from<Engine::Component> T>
    Engine::Ref<T> GetFromPool(const Engine::Ref<T>& prefab, Engine::Vec3 position = {}, Engine::Quat rotation = {},
                               const PoolEvent& beforeInit = {}) {
        return GetFromPool<T>(Engine::Ref<Engine::SceneObject>(prefab->Object()), position, rotation, beforeInit);
    }
    template <class T>
    Engine::Ref<T> GetFromPool(Engine::Ref<Engine::SceneObject> prefab, Engine::Vec3 position = {},
                               Engine::Quat rotation = {}, const PoolEvent& beforeInit = {}) {
        return GetFromPool(prefab, position, rotation, beforeInit)->template GetComponent<T>();
    }

    /// False for an object that is not the pool's.
    bool ReturnToPool(ObjectOrComponent pooled);
    /// Ends only the current use, after seconds of game time. False when the object is not in use.
    bool ReturnToPoolWithDelay(ObjectOrComponent pooled, float seconds);

    /// The callback runs once, at the object's next return. False when the object is not in use.
    bool AddBeforeReturnEvent(ObjectOrComponent pooled, PoolEvent callback,
                              std::optional<Engine::ListenerKey> key = {});
    /// The same for a method, which is listed once however often it is added, and is skipped when its owner is gone.
    template <class T, class Base>
    bool AddBeforeReturnEvent(ObjectOrComponent pooled, T* owner,
                              void (Base::*method)(Engine::Ref<Engine::SceneObject>)) {
        const auto call = [owner, method](Engine::Ref<Engine::SceneObject> returned) { (owner->*method)(returned); };
        return AddBeforeReturnEvent(pooled, Engine::Guarded(owner, call), Engine::ListenerKey::Of(owner, method));
    }

    /// Empty unless the object is a copy in use.
    Engine::Ref<Engine::SceneObject> PrefabOf(ObjectOrComponent pooled) const;

    /// Fills found from its start, as far as its size allows, with the Ts of the copies in use. Returns how many.
    template <class T>
    int GetItemInUse(std::vector<Engine::Ref<T>>& found) const {
        int count = 0;
        for (const auto& item : activeItems) {
            if (count == Engine::SizeOf(found)) break;
            if (!item) continue;
            if (const auto component = item->GetComponent<T>()) found[count++] = component;
        }
        return count;
    }

    void WhenAwake() override;
    void EachStep() override;

private:
    /// Copies still to be added to a pool in the background.
    struct PoolFillRequest {
        std::shared_ptr<std::vector<Engine::Ref<Engine::SceneObject>>> VacantObjects;
        std::shared_ptr<PoolConfig> Config;
        int ToFillCount = 0;
    };

    /// One loan of a copy.
    struct Use {
        Engine::Ref<Engine::SceneObject> Prefab;
        std::int64_t Number = 0;  ///< Tells this loan from later ones of the same copy.
        bool IsEnding = false;
    };

    Engine::Ref<Engine::SceneObject> InitObject(const PoolConfig& config);
    Engine::Ref<Engine::SceneObject> TakeVacant(Engine::Ref<Engine::SceneObject> prefab);
    int CompleteRequest(const PoolFillRequest& request);
    Engine::Routine ReturnLater(Engine::Ref<Engine::SceneObject> copy, std::int64_t useNumber, float seconds);
    void AutoFillSlowUpdate();
    void DebugSlowUpdate();

    Engine::OrderedMap<Engine::Ref<Engine::SceneObject>, std::shared_ptr<std::vector<Engine::Ref<Engine::SceneObject>>>>
        storage;                                                           ///< Vacant copies by template.
    Engine::OrderedMap<Engine::Ref<Engine::SceneObject>, Use> itemsInUse;  ///< By copy.
    std::int64_t takeCount = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> activeItems;  ///< In order of taking.
    Engine::OrderedMap<Engine::Ref<Engine::SceneObject>, float> debugItemsInUse;
    Engine::OrderedMap<Engine::Ref<Engine::SceneObject>, std::shared_ptr<PoolConfig>>
        poolConfigsByName;  ///< By template.
    std::deque<PoolFillRequest> fillRequests;
    PoolEventProcessor eventProcessor;
    SlowUpdateProc slowUpdateProc;
    SlowUpdateProc autoFillUpdateProc;
};

}  // namespace Game::GlobalComponent
