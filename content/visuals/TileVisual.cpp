/*
 * Paints the edge colour first and a slightly smaller fill over it, so the uncovered margin forms
 * the border: 0.08 wide on a disc, 0.07 per side on a square.
 */
#include "content/visuals/TileVisual.h"

#include "platform/core/Object.h"

void TileVisual::Draw(const eng::WorldPainter& wp) {
    const eng::Vec3 c = object().transform.position();
    if (round) {
        wp.FillFlatCircle(c, size * 0.5f, edge, 32);
        wp.FillFlatCircle(c, size * 0.5f - 0.08f, fill, 32);
        return;
    }
    wp.FillFlatRoundedRect(c, size, size, cornerRadius, edge);
    wp.FillFlatRoundedRect(c, size - 0.14f, size - 0.14f, cornerRadius * 0.8f, fill);
}
