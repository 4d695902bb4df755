#include "services/BannerWhiteSpaceHandler.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiCanvas.h"

void BannerWhiteSpaceHandler::SetWhiteSpaceActive(bool on, float heightPixels) {
    active_ = on;
    height_ = heightPixels > 0 ? heightPixels : 0;
    Apply();
}

// Canvases built by a scene that loaded since the last layout get it too.
void BannerWhiteSpaceHandler::LateUpdate() {
    if (applied_ != height() || appliedLoads_ != engine().sceneLoadCount()) Apply();
}

void BannerWhiteSpaceHandler::Apply() {
    const eng::Rect screen = eng::UiCanvas::kReferenceRect;
    const eng::Rect above{screen.x, screen.y, screen.w, screen.h - height()};
    eng::Camera::SetDefaultViewport(above);
    for (eng::UiCanvas* canvas : engine().FindObjectsOfType<eng::UiCanvas>(true)) {
        if (canvas->sortOrder >= kBannerCanvasOrder) continue;
        if (height() > 0) canvas->SetSafeArea(above);
        else canvas->ClearSafeArea();
    }
    applied_ = height();
    appliedLoads_ = engine().sceneLoadCount();
}

void BannerWhiteSpaceHandler::OnDestroy() {
    // Cameras of a later game (a test, a restart) start on the whole screen.
    active_ = false;
    eng::Camera::SetDefaultViewport(eng::UiCanvas::kReferenceRect);
}
