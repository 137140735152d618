#pragma once

namespace Game::GlobalComponent::Qwest {

/// Whether a quest belongs to the story.
enum class TypeQwest { _mainQuest, _sideQuest };

}  // namespace Game::GlobalComponent::Qwest
