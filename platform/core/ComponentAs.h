#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "platform/core/Component.h"

namespace eng {

// dynamic_cast<T*>(c), with the answer remembered per dynamic type.
// GetComponent<T> and FindObjectsOfType<T> ask many components, and a cast
// walks the class tree comparing type names; a component's dynamic type
// never changes, and within one dynamic type the T part of an object always
// sits at the same offset from its Component part, so the answer for a type
// ("not a T", or a T this many bytes away) holds for good. The cache is
// direct-mapped by the type_info's address (a collision only costs a real
// cast) and per thread.
template <class T>
T* ComponentAs(Component* c) {
    if (!c) return nullptr;
    struct Slot {
        const std::type_info* type = nullptr;
        bool is = false;
        std::ptrdiff_t offset = 0;  // from the Component part to the T part, bytes
    };
    thread_local std::array<Slot, 64> cache{};
    const std::type_info* type = &typeid(*c);
    Slot& slot = cache[(reinterpret_cast<uintptr_t>(type) >> 4) % cache.size()];
    if (slot.type == type) return slot.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset) : nullptr;
    T* t = dynamic_cast<T*>(c);
    slot = {type, t != nullptr, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : 0};
    return t;
}

}  // namespace eng
