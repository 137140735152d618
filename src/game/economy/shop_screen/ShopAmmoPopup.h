#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace OmbrixEngine::UI {
class UIElement;
}

namespace Kr::Scripts {

/// Offers ammunition for watching a video.
class ShopAmmoPopup : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Label> ammoCanBuy;
    Engine::Ref<OmbrixEngine::UI::UIElement> popUp;

    void Show();
    void WatchToBuy();
};

}  // namespace Kr::Scripts
