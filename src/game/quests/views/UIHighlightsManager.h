/*
 * Declares the shop guide, a component with one static reference that is set on waking and emptied
 * on destruction. Unlike a throwing accessor, Instance hands back an empty reference when there is
 * no guide, so callers check it or ask InstanceExist.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game::Shop {
class ShopCategory;
class ShopItem;
}  // namespace Game::Shop

namespace Game::GlobalComponent::Qwest {

/// Leads the player through the shop to the item that a task asks for.
class UIHighlightsManager : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> m_ShopButtons;
    Engine::Ref<Engine::SceneObject> m_ExitShopButton;
    Engine::Ref<Engine::SceneObject> m_BuyShopButton;
    // A single marker that EachFrame moves from target to target.
    Engine::Ref<Engine::SceneObject> m_DinamicHighLights;

    static Engine::Ref<UIHighlightsManager> Instance();
    static bool InstanceExist() { return static_cast<bool>(instance); }
    void SetTargetItem(Engine::Ref<Game::Items::GameItem> item);
    void ActivateShopButtonsHighlights(bool value);
    void ActivateExitShopButtonsHighlights(bool value);
    // EachFrame sets this highlight and the moving one itself, so a value given from outside lasts
    // only until its next run.
    void ActivateBuyShopButtonsHighlights(bool value);
    void ActivateDinamicHighLight(bool value);
    void SetPositionDinamicHighLight(Engine::Vec3 position);

    void WhenAwake() override;
    void WhenDestroyed() override;
    void EachFrame() override;

private:
    static inline Engine::Ref<UIHighlightsManager> instance;
    // Filled together with the item below by SetTargetItem; EachFrame uses them as a pair.
    Engine::Ref<Game::Shop::ShopCategory> m_TargetShopCategory;
    Engine::Ref<Game::Shop::ShopItem> m_TargetShopItem;
};

}  // namespace Game::GlobalComponent::Qwest
