#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// One line of a reward: an icon and a text.
class BonusInfoPrimitive : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> m_Icon;
    Engine::Ref<Engine::Gui::Label> m_Label;

    void SetIcon(Engine::Ref<Engine::Sprite> sprite);
    void SetLabel(const std::string& text);

    // These add a copy of this template to a list of lines.
    void AddAmountTo(Engine::Ref<Engine::SceneObject> list, int amount) const;
    void AddIconTo(Engine::Ref<Engine::SceneObject> list, Engine::Ref<Engine::Sprite> icon) const;

private:
    Engine::Ref<BonusInfoPrimitive> CopyInto(Engine::Ref<Engine::SceneObject> list) const;
};
