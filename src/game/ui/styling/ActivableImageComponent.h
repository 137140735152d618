/*
 * Puts an ActivableImage on a scene object and forwards to it, so that other code can reach the
 * image and its looks through a component.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/ui/styling/ActivableImage.h"

namespace Velmo::CustomizableUI {

enum class LevelWeapon { Normal, Common, Rage, Epic, Legendary };

/// Gives an image in the scene an active and an inactive look.
class ActivableImageComponent : public Engine::Component {
public:
    LevelWeapon levelWeapon = LevelWeapon::Normal;
    ActivableImage activableImage;

    Engine::Ref<Engine::Gui::Image> Image() const { return activableImage.Image(); }
    // Edits through this reference show only after the next SetState.
    ImageTransitor& Transitor() { return activableImage.Transitor(); }
    void SetTransitor(const ImageTransitor& value) { activableImage.SetTransitor(value); }
    // The sprite that the image holds now, not the active one that the transitor's Sprite gives.
    Engine::Ref<Engine::Sprite> Sprite() const;
    void SetSprite(Engine::Ref<Engine::Sprite> value);
    operator Engine::Ref<Engine::Gui::Image>() const { return Image(); }

    void AddTransitor(const ImageTransitor& transitor) { activableImage.AddTransitor(transitor); }
    void SetState(bool state) { activableImage.SetState(state); }
    bool CheckState(bool state) const { return activableImage.CheckState(state); }
};

}  // namespace Velmo::CustomizableUI
