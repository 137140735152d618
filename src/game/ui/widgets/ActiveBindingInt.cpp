/*
 * Sets the listed components from a shared integer, once on enabling and then at each change.
 */
#include "game/ui/widgets/ActiveBindingInt.h"

#include "packages/events/Variable.h"

using namespace Engine;

void ActiveBindingInt::WhenEnabled() {
    Variable->Add(this, &ActiveBindingInt::Apply);
    Apply();
}

void ActiveBindingInt::WhenDisabled() {
    if (Variable) Variable->RemoveAll(this);
}

void ActiveBindingInt::Apply() {
    // A negative value switches them off in both modes.
    const bool on = invert ? Variable->Value() == 0 : Variable->Value() > 0;
    for (const auto& component : monos) component->SetEnabled(on);
}
