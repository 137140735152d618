#pragma once

#include <functional>
#include <string>

namespace Engine {

/// Opens web and mail addresses in the player's own programs.
class Links {
public:
    using Opener = std::function<bool(const std::string& address)>;

    /// False, and nothing happens, for anything but a well-formed http, https or mailto address.
    static bool Open(const std::string& address);

    /// Links go nowhere until there is an opener: the game sets `OpenOnDesktop`, a test its own.
    static void SetOpener(Opener opener);
    /// Hands the address to the desktop's opener as a single argument; no shell sees it.
    static bool OpenOnDesktop(const std::string& address);
};

}  // namespace Engine
