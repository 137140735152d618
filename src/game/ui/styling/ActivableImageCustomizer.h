/*
 * Presents an activable image under a key through IUICustomizer, while its looks stay under its
 * own control.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/ui/styling/IUICustomizer.h"

namespace Velmo::CustomizableUI {

class ActivableImageComponent;

/// Offers an activable image for customisation.
class ActivableImageCustomizer : public Engine::Component, public IUICustomizer {
public:
    std::string customizationKey;
    Engine::Ref<ActivableImageComponent> activableImage;
    bool activeByDefault = false;

    std::string GetCustomizationKey() const override { return customizationKey; }
    // Does nothing with the shared transitor, so null is accepted.
    void Setup(const ImageDependenceTransitor* /*defaultTransitor*/) override {}
    // This component's own object, which need not be the image's.
    Engine::Ref<Engine::SceneObject> CustomizedObject() const override { return Object(); }
    std::string GetRelativeSpritePrefix() const { return "_inactive"; }
};

}  // namespace Velmo::CustomizableUI
