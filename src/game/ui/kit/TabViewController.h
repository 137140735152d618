/*
 * Declares a strip that pairs each image with an object to watch and passes their states to one
 * shared transitor.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/ui/styling/IUICustomizer.h"
#include "game/ui/styling/ImageDependenceTransitor.h"
#include "game/ui/styling/ObserveImage.h"

/// A tab strip whose images ease towards the look of the page that is open.
class TabViewController : public Engine::Component, public Velmo::CustomizableUI::IUICustomizer {
public:
    std::string customizationKey;
    // Multiplies the frame time, so a larger value makes the change faster, not longer.
    float m_AnimationDurationScale = 5.0f;
    ImageDependenceTransitor transitor;
    std::vector<ObserveImage> m_Images;
    // While this object is active, EachFrame leaves all tabs as they are.
    Engine::Ref<Engine::SceneObject> m_AnimationBlocker;
    bool m_AutoControlTabs = true;  ///< Follow the observed objects, not m_CurrentTab.
    // Read only when m_AutoControlTabs is off; DeselectAll, and so each enable, sets it back to 0.
    int m_CurrentTab = 0;

    std::string GetCustomizationKey() const override { return customizationKey; }
    void Setup(const ImageDependenceTransitor* defaultTransitor) override;
    Engine::Ref<Engine::SceneObject> CustomizedObject() const override { return Object(); }

    void DeselectAll();
    void Clear() { m_Images.clear(); }
    void AddTabObserver(Engine::Ref<Engine::Gui::Image> image, Engine::Ref<Engine::SceneObject> tr,
                        Engine::Ref<Engine::SceneObject> observobject);

    void WhenEnabled() override;
    void WhenStarted() override;
    void EachFrame() override;

private:
    ObserveImage tempObserver;
};
