/*
 * Activates the ads object at start when memory and processor count both reach their minimums,
 * equality included; otherwise the object keeps its state.
 */
#include "game/services/promotion/DevicesRestrictor.h"

#include "engine/system/Device.h"

namespace Velmo::Top::Global::Control {

void DevicesRestrictor::WhenStarted() {
    const Engine::DeviceFacts& device = Engine::Device::Facts();
    if (device.MemoryMegabytes >= SystemMemorySizeMinimum && device.ProcessorCount >= ProcessorsCountMinimum)
        adsObject->SetActive(true);
}

}  // namespace Velmo::Top::Global::Control
