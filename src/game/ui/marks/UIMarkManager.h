/*
 * Keeps one quest mark, held by value, and a list of further marks shared with outside holders
 * through shared pointers. Other code reaches the component through a static reference, adds a
 * mark for a target and passes the pointer back to take that mark away. Screen positions are
 * handled in viewport units, where 0 to 1 spans the screen on both axes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vec3.h"
#include "game/ui/marks/MarkContainer.h"

namespace Game::GlobalComponent {

class MarkListBase;
class UIMarkViewBase;

/// Places the quest mark and the other target marks on the screen, at its edge when out of view.
class UIMarkManager : public Engine::Component {
public:
    static constexpr int HookOrder = Engine::Order::Overlays;  ///< Marks follow the camera's final pose.

    Engine::Ref<Engine::Camera> m_Camera;
    MarkContainer m_StaticMark;                       ///< The quest mark.
    // Read as x, y, width and height, this runs from 0.1 to 0.9 and leaves a tenth of the screen
    // free on each side.
    Engine::Rect m_RectView{0.1f, 0.1f, 0.8f, 0.8f};  ///< Viewport units.
    Engine::Ref<Engine::SceneObject> m_DialogWindow;  ///< No mark shows while it is active.
    Engine::Ref<MarkListBase> m_MarksData;
    Engine::Ref<Engine::SceneObject> m_MarkParent;
    Engine::Ref<UIMarkViewBase> m_UIMarkSimpleTemplate;

    static Engine::Ref<UIMarkManager> Instance() { return instance; }
    // Lets a caller test for the manager first, as Instance() may return an empty reference.
    static bool InstanceExist() { return static_cast<bool>(instance); }
    bool IsCanViewMark() const;
    Engine::Ref<Engine::SceneObject> TargetStaticMark() const { return m_StaticMark.Target(); }
    void SetTargetStaticMark(Engine::Ref<Engine::SceneObject> value) { m_StaticMark.SetTarget(value); }

    void ActivateStaticMark(bool value);
    // Keep the returned pointer: it is what RemoveDinamicMarks takes to identify the mark.
    std::shared_ptr<MarkContainer> AddDinamicMark(Engine::Ref<Engine::SceneObject> target, const std::string& typeMark);
    void RemoveDinamicMarks(std::shared_ptr<MarkContainer> mark);
    void HideMark(MarkContainer& markContainer, bool value);
    float GetDistance(const MarkContainer& markContainer) const;
    void UpdateMarkPosition(MarkContainer& markContainer);
    void UpdateMarkDistanceLabel(MarkContainer& markContainer, float dist);
    void UpdateStaticMark();
    void UpdateDinamicMarks();
    void RemoveNullMarks();

    void WhenLoaded() override;
    void AfterFrame() override;

private:
    bool ShowOrHide(MarkContainer& mark, bool allowed);

    static inline Engine::Ref<UIMarkManager> instance;
    std::vector<std::shared_ptr<MarkContainer>> m_DinamicMarks;
    Engine::Vec3 viewportPos;
    // Half of the 0 to 1 range on x and y, with no depth.
    Engine::Vec3 CenterViewPort{0.5f, 0.5f, 0};
};

}  // namespace Game::GlobalComponent
