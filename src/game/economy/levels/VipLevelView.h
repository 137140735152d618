/*
 * Declares a card that its owner fills with finished text, so it works out no levels or bonuses
 * itself. The owner also puts the unlocked icons under the content object and then switches the
 * holder, which is a separate reference.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::UI {

/// The card of one level: its bonuses and what it unlocks.
class VipLevelView : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Label> m_VipLevelLabel;
    Engine::Ref<Engine::Gui::Label> m_MoneyBonusLabel;
    Engine::Ref<Engine::Gui::Label> m_ExpBonusLabel;
    Engine::Ref<Engine::SceneObject> m_UnlockedItemsHolder;
    Engine::Ref<Engine::SceneObject> m_UnlockedItemsContent;

    void SetVipLevel(const std::string& text);
    void SetMoneyBonus(const std::string& text);
    void SetExpBonus(const std::string& text);
    void ActivateUnlockItem(bool value);
    Engine::Ref<Engine::SceneObject> GetUnlockItemsContent() const { return m_UnlockedItemsContent; }
};

}  // namespace Game::UI
