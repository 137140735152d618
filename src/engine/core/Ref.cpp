/*
 * Gives each `Referent` a slot and a generation, and an id resolves only while its generation
 * equals the slot's. Destruction raises the generation and frees the slot for reuse. For tree
 * copies, `ReserveCopy` takes the slots beforehand, so that `Remap` can redirect references to
 * copies that are not yet constructed.
 */
#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {

/// Slot 0 stays vacant: it is what an empty reference names.
struct SlotTable {
    std::vector<Detail::Slot> Slots{1};
    std::vector<std::uint32_t> Free;
    int LastInstanceId = 0;
};

SlotTable& Table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

std::uint32_t TakeSlot() {
    SlotTable& table = Table();
    if (!table.Free.empty()) {
        const std::uint32_t slot = table.Free.back();
        table.Free.pop_back();
        return slot;
    }
    table.Slots.push_back({.Generation = 1});
    // Growing the vector can move it, so the shared pointer has to follow before anything resolves
    // an id.
    Detail::slots = table.Slots.data();
    return static_cast<std::uint32_t>(table.Slots.size() - 1);
}

// Leaves the generation alone, so an id that `Remap` gave out for a reserved slot starts to
// resolve once the copy moves in.
RefId Occupy(std::uint32_t slot, Referent* tenant) {
    Detail::slots[slot].Target = tenant;
    return {slot, Detail::slots[slot].Generation};
}

std::uint32_t ReservedSlot(RefId original) {
    return Detail::Resolve(original) ? Detail::slots[original.Slot].CopySlot : 0;
}

constinit Detail::Slot vacantSlot;

}  // namespace

constinit Detail::Slot* Detail::slots = &vacantSlot;
constinit bool Detail::copyingTree = false;

RefId Detail::Remap(RefId id) {
    const std::uint32_t copy = ReservedSlot(id);
    return copy ? RefId{copy, slots[copy].Generation} : id;
}

void Detail::ReserveCopy(const Referent& original) {
    const std::uint32_t copy = TakeSlot();
    slots[original.Identity().Slot].CopySlot = copy;
}

void Detail::ThrowMissing(const std::type_info& type) {
    throw MissingReference("Missing reference to " + TypeName(type));
}

Referent::Referent() : identity(Occupy(TakeSlot(), this)), instanceId(++Table().LastInstanceId) {}

Referent::Referent(const Referent& original) : instanceId(++Table().LastInstanceId) {
    const std::uint32_t reserved = ReservedSlot(original.identity);
    identity = Occupy(reserved ? reserved : TakeSlot(), this);
}

Referent::~Referent() {
    Retire();
}

void Referent::Retire() {
    // The destructor also comes here after an early retirement; without this test the slot would
    // enter the free list twice.
    if (!Exists()) return;
    // For the id {5, 3}, slot 5 goes to generation 4: old references read as empty, and the next
    // tenant becomes {5, 4}.
    Detail::slots[identity.Slot] = {.Generation = identity.Generation + 1};
    Table().Free.push_back(identity.Slot);
}

}  // namespace Engine
