/*
 * Keeps the quests' two saved values in the profile, each under the text name of its
 * QwestProfileList enumerator, so renaming an enumerator changes the key it is saved under.
 */
#include "game/quests/hub/QwestProfile.h"

#include "engine/core/EnumNames.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/quests/hub/QwestProfileList.h"

using namespace Engine;

namespace Game::GlobalComponent::Qwest {

OrderedMap<std::string, bool> QwestProfile::QwestStatus() {
    return BaseProfile::ResolveValue(EnumName(QwestProfileList::QwestStatus), OrderedMap<std::string, bool>{});
}

// Stores the whole map, so a caller adding one quest reads the map, extends it and passes all of
// it back.
void QwestProfile::SetQwestStatus(const OrderedMap<std::string, bool>& value) {
    BaseProfile::StoreValue(value, EnumName(QwestProfileList::QwestStatus));
}

bool QwestProfile::QwestArrow() {
    return BaseProfile::ResolveValue(EnumName(QwestProfileList::QwestArrow), true);
}

void QwestProfile::SetQwestArrow(bool value) {
    BaseProfile::StoreValue(value, EnumName(QwestProfileList::QwestArrow));
}

}  // namespace Game::GlobalComponent::Qwest
