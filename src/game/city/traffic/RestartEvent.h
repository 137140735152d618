#pragma once

namespace Kr::Scripts {

/// Bus message: the mission flow starts afresh.
struct RestartEvent {};

}  // namespace Kr::Scripts
