/*
 * Holds the one set of quality settings, built with its defaults on first use.
 */
#include "engine/render/Quality.h"

namespace Engine {

Quality& Quality::Current() {
    static Quality current;
    return current;
}

}  // namespace Engine
