#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/ui/styling/ImageTransitor.h"

namespace Velmo::CustomizableUI {
class ActivableImageComponent;
class PaletteColor;
}  // namespace Velmo::CustomizableUI

/// Authoring aid that gives the weapon ring's images their looks.
class GetReference : public Engine::Component {
public:
    std::vector<Engine::Ref<Velmo::CustomizableUI::ActivableImageComponent>> listBack;
    std::vector<Engine::Ref<Velmo::CustomizableUI::ActivableImageComponent>> listIcon;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> color;
    Engine::Vec3 offSetActiveScale;
    Engine::Vec3 offSetInActiveScale;
    std::vector<Engine::Ref<Engine::Sprite>> listWeaponSprite;  ///< One for each icon.
    std::vector<Engine::Ref<Engine::Sprite>> ListSprite;        ///< One for each weapon level.

    void BomBom();
    void back();
    void Icon();
    void MainIcon();

private:
    void SetLooks(ImageTransitor& transitor) const;
};
