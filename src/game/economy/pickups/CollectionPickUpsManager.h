#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "engine/core/Event.h"

namespace Game::GlobalComponent {

class ObjectRespawner;

/// Keeps track of which pieces of the collectible sets have been found.
class CollectionPickUpsManager : public Engine::Component {
public:
    /// After the quest hub, whose achievements wait for the first count.
    static constexpr int HookOrder = Engine::Order::Default + 10;

    enum class CollectionTypes { Velmo, Tarvic, Gildegg };
    BOOST_DESCRIBE_NESTED_ENUM(CollectionTypes, Velmo, Tarvic, Gildegg)

    using OnElementTaken = Engine::Event<CollectionTypes>;

    /// Something that happens when so many pieces of a set have been found.
    struct Reward {
        using RewardAction = std::function<void()>;

        CollectionTypes collectionType{};
        int count = 0;
        RewardAction Action;
    };

    bool restart = false;                                   ///< Forget the saved finds on waking.
    Engine::Ref<Engine::SceneObject> collectionsContainer;  ///< The save goes by the order of the respawners below it.
    Engine::OrderedMap<CollectionTypes, int> totalAmmount;
    Engine::OrderedMap<CollectionTypes, int> countAmmount;
    Engine::Event<> OnManagerInitAction;
    OnElementTaken OnElementTakenEvent;

    static Engine::Ref<CollectionPickUpsManager> Instance();
    void OnPickupCreate(Engine::Ref<ObjectRespawner> respawner, Engine::Ref<Engine::SceneObject> pickupObject);
    void ElementWasTaken(Engine::Ref<Engine::SceneObject> elem);
    void SaveCollections();

    void WhenAwake() override;

private:
    void ResetCollections();
    void LoadCollections();
    void RemoveTakenPickups();
    void RefreshAmmount();
    void AddRevard();
    void AnnounceFind(CollectionTypes set, const std::string& shownName) const;

    static inline Engine::Ref<CollectionPickUpsManager> instance;

    std::vector<Engine::Ref<ObjectRespawner>> collectionRespauners;
    std::vector<bool> collectinBools;
    Engine::OrderedMap<Engine::Ref<Engine::SceneObject>, Engine::Ref<ObjectRespawner>> pickUpRespawnerDict;
    Engine::OrderedMap<Engine::Ref<ObjectRespawner>, Engine::Ref<Engine::SceneObject>> respawnerPickUpDict;
    bool initialized = false;
    std::vector<Reward> RewardList;
};

}  // namespace Game::GlobalComponent
