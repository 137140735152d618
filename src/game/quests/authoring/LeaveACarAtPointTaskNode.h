/*
 * Declares a driving node that adds a leaving range and a dialogue to the inherited settings.
 */
#pragma once

#include <memory>
#include <string>

#include "game/quests/authoring/DriveToPointTaskNode.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// Builds a LeaveACarAtPointTask.
class LeaveACarAtPointTaskNode : public DriveToPointTaskNode {
public:
    // Separate from the inherited PointRadius, which is still copied.
    float LeaveRange = 10.0f;  ///< Metres.
    std::string AtPointDialog;

    std::shared_ptr<BaseTask> ToPo() override;
};

}  // namespace Game::GlobalComponent::Qwest
