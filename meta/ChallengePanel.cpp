/*
 * Shows the missions panel and runs its two animations, the coin count and the coin burst. Each
 * has its own clock, where a negative value means idle and 0 starts it; Update advances both in
 * unscaled time, so they run even while the game is paused. The stored balance is only read here,
 * so a prize must be added to it before UpdateCoinText is called.
 */
#include "meta/ChallengePanel.h"

#include <algorithm>

#include "foundation/Extension.h"
#include "foundation/SoundManager.h"
#include "foundation/settings/CheckedSettings.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {
constexpr float kCountDelay = 0.7f;    // seconds before the counter moves
constexpr float kCountSeconds = 1.0f;  // seconds the count takes
constexpr float kBurstSeconds = 0.6f;
}  // namespace

void ChallengePanel::EnablePanel() {
    if (panel) panel->SetActive(true);
    if (dimmer) dimmer->SetActive(true);
    // A reward of 0 also cancels a count left running from before, so the panel opens on the true
    // balance.
    UpdateCoinText(0);
}

void ChallengePanel::DisablePanel() {
    if (panel) panel->SetActive(false);
    if (dimmer) dimmer->SetActive(false);
}

bool ChallengePanel::IsOpen() const { return panel && panel->activeInHierarchy(); }

void ChallengePanel::ShowCoins(double coins) {
    if (coinText) coinText->text = Extension::FormatFloatWithPrefix(coins, true, true);
}

void ChallengePanel::UpdateCoinText(float reward) {
    const float balance = CheckedSettings::Coins();
    // Written as a negated test so that NaN also lands here, along with zero and negative rewards.
    if (!(reward > 0)) {
        countClock_ = -1;
        ShowCoins(balance);
        return;
    }
    // The balance already includes the reward. With 500 stored and a reward of 200 the counter
    // shows 300, holds for 0.7 seconds, passes 400 at 1.2 and reaches 500 at 1.7.
    countFrom_ = balance - reward;
    countTo_ = balance;
    countClock_ = 0;
    ShowCoins(countFrom_);
}

void ChallengePanel::BurstCoinAnimation(eng::Object* at) {
    if (SoundManager* sound = SoundManager::instance()) sound->CollectSound();
    if (!coinBurst || !at) return;
    auto* target = at->GetComponent<eng::RectTransform>();
    auto* burst = coinBurst->object().GetComponent<eng::RectTransform>();
    // Anchored positions are comparable only under the same parent; otherwise the burst plays
    // where it last was.
    if (target && burst && burst->object().parent() == target->object().parent())
        burst->anchoredPosition = target->anchoredPosition;
    coinBurst->object().SetActive(true);
    burstClock_ = 0;
}

void ChallengePanel::Update() {
    const float dt = engine().time.unscaledDeltaTime;
    if (countClock_ >= 0) {
        countClock_ += dt;
        // During the delay the quotient is negative and clamps to 0, which holds the starting
        // value.
        const float t = std::clamp((countClock_ - kCountDelay) / kCountSeconds, 0.0f, 1.0f);
        ShowCoins(countFrom_ + (countTo_ - countFrom_) * t);
        if (t >= 1) countClock_ = -1;
    }
    if (burstClock_ >= 0 && coinBurst) {
        burstClock_ += dt;
        const float t = std::min(burstClock_ / kBurstSeconds, 1.0f);
        // The burst grows from 0.3 to 2 times its size while fading out, then is hidden until the
        // next one.
        if (auto* rect = coinBurst->object().GetComponent<eng::RectTransform>()) rect->localScale = 0.3f + 1.7f * t;
        coinBurst->color.a = static_cast<uint8_t>(255 * (1 - t));
        if (t >= 1) {
            burstClock_ = -1;
            coinBurst->object().SetActive(false);
        }
    }
}
