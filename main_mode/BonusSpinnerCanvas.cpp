/*
 * Keeps the claim canvas on the offered spinner. Assign shows it, LateUpdate follows the spinner
 * and drains the ring, and Release hides it once BonusSpinners no longer holds the same spinner.
 */
#include "main_mode/BonusSpinnerCanvas.h"

#include <algorithm>

#include "foundation/CameraManager.h"
#include "main_mode/BonusSpinners.h"
#include "main_mode/PlayerSpinner.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

void BonusSpinnerCanvas::Assign(PlayerSpinner& spinner) {
    spinner_ = &spinner;
    assigned = true;
    if (canvas) canvas->SetActive(true);
    // Places the canvas at once rather than a frame late. BonusSpinners must already hold this
    // spinner, or this call releases it again.
    LateUpdate();
}

void BonusSpinnerCanvas::Release() {
    spinner_ = nullptr;
    assigned = false;
    if (canvas) canvas->SetActive(false);
}

void BonusSpinnerCanvas::LateUpdate() {
    const BonusSpinners* bonus = BonusSpinners::instance();
    if (!assigned || !canvas || !bonus || bonus->spawnedBonusSpinner != spinner_) {
        if (assigned) Release();
        return;
    }
    const eng::Camera camera(CameraManager::ViewPose());
    const eng::ScreenPoint p =
        camera.WorldToScreen(spinner_->object().transform.position() + eng::Vec3{0, kAboveSpinner, 0});
    if (auto* rect = canvas->GetComponent<eng::RectTransform>()) rect->anchoredPosition = p.position;
    // With a dissappearTime of 12 and 3 seconds left, the ring is a quarter full.
    if (bonusClaimTimerImage)
        bonusClaimTimerImage->fillAmount = std::clamp(bonus->SecondsLeft() / bonus->dissappearTime, 0.0f, 1.0f);
}
