/*
 * Carries a frame from a Canvas to the renderer: drawing is batched on the canvas, and ending the
 * frame flushes that batch before SDL presents it or, for a backend that does not present, runs
 * it.
 */
#include "platform/render/CanvasTarget.h"

#include <SDL.h>

#include <utility>

namespace eng {

CanvasTarget::CanvasTarget(Backend backend)
    : backend_(std::move(backend)), canvas_(std::make_unique<Canvas>(backend_.renderer, backend_.pixels)) {}

CanvasTarget::~CanvasTarget() {
    canvas_.reset();
    if (backend_.release) backend_.release();
}

Painter& CanvasTarget::BeginFrame(Color background) {
    canvas_->BeginFrame(background);
    return *canvas_;
}

void CanvasTarget::EndFrame() {
    auto* renderer = reinterpret_cast<SDL_Renderer*>(backend_.renderer);
    if (!renderer) return;
    canvas_->Flush();
    if (backend_.presents) {
        SDL_RenderPresent(renderer);
    } else {
        // Nothing is shown here, but SDL may still hold queued commands.
        SDL_RenderFlush(renderer);
    }
}

}  // namespace eng
