#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Services {

struct ConsentError {
    std::string Message;
};

/// Asks the player once whether ads may be shown, and keeps the answer with the saves.
class Consent {
public:
    using Callback = std::function<void(const std::optional<ConsentError>&)>;

    static void Update(Callback done);
    /// Calls back when the form has been answered, or without a form when it was answered before.
    static void ShowFormIfRequired(Callback done);
    static bool CanRequestAds();
};

}  // namespace Services
