#pragma once

#include <string>

#include "engine/core/Component.h"

/// Authoring aid that destroys the objects of one name in its tree.
class DeleteObject : public Engine::Component {
public:
    std::string ID;

    void deleteObject();
};
