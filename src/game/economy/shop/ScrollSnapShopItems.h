#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Selects the shop item that a pager comes to rest on.
class ScrollSnapShopItems : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> m_ContentHolder;
    Engine::Ref<Engine::Gui::Pager> m_ScrollSnap;
    Engine::Ref<Engine::AudioSource> m_AudioClipSnap;

    void SelectionPageChangedHandle(int value);

    void WhenAwake() override;
};
