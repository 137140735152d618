/*
 * Declares a component that fills a label on awake.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Shows the application's version.
class VersionUpdate : public Engine::Component {
public:
    // Has to be set before WhenAwake, which writes to it.
    Engine::Ref<Engine::Gui::Label> TextVersionCode;

    void WhenAwake() override;
};
