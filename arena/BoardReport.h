#pragma once
#include <nlohmann/json.hpp>

namespace eng {
class Component;
}

// The "board" debug state: the loaded mode's fighters on the player cells,
// read through plain data the mode provides.
class BoardReport {
public:
    struct Cell {
        int level = 1;  // 1-based template level
        float health = 0;
    };
    // Fills `out` from the fighter on a cell; false for none of the mode's.
    using Reader = bool (*)(const eng::Component& onCell, Cell& out);

    // Registers the "board" debug state once and reads the cells with `reader`.
    static void SetReader(Reader reader);
    // One entry per occupied cell the reader knows, in cell order: slot,
    // level, health. Empty without a reader.
    static nlohmann::json Describe();

private:
    static inline Reader reader_ = nullptr;
};
