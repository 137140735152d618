/*
 * Holds the one script the services read, built on first use.
 */
#include "packages/services/Outcomes.h"

namespace Services {

Outcomes& Script() {
    static Outcomes outcomes;
    return outcomes;
}

}  // namespace Services
