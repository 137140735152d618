#pragma once

namespace Content {

/// Consent, advertising, analytics and the remote values. They last for the whole run, so only the first call builds
/// them.
void AddServiceObjects();

}  // namespace Content
