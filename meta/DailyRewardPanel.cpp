/*
 * Shows the marks of the daily reward row and animates the mark of a freshly claimed day.
 * PopClearedIcon picks the icon and sets the clock to 0; Update then scales it each frame until
 * the clock goes back to -1, which means idle.
 */
#include "meta/DailyRewardPanel.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kPopSeconds = 0.35f;
}

void DailyRewardPanel::SetStatus(size_t day, DailyRewardItemStatus status) {
    if (day >= items.size()) return;
    const Day& d = items[day];
    if (d.selectedFrame) d.selectedFrame->SetActive(status == DailyRewardItemStatus::currentReward);
    if (d.clearedIcon) {
        d.clearedIcon->SetActive(status == DailyRewardItemStatus::claimed);
        // Back to full size, in case a pop left the icon at another scale.
        if (auto* rect = d.clearedIcon->GetComponent<eng::RectTransform>()) rect->localScale = 1;
    }
}

void DailyRewardPanel::Show(bool shown) {
    if (panel) panel->SetActive(shown);
    if (dimmer) dimmer->SetActive(shown);
}

void DailyRewardPanel::PopClearedIcon(size_t day) {
    if (day >= items.size() || !items[day].clearedIcon) return;
    popping_ = items[day].clearedIcon;
    popping_->SetActive(true);
    popClock_ = 0;
}

void DailyRewardPanel::Update() {
    if (popClock_ < 0 || !popping_) return;
    popClock_ += engine().time.unscaledDeltaTime;
    const float t = std::min(popClock_ / kPopSeconds, 1.0f);
    // From nothing to a little over full size and back.
    const float s = t < 0.7f ? t / 0.7f * 1.2f : 1.2f - (t - 0.7f) / 0.3f * 0.2f;
    // The scale peaks at 1.2 when t is 0.7 and ends at 1; capping t at 1 keeps a long last frame
    // from shrinking the icon further.
    if (auto* rect = popping_->GetComponent<eng::RectTransform>()) rect->localScale = s;
    if (t >= 1) popClock_ = -1;
}
