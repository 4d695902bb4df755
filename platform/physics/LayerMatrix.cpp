/*
 * Switches one layer pair on or off by writing the bit into both rows, which keeps the matrix
 * symmetric, so Collides gives the same answer in either order.
 */
#include "platform/physics/LayerMatrix.h"

namespace eng {

bool LayerMatrix::Set(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) return false;
    auto set = [&](int row, int column) {
        uint32_t& bits = rows_[static_cast<size_t>(row)];
        const uint32_t bit = 1u << column;
        bits = collide ? (bits | bit) : (bits & ~bit);
    };
    set(a, b);
    set(b, a);
    return true;
}

}  // namespace eng
