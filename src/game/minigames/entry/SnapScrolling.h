#pragma once

#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace UI::Prefabs::MiniGames {

/// Lays panels out in a row on a scroll view's content, enlarges the nearest and snaps to it.
class SnapScrolling : public Engine::Component {
public:
    int panOffset = 0;  ///< The gap between panels.
    float snapSpeed = 0.0f;
    float scaleOffset = 0.0f;  ///< A panel within this many gaps of the centre has its full size.
    float scaleSpeed = 0.0f;
    Engine::Ref<Engine::SceneObject> panPrefab;  ///< Gives the width of a panel.
    Engine::Ref<Engine::Gui::ScrollView> scrollRect;

    virtual void Init();
    virtual void DeInit() { isInited = false; }
    void SetPanCount(int count) { panCount = count; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& GetInstPans() const { return instPans; }
    void SetInstPans(std::vector<Engine::Ref<Engine::SceneObject>> panels) { instPans = std::move(panels); }
    int GetSelectedPanId() const { return selectedPanId; }
    /// Bind to the start and the end of the scroll view's drag.
    void Scrolling(bool scroll);

    void EachFrame() override;

private:
    void SelectAndScale(float x);
    void Snap(float x);

    int panCount = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> instPans;
    std::vector<Engine::Vec2> pansPos;  ///< Where the content stands when each panel is centred.
    std::vector<Engine::Vec2> pansScale;
    Engine::Ref<Engine::Gui::Rectangle> contentRect;
    int selectedPanId = 0;
    bool isScrolling = false;
    bool isInited = false;
};

}  // namespace UI::Prefabs::MiniGames
