#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Shows a one-second notice where the system has no toast.
class IOSControl : public Engine::Component {
public:
    static inline Engine::Ref<IOSControl> instance;

    Engine::Ref<Engine::Gui::Label> textNoti;

    void ShowMessage(const std::string& msg);

    void WhenAwake() override;
};
