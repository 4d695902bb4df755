#pragma once
#include <array>
#include <cstdint>
#include <typeinfo>

#include "platform/core/Component.h"

namespace eng {

// dynamic_cast<T*>(c), with the answer "not a T" remembered per dynamic
// type. GetComponent<T> and FindObjectsOfType<T> mostly ask components that
// are not a T, and a failing dynamic_cast walks the whole class tree,
// comparing type names; a component's dynamic type never changes, so the
// answer for a type holds for good. The cache is direct-mapped by the
// type_info's address (a collision only costs a real cast) and per thread.
template <class T>
T* ComponentAs(Component* c) {
    if (!c) return nullptr;
    struct Slot {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    thread_local std::array<Slot, 64> cache{};
    const std::type_info* type = &typeid(*c);
    Slot& slot = cache[(reinterpret_cast<uintptr_t>(type) >> 4) % cache.size()];
    if (slot.type == type && !slot.is) return nullptr;
    T* t = dynamic_cast<T*>(c);
    slot = {type, t != nullptr};
    return t;
}

}  // namespace eng
