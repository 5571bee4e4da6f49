#include "platform/engine/Ref.h"

#include "platform/engine/Assert.h"

namespace engine {

// Slot 0 exists from the start, so the first object gets index 1.
std::vector<Registry::Slot> Registry::slots_(1);
std::vector<uint32_t> Registry::free_;

ObjectId Registry::Add(EngineObject* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    // A generation that wrapped round to 0 would let an old handle read a new object.
    ENGINE_ASSERT(slots_[index].generation != 0);
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void Registry::Remove(ObjectId id) {
    // Only an object's own destructor removes it, so its id is in the table and current.
    ENGINE_ASSERT(id.index != 0 && id.index < slots_.size() &&
                  slots_[id.index].generation == id.generation);
    if (id.index == 0 || id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    s.generation++;
    free_.push_back(id.index);
}

}  // namespace engine
