#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Velmo::CustomizableUI {
class PaletteColor;
}  // namespace Velmo::CustomizableUI

namespace Game::GlobalComponent::Qwest {

class GameEventManager;
class Qwest;
class QwestTimerManager;
class QwestUIRecord;

/// The menu page that lists the running quests.
class QwestPanelManager : public Engine::Component {
public:
    struct QwestUIStruct {
        Engine::Ref<QwestUIRecord> QwestView;
        std::shared_ptr<Qwest> qwest;
        bool showFullInfo = false;
    };

    float m_AnimationSpeed = 3.0f;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_NormalTextColor;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_ActiveTextColor;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_NormalColor;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_ActiveColor;
    float m_NormalSize = 150.0f;  ///< Height of a folded row.
    float m_ActiveSize = 300.0f;
    Engine::Ref<Engine::SceneObject> m_NoDataMessage;
    Engine::Ref<Engine::SceneObject> m_ContentHolder;
    Engine::Ref<QwestUIRecord> m_QwestViewObject;

    void Init();
    void CreateView();
    void ToggleFullInfo(int index);
    void CancelQwest(int index);
    void ActivateQwest(int index);

    void WhenEnabled() override;
    void EachFrame() override;

private:
    /// Moves a row's look this share of the way to what its state asks for.
    void Animate(const QwestUIStruct& record, float share) const;

    Engine::Ref<GameEventManager> m_GameEventManager;
    Engine::Ref<QwestTimerManager> m_QwestTimerManager;
    std::vector<QwestUIStruct> m_Records;
};

}  // namespace Game::GlobalComponent::Qwest
