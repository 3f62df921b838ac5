#pragma once
#include <cstdint>
#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/core/BlockPool.h"

namespace engine {

// Base of every engine-managed thing (objects and components). Each one owns
// a slot in a global table with a generation counter, so weak references
// (Ref<T>) can tell a destroyed object from a live one without dangling.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects and components come and go every frame (shots, impacts):
    // their memory is recycled by size. A new object in a recycled block
    // is still built from scratch and gets a new generation.
    static void* operator new(size_t size) { return BlockPool::allocate(size); }
    static void operator delete(void* block, size_t size) noexcept { BlockPool::release(block, size); }
    // Pooled blocks are only aligned for ordinary types.
    static void* operator new(size_t, std::align_val_t) = delete;

    uint32_t slot() const { return slot_; }
    // Makes every reference to this object read empty now, ahead of its
    // deletion (the runtime deletes some ended objects a few per frame).
    void releaseSlot();
    uint32_t generation() const { return generation_; }
    // Looks a slot up; nullptr when that object is gone. Inline: every weak
    // reference read on every hot path comes here.
    static Object* lookup(uint32_t slot, uint32_t generation) {
        if (slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[slot];
        return s.generation == generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // Slot 0 stays empty so a zero slot means "no object". Constant
    // initialised, so it is there before and after every static object.
    inline static std::vector<Slot> slots_;
    inline static std::vector<uint32_t> freeSlots_;

    uint32_t slot_;
    uint32_t generation_;
};

// A weak reference to an Object subtype: reads as empty once the object is
// destroyed. Copyable, no allocation.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            slot_ = p->slot();
            generation_ = p->generation();
        }
    }
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return slot_ ? static_cast<T*>(Object::lookup(slot_, generation_)) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { slot_ = generation_ = 0; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
