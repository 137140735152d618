/*
 * Hides by alpha and pointer blocking and leaves the object active, so this hook still runs and
 * can show it again.
 */
#include "packages/input_map/DeviceFilter.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"

namespace InputMap {

using namespace Engine;

void DeviceFilter::EachFrame() {
    const bool shown = Input::IsMobile() == (ShownFor == Device::Touch);
    const auto group = Object().GetOrAddComponent<Gui::CanvasGroup>();
    group->Alpha = shown ? 1 : 0;
    group->BlocksPointer = shown;
}

}  // namespace InputMap
