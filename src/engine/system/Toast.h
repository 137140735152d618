#pragma once

#include <string>

namespace Engine {

/// A short notice that lies over everything for a moment. This is its state; `Services::ToastView` draws it.
class Toast {
public:
    static constexpr float Duration = 2.5f;  ///< Seconds of real time.

    /// Replaces the notice that is showing.
    static void Show(const std::string& text);
    /// Empty when none is showing.
    static std::string Current();
};

}  // namespace Engine
