#pragma once

#include <string>

#include "engine/system/Application.h"

/// Where the rating prompts send a pleased player.
struct StorePage {
    /// The store's page of details, without a query. While it is empty nothing opens.
    static inline std::string Address;

    static std::string Link() { return Address + "?id=" + Engine::Application::Identifier(); }
};
