#pragma once

#include "engine/core/Component.h"

/// Marks an object that only serves authoring. Scenes are built afresh on each load, so to leave it out of one is
/// to destroy it, with all below it, once the builder has done with it.
class DontSaveInBuild : public Engine::Component {
public:
    void Execute();
};
