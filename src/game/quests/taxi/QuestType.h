#pragma once

namespace Kr::Scripts {

/// The kinds of job that can be taken again and again.
enum class QuestType { TAXI };

}  // namespace Kr::Scripts
