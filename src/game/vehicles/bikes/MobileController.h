/*
 * Its presence beside a MotoController switches off that controller's own input reading, so the
 * two do not both write the axes.
 */
#pragma once

#include "engine/core/Component.h"

namespace RivoScripts {

class MobileButtonHandler;

/// Feeds a sport motorbike from on-screen buttons.
class MobileController : public Engine::Component {
public:
    // EachStep reads all five buttons, so each must be set before the first step.
    Engine::Ref<MobileButtonHandler> forward;
    Engine::Ref<MobileButtonHandler> backward;
    Engine::Ref<MobileButtonHandler> left;
    Engine::Ref<MobileButtonHandler> right;
    Engine::Ref<MobileButtonHandler> wheelie;

    static void MobileInput(int instruction, float& axis, float rise, float fall, bool isRaw);

    void EachStep() override;
};

}  // namespace RivoScripts
