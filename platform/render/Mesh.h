#pragma once
#include <vector>

#include "platform/render/Painter.h"

namespace eng {

// Indexed triangles in output pixels, ready to hand to the renderer.
struct Mesh {
    std::vector<ColoredVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    int Add(Vec2 position, Color color) {
        vertices.push_back({position, color});
        return static_cast<int>(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
};

}  // namespace eng
