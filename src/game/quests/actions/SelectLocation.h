#pragma once

namespace Kr::Scripts {

/// Tags a text as a location's id for authoring tools.
struct SelectLocation {};

}  // namespace Kr::Scripts
