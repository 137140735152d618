/*
 * Eases each tab image towards its open or closed look every frame. AddTabObserver fills the list,
 * Setup replaces the transitor that does the blending, and DeselectAll sends every tab to the
 * closed look in one step.
 */
#include "game/ui/kit/TabViewController.h"

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

using namespace Engine;

void TabViewController::Setup(const ImageDependenceTransitor* defaultTransitor) {
    if (!defaultTransitor) return;
    transitor = *defaultTransitor;
    DeselectAll();
}

void TabViewController::DeselectAll() {
    constexpr float WholeWay = 1;
    // Without automatic control, tab 0 therefore starts to open again on the next unblocked frame.
    m_CurrentTab = 0;
    for (const ObserveImage& tab : m_Images) transitor.UpdateViewState(tab, false, WholeWay);
}

void TabViewController::AddTabObserver(Ref<Gui::Image> image, Ref<SceneObject> tr, Ref<SceneObject> observobject) {
    m_Images.push_back({image, tr, observobject});
}

void TabViewController::WhenEnabled() {
    DeselectAll();
}

void TabViewController::WhenStarted() {
    tempObserver = {};
}

void TabViewController::EachFrame() {
    if (m_AnimationBlocker && m_AnimationBlocker->IsActive()) return;
    for (int index = 0; index < SizeOf(m_Images); ++index) {
        tempObserver = m_Images[index];
        // A tab added without a page to watch stays closed while the strip follows the pages.
        const bool open = m_AutoControlTabs
                              ? tempObserver.observeObject && tempObserver.observeObject->IsActiveInScene()
                              : index == m_CurrentTab;
        // Unscaled time keeps the tabs moving when game time is slowed or paused. At a scale of 5,
        // a frame of 0.02 seconds gives a step of 0.1.
        transitor.UpdateViewState(tempObserver, open, Time::UnscaledDelta() * m_AnimationDurationScale);
    }
}
