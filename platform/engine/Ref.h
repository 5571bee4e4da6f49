#pragma once
// Generation-checked handles. Every engine object (scene object or component) gets
// a slot in one registry; a Ref remembers the slot and its generation, so it reads
// empty once the object is gone, even if the slot has been reused since.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

struct ObjectId {
    // Index 0 is never handed out, so a zero id is the empty handle.
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

// Thrown when an empty handle is used as if it held an object. The engine catches
// it around every callback and logs it, so a missing reference ends that callback only.
class MissingNodeError : public std::runtime_error {
  public:
    explicit MissingNodeError(const std::string& what) : std::runtime_error(what) {}
};

class EngineObject;

class Registry {
  public:
    static ObjectId Add(EngineObject* object);
    static void Remove(ObjectId id);
    static bool IsAlive(ObjectId id) {
        return id.index != 0 && id.index < slots_.size() &&
               slots_[id.index].generation == id.generation && slots_[id.index].object != nullptr;
    }

  private:
    struct Slot {
        uint32_t generation = 1;
        EngineObject* object = nullptr;
    };
    static std::vector<Slot> slots_;
    static std::vector<uint32_t> free_;
};

class EngineObject {
  public:
    EngineObject() : id_(Registry::Add(this)) {}
    virtual ~EngineObject() { Registry::Remove(id_); }
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    ObjectId objectId() const { return id_; }
    // True from Destroy() until the object is freed at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

  protected:
    friend class World;
    bool destroyRequested_ = false;

  private:
    ObjectId id_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->objectId() : ObjectId{}), ptr_(object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return ptr_ && Registry::IsAlive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void Reset() { *this = Ref(); }

  private:
    T* Checked() const {
        T* p = get();
        if (!p)
            throw MissingNodeError(
                "the object of this reference has been destroyed or was never set");
        return p;
    }
    ObjectId id_;
    T* ptr_ = nullptr;
};

}  // namespace engine
